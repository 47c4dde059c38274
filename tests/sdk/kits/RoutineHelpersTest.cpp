#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/World.h"
#include "engine/testing/WorldFixture.h"
#include "sdk/foundation/routine/CoroutineUtil.h"
#include "sdk/foundation/routine/CoroutineWaiter.h"
#include "sdk/foundation/update/UpdateService.h"

namespace {

using Halvern::CoroutineUtil;
using Halvern::CoroutineWaiter;
using Halvern::JobPtr;

class RoutineHelpersTest : public engine::testing::World {
protected:
    // Steps of the job until it ends (counting the first); -1 if it has not ended after `limit`.
    int StepsToEnd(const JobPtr& job, int limit = 100, double dt = 0.25) {
        for (int i = 1; i <= limit; ++i) {
            if (!job->MoveNext()) return i;
            Step(1, dt);
        }
        return -1;
    }
};

TEST_F(RoutineHelpersTest, TimeWaitsOnTheirClocks) {
    engine::Time::SetTimeScale(0.5f);
    struct Case {
        const char* name;
        std::function<JobPtr()> make;
        int steps;
    } cases[] = {
        {"zero", [] { return CoroutineUtil::WaitForSeconds(0); }, 1},
        {"negative", [] { return CoroutineUtil::WaitForSeconds(-2); }, 1},
        {"scaled 1 s at half speed", [] { return CoroutineUtil::WaitForSeconds(1); }, 9},
        {"unscaled 1 s", [] { return CoroutineUtil::WaitForSecondsUnscaled(1); }, 5},
        {"real 1 s", [] { return CoroutineUtil::WaitForSecondsRealtime(1); }, 5},
        {"until null", [] { return CoroutineUtil::WaitUntil(nullptr); }, 1},
        {"while null", [] { return CoroutineUtil::WaitWhile(nullptr); }, 1},
        {"combined with null predicate", [] { return CoroutineUtil::WaitForSecondsUnscaledOrUntil(1, nullptr); }, 5},
    };
    for (const auto& c : cases) EXPECT_EQ(StepsToEnd(c.make()), c.steps) << c.name;
}

TEST_F(RoutineHelpersTest, CombinedWaitsAskThePredicateOnlyWhenTimeDoesNotDecide) {
    struct Case {
        const char* name;
        JobPtr (*make)(double, CoroutineUtil::Predicate);
        bool answer;      // what the predicate answers
        int steps;        // steps until the end (2 s at 0.25 s a frame: time is up at step 9)
        int calls;        // predicate calls
    } cases[] = {
        {"or-until, true at once", CoroutineUtil::WaitForSecondsOrUntil, true, 1, 1},
        {"or-until, never true", CoroutineUtil::WaitForSecondsOrUntil, false, 9, 8},
        {"and-until, true", CoroutineUtil::WaitForSecondsAndUntil, true, 9, 1},
        {"or-while, false at once", CoroutineUtil::WaitForSecondsOrWhile, false, 1, 1},
        {"and-while, false", CoroutineUtil::WaitForSecondsAndWhile, false, 9, 1},
    };
    for (const auto& c : cases) {
        int calls = 0;
        const bool answer = c.answer;
        JobPtr job = c.make(2, [&calls, answer] {
            ++calls;
            return answer;
        });
        EXPECT_EQ(StepsToEnd(job), c.steps) << c.name;
        EXPECT_EQ(calls, c.calls) << c.name;
    }
    // And-until ends at the first step after the time at which the predicate turns true.
    bool ready = false;
    int calls = 0;
    JobPtr job = CoroutineUtil::WaitForSecondsRealtimeAndUntil(2, [&] {
        ++calls;
        return ready;
    });
    for (int i = 0; i < 10; ++i) {
        EXPECT_TRUE(job->MoveNext());
        Step(1, 0.25);
    }
    EXPECT_EQ(calls, 2);  // only after the 2 s were up
    ready = true;
    EXPECT_FALSE(job->MoveNext());
}

TEST_F(RoutineHelpersTest, OneSignalReleasesOneWaiter) {
    CoroutineWaiter waiter;
    JobPtr first = waiter.Wait(), second = waiter.Wait();
    EXPECT_TRUE(first->MoveNext());
    EXPECT_TRUE(second->MoveNext());
    waiter.Signal();
    EXPECT_FALSE(first->MoveNext());
    EXPECT_TRUE(second->MoveNext());
    EXPECT_TRUE(waiter.IsWaiting());
    waiter.Signal();
    EXPECT_FALSE(second->MoveNext());
    // A signal before anyone waits holds until the next wait's first step.
    waiter.Signal();
    EXPECT_FALSE(waiter.Wait()->MoveNext());
    EXPECT_TRUE(waiter.IsWaiting());
}

TEST_F(RoutineHelpersTest, WaitsRunOnTheRoutineHostAndOnTheUpdateService) {
    struct Host : engine::Behaviour {};
    Host& host = Make("Host").AddComponent<Host>();
    bool after = false;
    auto routine = [&]() -> engine::Routine {
        co_await CoroutineUtil::Run(CoroutineUtil::WaitForSeconds(0.5));
        co_await CoroutineUtil::EndOfFrameWait;
        after = true;
    };
    host.StartRoutine(routine());
    Step(1, 0.25);
    EXPECT_FALSE(after);
    Step(1, 0.25);
    EXPECT_TRUE(after);

    bool done = false;
    Halvern::UpdateService::AddJob(CoroutineUtil::WaitForSecondsUnscaled(0.5), [&](int) { done = true; });
    Step(1, 0.25);
    EXPECT_FALSE(done);
    Step(1, 0.25);
    EXPECT_TRUE(done);
}

}  // namespace
