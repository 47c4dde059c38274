/*
 * Tests a list of actions that holds two kinds of entry: persistent calls, which name a target
 * component, a method and an argument, and listeners, which are plain callbacks added in code.
 * Invoke runs the persistent calls and then the listeners. Effects are read from fields of the
 * probe component Target and from the recorded calls that Take returns.
 */
#include <gtest/gtest.h>

#include "SceneProbes.h"

namespace scenetest {
namespace {

class ActionListTest : public SceneFixture {};

// References may point forward: the button names a and b before they appear in the file. A
// component is found by its short or its full type name, and an argument may itself be a reference
// to an object.
TEST_F(ActionListTest, PersistentCallsWithArgumentsThenListenersAndDeadTargetsSkipped) {
    auto* scene = engine::SceneLoader::LoadFile(world(), Write("scenes/Buttons.json", R"({"objects": [
      {"id": "button", "name": "Button", "components": [{"type": "Target", "fields": {"onClick": [
        {"target": {"ref": "a", "component": "Target"}, "method": "Add", "arg": 5},
        {"target": {"ref": "a", "component": "tests.scene.Target"}, "method": "SetSpeed", "arg": 2},
        {"target": {"ref": "b", "component": "Target"}, "method": "SetLabel", "arg": "hi"},
        {"target": {"ref": "b", "component": "Target"}, "method": "Ping"},
        {"target": {"ref": "a", "component": "Target"}, "method": "Link", "arg": {"ref": "b"}}
      ]}}]},
      {"id": "a", "name": "A", "components": [{"type": "Target"}]},
      {"id": "b", "name": "B", "components": [{"type": "Target"}]}
    ]})"));
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(log().Count(engine::LogType::Error), 0);
    world().MakeLive(*scene);
    Object& a = *world().Find("A");
    Object& b = *world().Find("B");
    engine::ActionList& list = world().Find("Button")->GetComponent<Target>()->onClick;
    EXPECT_EQ(list.GetPersistentEventCount(), 5);

    list.AddListener([this] { calls.push_back("listener 1"); });
    // Kept in a variable, so that RemoveListener can be given the same listener later.
    engine::ActionList::Listener second = [this] { calls.push_back("listener 2"); };
    list.AddListener(second);
    list.Invoke();
    EXPECT_EQ(a.GetComponent<Target>()->count, 5);
    EXPECT_FLOAT_EQ(a.GetComponent<Target>()->speed, 2.f) << "a whole number is a fine float argument";
    EXPECT_EQ(b.GetComponent<Target>()->label, "hi");
    EXPECT_EQ(a.GetComponent<Target>()->linked, &b);
    // Take also empties the record, so each check sees only the calls since the one before.
    EXPECT_EQ(Take(), (Calls{"B.Ping", "listener 1", "listener 2"})) << "persistent calls first, then listeners";

    list.RemoveListener(second);
    list.Invoke();
    EXPECT_EQ(Take(), (Calls{"B.Ping", "listener 1"}));
    list.RemoveAllListeners();
    list.Invoke();
    EXPECT_EQ(Take(), (Calls{"B.Ping"})) << "removing all listeners keeps the persistent calls";
    // Three invocations so far, each adding 5.
    EXPECT_EQ(a.GetComponent<Target>()->count, 15);

    // The Step after Destroy completes the removal before the list runs again. The calls to b drop
    // out without an error, while Add on a still runs and brings the count to 20.
    world().Destroy(b);
    Step();
    list.Invoke();
    EXPECT_TRUE(Take().empty()) << "a destroyed target is skipped";
    EXPECT_EQ(a.GetComponent<Target>()->count, 20);
    EXPECT_EQ(log().Count(engine::LogType::Error), 0);
}

// The method name and the argument's type are checked when a call is added, not when it is
// invoked. A refused call returns false, logs one error and is not stored, so Invoke adds 3 once.
TEST_F(ActionListTest, CallsAddedInCodeAreCheckedLikeContent) {
    Object& o = Make("O");
    auto& t = o.AddComponent<Target>();
    engine::ActionList list;
    EXPECT_TRUE(list.AddPersistentCall(t, "Add", 3));
    EXPECT_FALSE(list.AddPersistentCall(t, "Add", std::string("x")));
    EXPECT_FALSE(list.AddPersistentCall(t, "Missing"));
    EXPECT_EQ(log().Count(engine::LogType::Error), 2);
    list.Invoke();
    EXPECT_EQ(t.count, 3);
}

}  // namespace
}  // namespace scenetest
