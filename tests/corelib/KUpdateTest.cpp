/*
 * Drives the static KUpdate queues frame by frame and checks their order, delays, once entries and
 * what happens when a callback adds, removes, re-enters or throws. Each test registers callbacks,
 * advances the world with Step and compares the names drained by Take with the expected sequence,
 * while Warnings gives the logged text until the log is cleared. The last tests turn to KSystem,
 * which pumps the queues: a second instance, a throwing subscriber, and a world without one.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "CorelibFixture.h"
#include "corelib/system/KUpdate.h"

namespace {

using corelib_test::CorelibWorld;
using nx::corelib::KUpdate;
using Action = KUpdate::Action;
using Strings = std::vector<std::string>;

class KUpdateTest : public CorelibWorld {};

TEST_F(KUpdateTest, PriorityOrderWithTiesByRegistrationAndIdsFromOne) {
    Action five = Rec("p5"), zeroA = Rec("p0a"), zeroB = Rec("p0b");
    EXPECT_EQ(KUpdate::OnUpdate(five, 5), 1);
    EXPECT_EQ(KUpdate::OnUpdate(zeroA, 0), 2);
    EXPECT_EQ(KUpdate::OnUpdate(zeroB, 0), 3);
    // A second Add is the first entry: same id, first settings kept (not once, priority 5).
    EXPECT_EQ(KUpdate::OnUpdate(five, -10, true, 3), 1);
    // Had the repeated add replaced the settings, p5 would carry a delay of 3 and not run in
    // either of these two frames.
    Step(2);
    EXPECT_EQ(Take(), (Strings{"p0a", "p0b", "p5", "p0a", "p0b", "p5"}));
}

TEST_F(KUpdateTest, FrameDelayAndOnceTable) {
    struct Case {
        // Frames skipped before the first run, so a delay of 2 first runs in frame 3.
        int delay;
        bool once;
        std::vector<int> frames;  // frames (1-based) in which it runs, over 5 frames
    };
    const std::vector<Case> cases = {
        {0, false, {1, 2, 3, 4, 5}},
        {2, false, {3, 4, 5}},
        {0, true, {1}},
        {2, true, {3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("delay " + std::to_string(c.delay) + (c.once ? " once" : ""));
        std::vector<int> ran;
        int frame = 0;
        // Captures the loop counter by reference, so each run records the frame that is being
        // stepped.
        Action a([&] { ran.push_back(frame); });
        KUpdate::OnUpdate(a, 0, c.once, c.delay);
        for (frame = 1; frame <= 5; ++frame) Step();
        EXPECT_EQ(ran, c.frames);
        // The action refers to ran and frame, which end with this iteration; an entry left queued
        // would write to them in the next case.
        KUpdate::RemoveUpdate(a);
    }
}

TEST_F(KUpdateTest, RemovalDuringDispatch) {
    // Removes itself (also when once), and removes one that comes later in the same walk.
    Action later = Rec("later");
    // Declared first and assigned after, so that the lambda can refer to the very action it
    // removes.
    Action self;
    self = Action([&] {
        calls.push_back("self");
        KUpdate::RemoveUpdate(self);
        KUpdate::RemoveUpdate(later);
    });
    Action onceSelf;
    onceSelf = Action([&] {
        calls.push_back("onceSelf");
        KUpdate::RemoveUpdate(onceSelf);
    });
    KUpdate::OnUpdate(self, 0);
    // This entry is dropped twice over, by its own call and by being once; neither may log a
    // warning.
    KUpdate::OnUpdate(onceSelf, 1, true);
    KUpdate::OnUpdate(later, 2);
    Step(3);
    EXPECT_EQ(Take(), (Strings{"self", "onceSelf"}));
    EXPECT_TRUE(Warnings().empty());
    EXPECT_TRUE(KUpdate::updateQueue().queue().empty());
}

TEST_F(KUpdateTest, EntryAddedDuringDispatchRunsInSameWalkThenQueueIsResorted) {
    Action added = Rec("added(-1)");
    Action adder([&] {
        calls.push_back("adder(0)");
        KUpdate::OnUpdate(added, -1);
    });
    KUpdate::OnUpdate(adder, 0);
    KUpdate::OnUpdate(Rec("other(1)"), 1);
    Step();
    // Priority -1 sorts before 0, but the walk under way is not reordered: the new entry runs last
    // now and first in the next frame. The second add by adder only finds the existing entry.
    EXPECT_EQ(Take(), (Strings{"adder(0)", "other(1)", "added(-1)"}));
    Step();
    EXPECT_EQ(Take(), (Strings{"added(-1)", "adder(0)", "other(1)"}));
}

TEST_F(KUpdateTest, ReentrantDispatchIsRefused) {
    int runs = 0;
    KUpdate::OnUpdate(Action([&] {
        ++runs;
        // The nested call must return without walking the queue, or this callback would call
        // itself without end.
        KUpdate::UpdateFrame();
    }));
    Step();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(Warnings(), (Strings{"Dispatching!"}));
}

TEST_F(KUpdateTest, MisuseAndFailures) {
    EXPECT_EQ(KUpdate::OnUpdate(Action()), -1);
    EXPECT_FALSE(KUpdate::updateQueue().Remove(Action()));
    EXPECT_EQ(Warnings(), (Strings{"callback should not be null!", "callback should not be null!"}));
    log().Clear();

    // An unknown action or id only gives false; the warnings compared further down hold nothing
    // from these two calls.
    EXPECT_FALSE(KUpdate::updateQueue().Remove(Rec("never queued")));
    EXPECT_FALSE(KUpdate::updateQueue().Remove(99));
    int thrown = 0;
    KUpdate::OnUpdate(Action([&] {
        ++thrown;
        throw std::runtime_error("boom");
    }));
    // Same priority and registered later, so it shows that the walk goes on past the exception.
    const int id = KUpdate::OnUpdate(Rec("after"));
    Step(2);
    EXPECT_EQ(thrown, 1);  // a throwing callback is dropped, not once
    EXPECT_EQ(Take(), (Strings{"after", "after"}));
    EXPECT_EQ(Warnings(), (Strings{"boom"}));
    EXPECT_TRUE(KUpdate::updateQueue().Remove(id));
    EXPECT_FALSE(KUpdate::updateQueue().Remove(id));
    Step();
    EXPECT_TRUE(Take().empty());
}

TEST_F(KUpdateTest, LateAndFixedQueuesFollowTheirEngineSteps) {
    Step();  // the pump has started: physics steps reach it from the next frame
    KUpdate::OnLateUpdate(Rec("late"));
    KUpdate::OnFixedUpdate(Rec("fixed"));
    KUpdate::OnUpdate(Rec("update"));
    Step(1, 0.04);  // two fixed steps of 0.02 s
    // Registered as late, fixed, update; the engine's step decides the order, not the
    // registration.
    EXPECT_EQ(Take(), (Strings{"fixed", "fixed", "update", "late"}));
}

TEST_F(KUpdateTest, CallbackOfDestroyedTargetIsDroppedUnrun) {
    auto& l = Make("L").AddComponent<corelib_test::Listener>();
    auto hit = Action::Bind(&l, &corelib_test::Listener::Hit);
    KUpdate::OnUpdate(hit);
    Step();
    EXPECT_EQ(l.hits, 1);
    world().Destroy(l.object());
    Step();  // still runs in the frame of Destroy; gone at its end
    Step();
    // Reads the queue and not l.hits, because the listener is gone by now.
    EXPECT_TRUE(KUpdate::updateQueue().queue().empty());
}

TEST_F(KUpdateTest, SecondKSystemDestroysItselfAndNotificationsSurviveAThrow) {
    engine::Ref<KSystem> second(&Make("Second").AddComponent<KSystem>());
    EXPECT_EQ(Warnings(), (Strings{"Multiple KSystem instance exist!"}));
    EXPECT_EQ(KSystem::api(), system);
    log().Clear();

    int after = 0;
    // The throwing subscriber goes in first, so the second one proves that the rest are still
    // called.
    KSystem::onUpdate().Add(KSystem::Action([] { throw std::runtime_error("subscriber failed"); }));
    KSystem::onUpdate().Add(KSystem::Action([&] { ++after; }));
    Step();
    EXPECT_EQ(after, 1);  // not doubled by the second instance, not stopped by the throw
    EXPECT_EQ(Warnings(), (Strings{"subscriber failed"}));
    EXPECT_FALSE(second);
    EXPECT_EQ(system->object().scene(), &world().DontDestroyScene());
}

// Uses no fixture, so no KSystem exists to pump the queues, and the test has to reset the statics
// itself at both ends.
TEST(KUpdateWithoutSystem, NothingRunsAndRoutinesDoNotStart) {
    engine::Statics::ResetAll();
    engine::LogCapture log;
    engine::World world;
    int runs = 0;
    KUpdate::OnUpdate(Action([&] { ++runs; }));
    world.Step(1.0 / 60);
    EXPECT_EQ(runs, 0);
    auto handle = KSystem::StartRoutine([]() -> engine::Routine { co_return; }());
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(log.Count(engine::LogType::Warning, "routine not started"), 1);
    engine::Statics::ResetAll();
}

}  // namespace
