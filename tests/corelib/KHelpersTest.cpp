/*
 * Covers the helpers for building maps and compacting lists, walking the object hierarchy, finding
 * types by name, and wiring sounds and buttons. The tests build small object trees through the
 * shared fixture and compare results, and often the complete ordered list of warnings, with what
 * they expect. The type lookup keeps its cache for the whole process, so its test relies on no
 * earlier scan having run, and its steps must keep their order.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "CorelibFixture.h"
#include "corelib/core/KApi.h"
#include "corelib/util/KData.h"
#include "corelib/util/KType.h"
#include "corelib/util/KUtils.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"

namespace {

using corelib_test::CorelibWorld;
using corelib_test::Listener;
using nx::corelib::KType;
using nx::corelib::KUtils;
using Strings = std::vector<std::string>;

// An empty key stands for an item that has no key; the first test turns it into an empty optional.
struct Item {
    std::string key;
    int value;
};

class KHelpersTest : public CorelibWorld {};

TEST_F(KHelpersTest, BuildMapKeepsTheFirstOfADuplicateKeyAndSkipsEmptyItems) {
    const Item a{"a", 1}, b{"b", 2}, a2{"a", 3}, none{"", 0};
    const std::vector<const Item*> items{&a, nullptr, &b, &a2, &none};
    // The stale entry must be gone afterwards: BuildMap clears the target before it fills it.
    std::map<std::string, int> map{{"stale", 9}};
    std::vector<int> indexes;
    // The callback returns an optional key with a value. An empty optional makes BuildMap warn and
    // leave the item out, without stopping the rest.
    auto& same = KData::BuildMap(map, items, [&](const Item* i, int index) {
        indexes.push_back(index);
        return std::pair(i->key.empty() ? std::optional<std::string>() : std::optional(i->key), i->value);
    });
    EXPECT_EQ(&same, &map);
    // The second item with key a carries 3, but the 1 filed first stays.
    EXPECT_EQ(map, (std::map<std::string, int>{{"a", 1}, {"b", 2}}));
    // Indexes are positions in the source list, not a running count of calls, so the null pointer
    // at 1 leaves a gap.
    EXPECT_EQ(indexes, (std::vector<int>{0, 2, 3, 4})) << "an empty item is skipped without a call";
    EXPECT_EQ(Warnings(), (Strings{"Duplicated key found <a!", "Key should not be null!"}));
}

TEST_F(KHelpersTest, BuildMapFormsAndANoneList) {
    const std::vector<Item> items{{"x", 1}, {"y", 2}};
    // What the callback returns picks the form: a pair supplies key and value, a bare key files
    // the item as the value.
    auto byPair = KData::BuildMap<std::map<std::string, int>>(items, [](const Item& i) { return std::pair(i.key, i.value); });
    EXPECT_EQ(byPair, (std::map<std::string, int>{{"x", 1}, {"y", 2}}));
    auto byKey = KData::BuildMap<std::map<std::string, Item>>(items, [](const Item& i) { return i.key; });
    EXPECT_EQ(byKey.at("y").value, 2) << "the key-only form files the item itself";

    std::map<std::string, int> refill{{"old", 1}};
    KData::BuildMap(refill, static_cast<const std::vector<Item>*>(nullptr), [](const Item& i) { return std::pair(i.key, i.value); });
    EXPECT_TRUE(refill.empty()) << "a none list gives the emptied map";
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(KHelpersTest, CompactKeepsOrderAndPlainValues) {
    int x = 1, y = 2;
    std::vector<int*> pointers{&x, nullptr, &y, nullptr};
    KData::Compact(pointers);
    EXPECT_EQ(pointers, (std::vector<int*>{&x, &y}));
    std::vector<int> plain{0, 1, 0};
    // Zero is an ordinary value for a plain type, so nothing is removed here; only null pointers
    // count as empty above.
    KData::Compact(plain);
    EXPECT_EQ(plain, (std::vector<int>{0, 1, 0}));
    EXPECT_THROW(KData::Resize(plain), std::logic_error);
    EXPECT_THROW(KData::Shuffle(plain), std::logic_error);
}

TEST_F(KHelpersTest, GetParentsRunsFromTheOutermostNodeDown) {
    engine::Object& a = Make("a");
    engine::Object& b = Make("b", &a);
    engine::Object& c = Make("c", &b);
    auto names = [](const std::vector<engine::Transform*>& list) {
        Strings out;
        for (auto* t : list) out.push_back(t->object().name());
        return out;
    };
    struct Case {
        bool includeMe;
        engine::Transform* root;
        Strings expected;
    };
    // The root bounds the walk and is itself part of the result: from c with root b, only b is
    // left. Without a root the walk goes up to the top, and includeMe adds the starting node at
    // the end.
    const std::vector<Case> cases = {
        {false, nullptr, {"a", "b"}},
        {true, nullptr, {"a", "b", "c"}},
        {false, &b.transform(), {"b"}},
        {true, &a.transform(), {"a", "b", "c"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.expected.size());
        EXPECT_EQ(names(KUtils::GetParents(&c.transform(), k.includeMe, k.root)), k.expected);
    }
    EXPECT_TRUE(KUtils::GetParents(nullptr, true).empty());
}

TEST_F(KHelpersTest, TypesByNameScanTheModulesOnce) {
    // This must come before the first lookup, since that lookup runs the one scan and a module
    // ignored later would already be cached.
    KType::IgnoreAssemblies({"tests"});
    EXPECT_EQ(KType::GetTypeByName("engine.AudioSource"), nullptr) << "not registered yet";
    const int scans = log().Count(engine::LogType::Warning, "Scanning Assembly: ");
    EXPECT_GT(scans, 0);
    EXPECT_EQ(log().Count(engine::LogType::Warning, "Scanning Assembly: engine"), 1);
    EXPECT_EQ(log().Count(engine::LogType::Warning, "Ignored Assembly: tests"), 1);
    EXPECT_NE(KType::GetTypeByName("KSystem"), nullptr) << "found in the first scan, module global";
    EXPECT_EQ(KType::GetTypeByName("tests.corelib.Listener"), nullptr) << "its module was ignored";

    log().Clear();
    // Registering the type now does not help the lookup, which answers from the finished cache and
    // does not scan again.
    engine::TypeRegistry::Register<engine::AudioSource>();
    EXPECT_EQ(KType::GetTypeByName("engine.AudioSource"), nullptr) << "the scan runs once per process";
    EXPECT_TRUE(Warnings().empty());
    // Types can still be added to the cache by hand. AudioSource is new and gets in, while KSystem
    // is there from the scan and only draws the duplicate warning.
    KType::RegisterCacheType({engine::TypeRegistry::Find("engine.AudioSource"), engine::TypeRegistry::Find("KSystem")});
    EXPECT_EQ(KType::GetTypeByName("engine.AudioSource"), engine::TypeRegistry::Find("engine.AudioSource"));
    EXPECT_EQ(Warnings(), (Strings{"Duplicated Tpye FullName found: KSystem"}));
}

TEST_F(KHelpersTest, PlaySfxAndButtonsGoThroughTheirOwnFacilities) {
    KUtils::PlaySFX("click");
    // The sound request travels as a KApi command, and with no handler for it the call ends in a
    // warning.
    EXPECT_EQ(Warnings(), (Strings{"KApi command not found <PlaySFX>"}));

    engine::Object& o = Make("Button");
    auto& button = o.AddComponent<engine::ui::Button>();
    Listener& l = o.AddComponent<Listener>();
    const KUtils::Action hit = KUtils::Action::Bind(&l, &Listener::Hit);
    KUtils::SetupButton(&button, hit);
    // The same action is set up a second time, a null button is passed over, and the empty action
    // leaves the one already held in place, so a single click gives one hit.
    KUtils::SetupButtons({{&button, hit}, {nullptr, hit}, {&button, KUtils::Action()}});
    button.onClick.Invoke();
    EXPECT_EQ(l.hits, 1) << "held once however often it was set up";
}

TEST_F(KHelpersTest, ComponentsInChildrenComeDepthFirst) {
    engine::Object& root = Make("root");
    engine::Object& a = Make("a", &root);
    engine::Object& a1 = Make("a1", &a);
    engine::Object& b = Make("b", &root);
    Listener& lr = root.AddComponent<Listener>();
    Listener& la1 = a1.AddComponent<Listener>();
    Listener& lb = b.AddComponent<Listener>();
    // Added last on purpose: a must still come before its child a1, so the order follows the tree
    // and not the creation of components.
    Listener& la = a.AddComponent<Listener>();
    EXPECT_EQ(KUtils::GetComponentsInChildren<Listener>(lr), (std::vector<Listener*>{&lr, &la, &la1, &lb}));
    // Switching off a hides its own listener and also the one on a1 below it.
    a.SetActive(false);
    EXPECT_EQ(KUtils::GetComponentsInChildren<Listener>(lr), (std::vector<Listener*>{&lr, &lb})) << "inactive subtrees are skipped";
    // A lookup by base class finds the derived component.
    EXPECT_EQ(KUtils::GetComponent<engine::Behaviour>(la1), &la1);
    EXPECT_EQ(KUtils::GetComponent<engine::ui::Button>(la1), nullptr);
}

}  // namespace
