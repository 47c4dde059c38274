/*
 * Covers data loaded from assets and a few small helpers built on it: saved lists, upgrade tables,
 * option meshes, the clock text, a closing tween and a dictionary that is stored as a list. A list
 * asset takes its values from the resource file unless the preferences hold a readable saved copy
 * under its guid. The tests therefore unload resources to force a fresh load and compare the
 * result with what was saved. The dictionary tests check that its list and its key lookup stay in
 * step through every change.
 */
#include <gtest/gtest.h>

#include "engine/tween/Tweening.h"
#include "engine/io/Prefs.h"
#include "engine/scene/Resources.h"
#include "game/common/SerializableDictionary.h"
#include "game/common/Tweens.h"
#include "game/data/ScriptableListInt.h"
#include "game/data/ScriptableListUpgradeData.h"
#include "game/ui/DisplayTime.h"
#include "game/ui/UpgradeOptionHandler.h"
#include "GameFixture.h"

namespace {

using hospital::ScriptableListInt;

class DataAssetTest : public hospital::testing::GameFixture {
protected:
    // Writes the asset anew on each call, always with 10, 20, 30, so any other values after a load
    // must come from the preferences.
    ScriptableListInt* Costs(const std::string& path = "lists/Costs") {
        WriteResource(path, R"({"type": "hospital.ScriptableListInt", "fields": {"guid": "costs-guid", "saved": true,
            "value": {"list": [10, 20, 30]}}})");
        return engine::Resources::Load<ScriptableListInt>(path);
    }
};

TEST_F(DataAssetTest, ASavedIntListIsRestoredOnTheNextLoad) {
    ScriptableListInt* costs = Costs();
    ASSERT_NE(costs, nullptr);
    EXPECT_FALSE(engine::Prefs::HasKey("costs-guid"));  // nothing saved yet: the asset's values
    EXPECT_EQ(costs->Value().list, (std::vector<int>{10, 20, 30}));
    // Setting the value writes it to the preferences at once; there is no separate save call.
    costs->SetValue(hospital::ListInt{{5, 6}});
    EXPECT_EQ(engine::Prefs::GetString("costs-guid"), R"({"list":[5,6]})");

    // Without the unload, the next Load could return the object already in memory and prove
    // nothing about the saved copy.
    engine::Resources::UnloadAll();
    int notices = 0;
    ScriptableListInt* again = Costs();
    again->OnValueChanged.Add([&](hospital::ListInt) { ++notices; });
    EXPECT_EQ(again->Value().list, (std::vector<int>{5, 6}));
    again->Load();
    EXPECT_EQ(notices, 1);  // a load raises the change notice
}

TEST_F(DataAssetTest, ASavedListThatDoesNotReadKeepsTheDesignersValues) {
    // Three ways to fail: text cut short, an array where an object belongs, and an element of the
    // wrong type.
    for (const char* bad : {"{\"list\": [1, 2", "[1, 2, 3]", "{\"list\": [\"a\"]}"}) {
        SCOPED_TRACE(bad);
        // The asset must load again for each bad text, and the log is emptied so that exactly one
        // warning can be counted.
        engine::Resources::UnloadAll();
        log().Clear();
        engine::Prefs::SetString("costs-guid", bad);
        ScriptableListInt* costs = Costs();
        EXPECT_EQ(costs->Value().list, (std::vector<int>{10, 20, 30}));
        EXPECT_EQ(log().Count(engine::LogType::Warning, "costs-guid"), 1);
        EXPECT_EQ(engine::Prefs::GetString("costs-guid"), bad);  // left for a later fix, not overwritten
    }
}

TEST_F(DataAssetTest, ClosestSmallerIndexAsWritten) {
    ScriptableListInt list;
    struct Case {
        std::vector<int> thresholds;
        int value;
        int index;
    };
    // The result is the index of the last threshold not above the value: 5 gives 0 and 10 gives 1.
    // A value below them all, such as -1, gives the last index, 2, and an empty list gives 0.
    for (const Case& c : std::vector<Case>{{{0, 10, 20}, 5, 0}, {{0, 10, 20}, 10, 1}, {{0, 10, 20}, 20, 2},
                                           {{0, 10, 20}, 25, 2}, {{0, 10, 20}, -1, 2}, {{7}, -100, 0}, {{7}, 100, 0},
                                           {{}, 3, 0}}) {
        list.SetValue(hospital::ListInt{c.thresholds});
        EXPECT_EQ(list.GetClosestSmallerElementIndex(c.value), c.index) << c.value;
    }
}

TEST_F(DataAssetTest, UpgradeLevelsOutsideTheTableAreEmpty) {
    hospital::ScriptableListUpgradeData table;
    hospital::RoomUpgradeData data;
    data.listLevels.push_back({100, {hospital::OptionData{1.5f, 20, {}}}});
    table.SetValue(data);
    EXPECT_EQ(table.GetUpgradeLevelData(0).price, 100);
    EXPECT_FLOAT_EQ(table.GetUpgradeLevelData(0).listOptions[0].income, 1.5f);
    // One level below and one above the single entry; both yield a default level with price 0 and
    // no options.
    for (int level : {-1, 1}) {
        EXPECT_EQ(table.GetUpgradeLevelData(level).price, 0);
        EXPECT_TRUE(table.GetUpgradeLevelData(level).listOptions.empty());
    }
}

