/*
 * Checks what happens to objects and components between a request to destroy them and the end of
 * the frame, and while their callbacks run. Destroy marks an object and what hangs under it, and
 * the next Step removes what is still marked, so moving a child in between can save it. Test
 * behaviours write their callbacks to a shared list as object name and step, which the tests
 * compare or count. Some callbacks also change the object that is being torn down, to show that
 * the engine's walk over its components survives this.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/testing/WorldFixture.h"

namespace {

using engine::Behaviour;
using engine::Object;
using Calls = std::vector<std::string>;

// Points at the running test's list and is null between tests, so behaviours can record without
// knowing the fixture.
Calls* g_calls = nullptr;

// Leaves a trace of updating, being switched off and being destroyed, so a test can tell a living
// object from one that has been marked or removed.
class Counted : public Behaviour {
public:
    void Update() override { Rec("Update"); }
    void OnDisable() override { Rec("OnDisable"); }
    void OnDestroy() override { Rec("OnDestroy"); }

private:
    void Rec(const char* step) {
        if (g_calls) g_calls->push_back(object().name() + "." + step);
    }
};

// Has no callbacks, so adding many of these grows a component list without adding to the record.
class Plain : public engine::Component {};

// Records only being switched off.
class OffProbe : public Behaviour {
public:
    void OnDisable() override {
        if (g_calls) g_calls->push_back(object().name() + ".OnDisable");
    }
};

// Runs a hook from its own OnDisable or OnDestroy; the hook changes the object under the caller.
class Meddler : public Behaviour {
public:
    std::function<void(Meddler&)> onDisable, onDestroy;
    // Records before it runs the hook, so the entry keeps its place in the order whatever the hook
    // does. An unset hook is skipped.
    void OnDisable() override {
        if (g_calls) g_calls->push_back(object().name() + ".Meddler.OnDisable");
        if (onDisable) onDisable(*this);
    }
    void OnDestroy() override {
        if (onDestroy) onDestroy(*this);
    }
};

class DestructionTest : public engine::testing::World {
protected:
    void SetUp() override {
        engine::testing::World::SetUp();
        g_calls = &calls;
    }
    void TearDown() override {
        // Cleared before the base class tears down, so a callback that runs during that work
        // records nothing.
        g_calls = nullptr;
        engine::testing::World::TearDown();
    }
    int CountOf(const std::string& call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }
    Calls calls;
};

// A parent waits to be destroyed; in the same frame its child is moved somewhere else.
struct MoveOutCase {
    const char* name;
    // Where the child goes: nullptr makes it a root; otherwise a parent made by the case.
    std::function<Object*(DestructionTest&, Object& keeper)> newParent;
};

TEST_F(DestructionTest, ChildMovedOutOfADestroyedParentLivesOnFully) {
    Object& keeper = Make("Keeper");
    for (const MoveOutCase& tc : std::vector<MoveOutCase>{
             {"to the root", [](DestructionTest&, Object&) -> Object* { return nullptr; }},
             {"under a living object", [](DestructionTest&, Object& k) -> Object* { return &k; }},
         }) {
        SCOPED_TRACE(tc.name);
        Object& parent = Make("Parent");
        Object& child = Make("Child", &parent);
        Object& grandchild = Make("Grandchild", &child);
        child.AddComponent<Counted>();
        grandchild.AddComponent<Counted>();
        Step();
        // Drops the updates of the first frame, so later counts start from the request to destroy.
        calls.clear();

        world().Destroy(parent);
        ASSERT_TRUE(child.IsDestroying()) << "until moved, the child goes with its parent";
        Object* target = tc.newParent(*this, keeper);
        // Moving the child out must lift the mark from the whole branch: the child, its transform,
        // its components and the grandchild, which was not moved itself.
        child.transform().SetParent(target ? &target->transform() : nullptr);
        EXPECT_FALSE(child.IsDestroying());
        EXPECT_FALSE(grandchild.IsDestroying());
        ASSERT_NE(child.GetComponent<Counted>(), nullptr);
        EXPECT_FALSE(child.GetComponent<Counted>()->IsDestroying());
        ASSERT_NE(grandchild.GetComponent<Counted>(), nullptr);
        EXPECT_FALSE(child.transform().IsDestroying());

        // The reference turns false once its object is gone, so it can be tested after the step
        // where a plain C++ reference could not.
        engine::Ref<Object> childRef(child);
        Step();
        ASSERT_TRUE(childRef) << "the moved child survives the end of the frame";
        EXPECT_EQ(CountOf("Child.OnDestroy"), 0);
        EXPECT_EQ(CountOf("Grandchild.OnDisable"), 0);
        calls.clear();

        // It keeps working: updates, starts routines and is found.
        Step();
        EXPECT_EQ(calls, (Calls{"Child.Update", "Grandchild.Update"}));
        auto* counted = child.GetComponent<Counted>();
        ASSERT_NE(counted, nullptr);
        bool ran = false;
        // The lambda is kept in a variable because a coroutine reads captures through the closure
        // object, which must still exist while it runs.
        auto routine = [&]() -> engine::Routine {
            ran = true;
            co_return;
        };
        EXPECT_FALSE(counted->StartRoutine(routine()).IsEmpty());
        // The routine runs up to its end inside StartRoutine, so no Step is needed before this
        // check.
        EXPECT_TRUE(ran);
        EXPECT_EQ(log().Count(engine::LogType::Error, "couldn't be started"), 0);
        EXPECT_EQ(world().Find("Grandchild"), &grandchild);
        // The next case makes objects with the same names, so this tree must be gone before Find
        // and the recorded names are used again.
        world().Destroy(child);
        Step();
        calls.clear();
    }
}

// Separates two reasons for being marked. A mark that comes from a parent is lost on leaving that
// parent and gained on joining it, while a mark asked for directly stays wherever the object goes.
TEST_F(DestructionTest, MovingKeepsWhatWasDestroyedItselfAndTakesWhatJoinsADestroyedTree) {
    Object& doomed = Make("Doomed");
    Object& alsoDoomed = Make("AlsoDoomed", &doomed);
    Object& joiner = Make("Joiner");
    Object& holder = Make("Holder");
    Object& componentHost = Make("ComponentHost", &doomed);
    // This component gets a mark of its own below, and the plain one beside it is marked through
    // the tree alone, so the two must part ways after the move.
    auto& ownDoomed = componentHost.AddComponent<Counted>();
    componentHost.AddComponent<Plain>();
    Step();

    world().Destroy(doomed);
    world().Destroy(alsoDoomed);       // asked for itself too
    world().Destroy(ownDoomed);        // one component asked for on its own
    EXPECT_FALSE(joiner.IsDestroying());
    joiner.transform().SetParent(&doomed.transform());
    EXPECT_TRUE(joiner.IsDestroying()) << "what joins a tree waiting to be destroyed goes with it";
    alsoDoomed.transform().SetParent(&holder.transform());
    EXPECT_TRUE(alsoDoomed.IsDestroying()) << "an object destroyed itself stays destroyed when moved";
    componentHost.transform().SetParent(&holder.transform());
    EXPECT_FALSE(componentHost.IsDestroying());
    // A component waiting to be destroyed is already hidden from lookup, before the step removes
    // it.
    EXPECT_EQ(componentHost.GetComponent<Counted>(), nullptr) << "its own destroyed component stays destroyed";
    EXPECT_NE(componentHost.GetComponent<Plain>(), nullptr);

    engine::Ref<Object> joinerRef(joiner), alsoRef(alsoDoomed), hostRef(componentHost);
    Step();
    EXPECT_FALSE(joinerRef);
    EXPECT_FALSE(alsoRef);
    ASSERT_TRUE(hostRef);
    EXPECT_EQ(componentHost.components().size(), 2u) << "transform and the plain component";
    // Destroyed once, although both the tree and the component itself had been asked for.
    EXPECT_EQ(CountOf("ComponentHost.OnDestroy"), 1);
}

// OnDisable or OnDestroy adds components to its own object, growing the list being walked. The
// freed list memory is then taken by a block of zeros, so a walk over the old list reads nulls.
void GrowAndReuse(Object& o) {
    // A change in capacity shows that the list has moved to a larger block and freed the old one.
    const std::size_t capacity = o.components().capacity();
    while (o.components().capacity() == capacity) o.AddComponent<Plain>();
    // Asks for as many pointer-sized words as the old list had slots, which makes it likely that
    // the allocator returns the block just freed. The brackets at the end set the words to zero.
    auto* reuse = new std::uintptr_t[capacity]();
    // Kept until the test ends, so the allocator cannot hand the block back to the list.
    static std::vector<std::unique_ptr<std::uintptr_t[]>> keep;
    keep.emplace_back(reuse);
}

struct CallbackCase {
    const char* name;
    std::function<void(engine::World&, Object&)> act;
};

// Covers three ways in which the component list is walked. The meddler sits in the middle, so
// there are behaviours before and after the point where the list moves.
TEST_F(DestructionTest, CallbacksThatAddComponentsDoNotBreakTheWalkOverTheList) {
    for (const CallbackCase& tc : std::vector<CallbackCase>{
             {"deactivation", [](engine::World&, Object& o) { o.SetActive(false); }},
             {"destruction", [](engine::World& w, Object& o) { w.Destroy(o); }},
             {"immediate destruction", [](engine::World& w, Object& o) { w.DestroyImmediate(o); }},
         }) {
        SCOPED_TRACE(tc.name);
        calls.clear();
        Object& o = Make("O");
        o.AddComponent<OffProbe>();
        auto& meddler = o.AddComponent<Meddler>();
        o.AddComponent<OffProbe>();
        o.AddComponent<Plain>();
        o.AddComponent<OffProbe>();
        // Deactivation reaches the first hook, and both kinds of destruction reach the second as
        // well, so the list may grow twice in one teardown.
        meddler.onDisable = [](Meddler& m) { GrowAndReuse(m.object()); };
        meddler.onDestroy = [](Meddler& m) { GrowAndReuse(m.object()); };
        Step();
        engine::Ref<Object> ref(o);
        tc.act(world(), o);
        // Plain destruction waits for this step; the other two have done their work by now.
        Step();
        // Every behaviour that was there is disabled once, the ones after the meddler too.
        EXPECT_EQ(calls, (Calls{"O.OnDisable", "O.Meddler.OnDisable", "O.OnDisable", "O.OnDisable"}));
        // Deactivation leaves the object alive, so it is removed here, and in the other cases the
        // reference is already false. The comparison above comes first, so what this records does
        // not count.
        if (ref) world().DestroyImmediate(o);
        Step();
    }
}

TEST_F(DestructionTest, ComponentAddedWhileItsObjectIsTornDownNeverWakes) {
    // Static because a class declared inside a function cannot use that function's ordinary
    // locals. It keeps its value if the test is repeated, hence the reset below.
    static bool awoke;
    struct Woken : Behaviour {
        void Awake() override { awoke = true; }
    };
    awoke = false;
    Object& o = Make("O");
    auto& meddler = o.AddComponent<Meddler>();
    engine::Ref<Woken> added;
    // The hook adds the component during the step that removes its owner, when there is no later
    // frame in which it could wake.
    meddler.onDestroy = [&](Meddler& m) { added = &m.object().AddComponent<Woken>(); };
    Step();
    world().Destroy(o);
    Step();
    // Tells a reference that was filled and then lost its target from one that was never filled,
    // which proves that the hook ran.
    EXPECT_TRUE(added.WasSet());
    EXPECT_FALSE(added) << "it goes with its object";
    EXPECT_FALSE(awoke);
}

}  // namespace
