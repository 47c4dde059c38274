/*
 * Checks the shared variable and list assets: their change notices and the way they save
 * themselves. A variable marked as saved writes to Prefs under its asset id when its value
 * changes, and OnLoaded on a fresh object with the same id reads the value back. The tests follow
 * that path in both directions, then try unreadable data and a missing id, where the value in
 * memory has to survive. The list test does the same for items added, removed and cleared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/BoolVariable.h"
#include "engine/data/FloatVariable.h"
#include "engine/data/IntList.h"
#include "engine/data/IntVariable.h"
#include "engine/data/StringVariable.h"
#include "engine/io/Prefs.h"
#include "engine/testing/WorldFixture.h"

namespace {

// A record value, as the game's list variables hold.
struct Levels {
    std::vector<int> list;
    friend bool operator==(const Levels&, const Levels&) = default;
    // The field name becomes the JSON key, so the saved text reads {"list":[0,10,20]}.
    static void Reflect(engine::TypeBuilder<Levels>& t) { t.Field("list", &Levels::list); }
};

class LevelsVariable : public engine::ScriptableVariable<Levels> {
    ENGINE_TYPE(LevelsVariable, engine::ScriptableVariable<Levels>, "tests.LevelsVariable")
};

using SharedVariableTest = engine::testing::World;

TEST_F(SharedVariableTest, ChangeNoticesFireOncePerChange) {
    engine::IntVariable v;
    std::vector<int> seen;
    v.OnValueChanged.Add([&](int x) { seen.push_back(x); });
    v.SetValue(3);
    v.SetValue(3);
    v.SetValue(4);
    v.SetValue(3);
    // Setting 3 again is no change and gives no notice, while going back from 4 to 3 is one.
    EXPECT_EQ(seen, (std::vector<int>{3, 4, 3}));
    EXPECT_FALSE(engine::Prefs::HasKey("")) << "an unsaved variable writes nothing";
}

TEST_F(SharedVariableTest, SavedValuesRoundTripThroughPrefsUnderTheAssetId) {
    {
        engine::IntVariable i;
        engine::FloatVariable f;
        engine::BoolVariable b;
        engine::StringVariable s;
        LevelsVariable l;
        // The type is spelled out because the addresses have five different pointer types, from
        // which no common list type can be deduced.
        for (engine::ScriptableVariableBase* v : std::initializer_list<engine::ScriptableVariableBase*>{&i, &f, &b, &s, &l})
            v->SetSaved(true);
        i.SetGuid("guid-int");
        f.SetGuid("guid-float");
        b.SetGuid("guid-bool");
        s.SetGuid("guid-string");
        l.SetGuid("guid-levels");
        // Set after the flag and the id, since a change is written under the id the variable has
        // at that moment.
        i.SetValue(7);
        f.SetValue(2.5f);
        b.SetValue(true);
        s.SetValue("ward");
        l.SetValue(Levels{{0, 10, 20}});
    }
    EXPECT_EQ(engine::Prefs::GetInt("guid-int"), 7);
    // A bool is stored as the integer 1.
    EXPECT_EQ(engine::Prefs::GetInt("guid-bool"), 1);
    EXPECT_EQ(engine::Prefs::GetString("guid-levels"), R"({"list":[0,10,20]})");

    // Fresh assets with the same ids load on OnLoaded and raise their notice once.
    engine::IntVariable i;
    LevelsVariable l;
    engine::StringVariable s;
    int notices = 0;
    i.OnValueChanged.Add([&](int) { ++notices; });
    l.OnValueChanged.Add([&](Levels) { ++notices; });
    i.SetGuid("guid-int");
    l.SetGuid("guid-levels");
    s.SetGuid("guid-string");
    for (engine::ScriptableVariableBase* v : std::initializer_list<engine::ScriptableVariableBase*>{&i, &l, &s}) {
        v->SetSaved(true);
        v->OnLoaded();
    }
    EXPECT_EQ(i.Value(), 7);
    EXPECT_EQ(l.Value().list, (std::vector<int>{0, 10, 20}));
    EXPECT_EQ(s.Value(), "ward");
    // One notice each from the int and the levels; the string variable has no listener.
    EXPECT_EQ(notices, 2);
}

TEST_F(SharedVariableTest, BadSavedDataAndMissingIdsKeepTheValue) {
    engine::Prefs::SetString("guid-levels", "{not json");
    LevelsVariable l;
    // Set while saving is still off, otherwise this value would overwrite the planted text.
    l.SetValue(Levels{{1}});
    l.SetGuid("guid-levels");
    l.SetSaved(true);
    l.OnLoaded();
    // The text does not parse, so the load leaves {1} in place and logs one warning that names the
    // key.
    EXPECT_EQ(l.Value().list, (std::vector<int>{1}));
    EXPECT_EQ(log().Count(engine::LogType::Warning, "guid-levels"), 1);

    engine::IntVariable noId;
    noId.SetSaved(true);
    // With no id there is no key to write to: the value still changes in memory, and a warning is
    // logged.
    noId.SetValue(5);
    EXPECT_EQ(noId.Value(), 5);
    EXPECT_EQ(log().Count(engine::LogType::Warning, "has no asset id"), 1);
    EXPECT_TRUE(engine::Prefs::AllKeys().size() == 1) << "only the planted key exists";
}

TEST_F(SharedVariableTest, IntListNoticesAndSaving) {
    engine::IntList list;
    list.SetGuid("guid-list");
    list.SetSaved(true);
    std::vector<std::string> events;
    list.OnItemAdded.Add([&](int x) { events.push_back("+" + std::to_string(x)); });
    list.OnItemRemoved.Add([&](int x) { events.push_back("-" + std::to_string(x)); });
    list.OnCleared.Add([&] { events.push_back("clear"); });
    list.Add(4);
    list.Add(9);
    // TryAdd refuses a value already in the list. Neither this nor the second Remove leaves an
    // event.
    EXPECT_FALSE(list.TryAdd(4));
    EXPECT_TRUE(list.Remove(4));
    EXPECT_FALSE(list.Remove(4));
    EXPECT_EQ(events, (std::vector<std::string>{"+4", "+9", "-4"}));
    // No save call is needed: the stored text already follows the last change.
    EXPECT_EQ(engine::Prefs::GetString("guid-list"), "[9]");

    engine::IntList again;
    again.SetGuid("guid-list");
    again.SetSaved(true);
    again.OnLoaded();
    ASSERT_EQ(again.Count(), 1);
    EXPECT_EQ(again[0], 9);
    again.Clear();
    // Clearing an empty list is allowed and leaves the stored text at [].
    again.Clear();
    EXPECT_EQ(engine::Prefs::GetString("guid-list"), "[]");
}

}  // namespace