TEST_F(DataAssetTest, OnlyTheChosenOptionMeshIsActive) {
    auto& handler = Make("Bed").AddComponent<hospital::UpgradeOptionHandler>();
    for (const char* n : {"A", "B", "C"}) handler.listMeshOptions.emplace_back(&Make(n));
    // Option 1 shows B alone. -1 and 3 match no index, so they hide all three meshes.
    for (int option : {1, -1, 3}) {
        handler.UpdateMeshesBasedOnOption(option);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(handler.listMeshOptions[i]->activeSelf(), i == option) << option;
    }
}

TEST_F(DataAssetTest, TheClockRoundsUp) {
    EXPECT_EQ(hospital::DisplayTime::Text(0.2), "00:00:01");
    // 3725.2 s rounds up to 3726, which is 1 hour, 2 minutes and 6 seconds. Exactly 0 stays 0.
    EXPECT_EQ(hospital::DisplayTime::Text(3725.2), "01:02:06");
    EXPECT_EQ(hospital::DisplayTime::Text(0), "00:00:00");
}

TEST_F(DataAssetTest, ScaleDownAndDisappearLeavesTheObjectHiddenWithItsScale) {
    engine::Object& popup = Make("PopUp");
    // A scale other than 1 shows that the object's own scale is restored after shrinking, not a
    // default.
    popup.transform().SetLocalScale(glm::vec3(0.5f));
    hospital::Tweens::ScaleDownAndDisappear(popup.transform());
    Step(60);
    EXPECT_FALSE(popup.activeSelf());
    EXPECT_FLOAT_EQ(popup.transform().localScale().x, 0.5f);
}

// ---- Serializable dictionary ----

struct Holder {
    hospital::SerializableDictionary<std::string, int> icons;
    static void Reflect(engine::TypeBuilder<Holder>& t) { t.Field("icons", &Holder::icons); }
};

TEST_F(DataAssetTest, ADictionaryReadsItsListAndIndexesIt) {
    Holder h;
    h.icons.Add("stale", 1);  // builds a map that the load must drop
    ASSERT_TRUE(engine::FromJson(R"({"icons": {"list": [{"Key": "a", "Value": 1}, {"Key": "b", "Value": 2}]}})", h));
    auto& d = h.icons;
    EXPECT_FALSE(d.ContainsKey("stale"));
    EXPECT_EQ(d["b"], 2);
    EXPECT_EQ(d.Count(), 2);
    EXPECT_EQ(d.Keys(), (std::vector<std::string>{"a", "b"}));
    // Contains looks at the key alone: the stored value is 1, yet the pair with 99 is found.
    EXPECT_TRUE(d.Contains({"a", 99}));

    d.Set("a", 5);
    EXPECT_EQ(d["a"], 5);
    EXPECT_EQ(d.Count(), 2);
    // Add refuses a key that is present and leaves its value at 5, while Set above replaced it
    // without adding a pair.
    EXPECT_THROW(d.Add("a", 7), std::invalid_argument);
    EXPECT_EQ(d["a"], 5);
    EXPECT_THROW(d["zz"], std::out_of_range);

    // Removing the first pair shifts the later ones, so their stored positions have to be
    // corrected or "b" would point past the end of the list.
    EXPECT_TRUE(d.Remove("a"));
    EXPECT_EQ(d["b"], 2);  // moved to position 0
    EXPECT_EQ(d.KeyPositions().at("b"), 0u);
    EXPECT_FALSE(d.Remove("a"));
    int v = -1;
    EXPECT_FALSE(d.TryGetValue("a", v));
    // A failed lookup still writes the output, resetting it from -1 to 0.
    EXPECT_EQ(v, 0);

    std::vector<std::pair<std::string, int>> out(1);
    // One pair does not fit into a vector of size 1 from position 1; from position 0 it does.
    EXPECT_THROW(d.CopyTo(out, 1), std::invalid_argument);
    d.CopyTo(out, 0);
    EXPECT_EQ(out[0].first, "b");

    EXPECT_TRUE(d.Remove("b"));
    EXPECT_EQ(d.Count(), 0);
    d.Add("a", 1);
    d.Clear();
    EXPECT_FALSE(d.ContainsKey("a"));
    // Adding the same key after a Clear throws if the lookup still remembers it.
    d.Add("a", 1);
    EXPECT_EQ(d["a"], 1);
    EXPECT_EQ(engine::ToJson(h), R"({"icons":{"list":[{"Key":"a","Value":1}]}})");
}

TEST_F(DataAssetTest, ADuplicateKeyInALoadedListResolvesToTheLaterPair) {
    Holder h;
    ASSERT_TRUE(engine::FromJson(R"({"icons": {"list": [{"Key": "a", "Value": 1}, {"Key": "a", "Value": 2}]}})", h));
    EXPECT_EQ(h.icons["a"], 2);
    // The lookup keeps one entry for "a", but Count reports the pairs in the list, and both are
    // still there.
    EXPECT_EQ(h.icons.Count(), 2);
}

}  // namespace
