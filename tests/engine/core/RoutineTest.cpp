/*
 * Checks when coroutine routines run, wait and end inside the engine's frame loop. The fixture
 * builds a world with one started Host on frame 1; a test starts routines on an owner, moves time
 * on with Step, and compares the marks they left. Mark adds the frame number to its text, so one
 * comparison covers both the order and the timing. The first half deals with the kinds of wait,
 * nested and awaited routines included, and the second with the ways a routine ends: by a stop
 * call, by its object going inactive or being destroyed, or by an exception.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/testing/WorldFixture.h"

namespace {

using engine::Routine;

// Adds nothing to Behaviour; it exists to own the routines.
class Host : public engine::Behaviour {};

class RoutineTest : public engine::testing::World {
protected:
    void SetUp() override {
        engine::testing::World::SetUp();
        host = &Make("Host").AddComponent<Host>();
        Step();  // a frame has passed: the host is started
    }
    // The frame on which each mark was written.
    void Mark(const std::string& m) { marks.push_back(m + "@" + std::to_string(engine::Time::frameCount())); }

    Host* host = nullptr;
    std::vector<std::string> marks;
};

using Marks = std::vector<std::string>;

TEST_F(RoutineTest, FirstStepRunsSynchronouslyThenNextFrame) {
    // The captures of a coroutine lambda live in the lambda object, not in the coroutine frame.
    // The lambda is therefore kept in a local that outlives the routine; calling a temporary
    // lambda would leave `this` dangling after the first wait.
    auto r = [this]() -> Routine {
        Mark("a");
        co_await engine::NextFrame();
        Mark("b");
        co_await engine::NextFrame();
        Mark("c");
    };
    host->StartRoutine(r());
    // Checked before any Step: StartRoutine itself ran the body up to its first co_await.
    EXPECT_EQ(marks, (Marks{"a@1"}));
    Step(3);
    EXPECT_EQ(marks, (Marks{"a@1", "b@2", "c@3"}));
}

TEST_F(RoutineTest, SecondsFollowTimeScaleAndRealSecondsIgnoreIt) {
    struct Case {
        float scale;
        bool real;
        int expectedFrame;  // 0: never within the run
    };
    // 0.5 s at 60 frames per second from frame 1.
    for (Case c : std::vector<Case>{{1.f, false, 31}, {2.f, false, 16}, {0.f, false, 0}, {0.f, true, 31}, {2.f, true, 31}}) {
        SCOPED_TRACE(std::to_string(c.scale) + (c.real ? " real" : " scaled"));
        marks.clear();
        engine::Time::SetTimeScale(c.scale);
        auto r = [this](bool real) -> Routine {
            if (real) co_await engine::RealSeconds(0.5f);
            else co_await engine::Seconds(0.5f);
            Mark("done");
        };
        int start = engine::Time::frameCount();
        auto handle = host->StartRoutine(r(c.real));
        Step(40);
        if (c.expectedFrame == 0) {
            EXPECT_TRUE(marks.empty());
            EXPECT_TRUE(handle.IsRunning());
            // Ends the waiting routine before `r`, which holds its captures, goes out of scope
            // with this iteration.
            host->StopRoutine(handle);
        } else {
            // The table counts from frame 1, but each case starts where the last one left off. The
            // second starts on frame 41, so it expects 41 + 16 - 1 = 56.
            EXPECT_EQ(marks, (Marks{"done@" + std::to_string(start + c.expectedFrame - 1)}));
        }
        engine::Time::SetTimeScale(1.f);
    }
}

TEST_F(RoutineTest, FixedStepAndEndOfFrameWaitsResumeInTheirPasses) {
    std::vector<std::string> order;
    struct Recorder : engine::Behaviour {
        // Must be set before the first Step, because both updates write through it unchecked.
        std::vector<std::string>* out;
        void FixedUpdate() override { out->push_back("FixedUpdate"); }
        void LateUpdate() override { out->push_back("LateUpdate"); }
    };
    auto& rec = Make("Rec").AddComponent<Recorder>();
    rec.out = &order;
    Step(1, 0.0);  // start the recorder without a fixed step
    order.clear();
    auto r = [&]() -> Routine {
        co_await engine::FixedStep();
        order.push_back("after fixed");
        co_await engine::EndOfFrame();
        order.push_back("end of frame");
    };
    host->StartRoutine(r());
    // Long enough for one FixedUpdate, so both waits are met within a single frame: the first
    // right after FixedUpdate, the second after LateUpdate.
    Step(1, 0.02);
    EXPECT_EQ(order, (Marks{"FixedUpdate", "after fixed", "LateUpdate", "end of frame"}));
}

TEST_F(RoutineTest, ConditionIsCheckedAtOnceThenEachFrame) {
    bool flag = true;
    auto r = [&]() -> Routine {
        // The condition already holds, so the co_await goes on without giving up the frame.
        co_await engine::Until([&] { return flag; });
        Mark("passed at once");
        flag = false;
        co_await engine::Until([&] { return flag; });
        Mark("passed later");
        co_await engine::While([&] { return flag; });
        Mark("while");
    };
    host->StartRoutine(r());
    EXPECT_EQ(marks, (Marks{"passed at once@1"}));
    // Frames 2 and 3 check the condition and find it false, so no mark is added.
    Step(2);
    EXPECT_EQ(marks.size(), 1u);
    flag = true;
    Step();
    // Until passes on frame 4, and the While that follows sees the flag still true and waits. It
    // ends on frame 5, once the flag is false.
    EXPECT_EQ(marks.back(), "passed later@4");
    flag = false;
    Step();
    EXPECT_EQ(marks.back(), "while@5");
}

TEST_F(RoutineTest, NestedRoutineCostsNoExtraFrame) {
    auto inner = [this](bool wait) -> Routine {
        Mark("inner start");
        if (wait) co_await engine::NextFrame();
        Mark("inner end");
    };
    auto outer = [&, this]() -> Routine {
        // This inner routine ends without waiting, so the outer one carries on within frame 1. The
        // second one waits once, and both its end and the outer's next mark fall on frame 2.
        co_await inner(false);
        Mark("after instant inner");
        co_await inner(true);
        Mark("after waiting inner");
    };
    host->StartRoutine(outer());
    Step();
    EXPECT_EQ(marks, (Marks{"inner start@1", "inner end@1", "after instant inner@1", "inner start@1", "inner end@2",
                            "after waiting inner@2"}));
}

TEST_F(RoutineTest, AwaitingAnotherRoutineResumesWhenItEnds) {
    auto worker = [this]() -> Routine {
        co_await engine::NextFrame();
        co_await engine::NextFrame();
        Mark("worker");
    };
    auto handle = host->StartRoutine(worker());
    auto waiter = [&, this]() -> Routine {
        co_await handle;
        Mark("waiter");
    };
    host->StartRoutine(waiter());
    Step(3);
    // The worker finishes on its second wait, on frame 3, and the waiter resumes in that same
    // frame, after it. The Step to frame 4 adds nothing.
    EXPECT_EQ(marks, (Marks{"worker@3", "waiter@3"}));
}

TEST_F(RoutineTest, StopByHandleNameAndAll) {
    // The name is taken by value, so each coroutine frame holds its own copy. A reference
    // parameter could dangle after the first wait.
    auto loop = [this](std::string name) -> Routine {
        for (;;) {
            co_await engine::NextFrame();
            Mark(name);
        }
    };
    auto a = host->StartRoutine(loop("a"), "a");
    host->StartRoutine(loop("b"), "b");
    host->StartRoutine(loop("c"), "c");
    Step();
    host->StopRoutine(a);
    host->StopRoutine(std::string("b"));
    // Drops the marks of frame 2, when the three loops were still running, so frame 3 shows the
    // survivor alone.
    marks.clear();
    Step();
    EXPECT_EQ(marks, (Marks{"c@3"}));
    EXPECT_FALSE(a.IsRunning());
    host->StopAllRoutines();
    Step();
    EXPECT_EQ(marks.size(), 1u);
    EXPECT_EQ(world().routines().CountRunning(host->InstanceId()), 0);
}

TEST_F(RoutineTest, DeactivationStopsRoutinesButDisablingDoesNot) {
    auto loop = [this]() -> Routine {
        for (;;) {
            co_await engine::NextFrame();
            Mark("tick");
        }
    };
    host->StartRoutine(loop());
    host->SetEnabled(false);
    Step();
    EXPECT_EQ(marks.size(), 1u) << "a disabled behaviour keeps its routines";
    host->object().SetActive(false);
    Step(2);
    EXPECT_EQ(marks.size(), 1u) << "deactivating the object ends them";
    host->object().SetActive(true);
    Step();
    EXPECT_EQ(marks.size(), 1u) << "they do not come back";
    // An inactive object cannot start one.
    host->object().SetActive(false);
    // The refused start still returns a handle, one that is not running, and logs a single error.
    EXPECT_FALSE(host->StartRoutine(loop()).IsRunning());
    EXPECT_EQ(log().Count(engine::LogType::Error, "inactive"), 1);
}

TEST_F(RoutineTest, DestroyingTheHostEndsItsRoutinesAndFreesTheirFrames) {
    auto alive = std::make_shared<int>(0);
    auto r = [this](std::shared_ptr<int> keep) -> Routine {
        for (;;) {
            co_await engine::NextFrame();
            Mark("tick");
        }
    };
    host->StartRoutine(r(alive));
    // One count is the local, the other the parameter copy held in the coroutine frame. The count
    // can fall back to 1 only if that frame is destroyed.
    EXPECT_EQ(alive.use_count(), 2);
    world().Destroy(host->object());
    // The count is read after a full step, so the test does not require Destroy to free the frame
    // at once.
    Step();
    EXPECT_EQ(alive.use_count(), 1) << "the coroutine frame was destroyed";
}

TEST_F(RoutineTest, StoppingItselfFromInsideIsSafe) {
    auto r = [this]() -> Routine {
        Mark("before");
        // This runs while the coroutine is still on the call stack, inside StartRoutine.
        // Destroying a coroutine that is not suspended is undefined behaviour, so its frame has to
        // outlast this call; the body runs on to its next co_await and is not resumed.
        host->StopAllRoutines();
        co_await engine::NextFrame();
        Mark("never");
    };
    host->StartRoutine(r());
    Step(2);
    EXPECT_EQ(marks, (Marks{"before@1"}));
}

TEST_F(RoutineTest, ThrowingRoutineIsLoggedAndEnds) {
    auto r = []() -> Routine {
        co_await engine::NextFrame();
        throw std::runtime_error("kaput");
        co_return;
    };
    auto h = host->StartRoutine(r(), "bad");
    // The throw comes on frame 2. The second frame shows that the ended routine is not resumed and
    // the exception not logged again.
    Step(2);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(log().Count(engine::LogType::Exception, "kaput"), 1);
}

TEST_F(RoutineTest, AppHostRunsRoutinesOfNonComponents) {
    auto r = [this]() -> Routine {
        co_await engine::NextFrame();
        Mark("app");
    };
    // Started directly on the world's routines with AppHost as the owner, so no component of the
    // test takes part.
    world().routines().Start(world().AppHost(), r());
    Step();
    EXPECT_EQ(marks, (Marks{"app@2"}));
}

}  // namespace
