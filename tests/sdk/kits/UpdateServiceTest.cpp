/*
 * Checks how the update service steps jobs: once inside AddJob, then once per frame through a
 * runner component until MoveNext answers false, when the job is dropped and its callback gets the
 * id. Counting jobs record how often they were stepped, so expected numbers include that first
 * step. Other tests change the job list in mid-frame, throw from steps and callbacks, or destroy
 * the runner. The jobs belong to the service as a whole and outlive the runner that steps them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/testing/WorldFixture.h"
#include "sdk/foundation/update/UpdateService.h"

namespace {

using Halvern::IJob;
using Halvern::JobPtr;
using Halvern::UpdateService;

// A job that records its steps into a shared trace and answers true for `steps` steps.
class CountJob final : public IJob {
public:
    // The trace is borrowed and may be null; when given, it must outlive the job.
    CountJob(std::string name, int steps, std::vector<std::string>* trace) : _name(std::move(name)), _left(steps), _trace(trace) {}
    bool MoveNext() override {
        ++stepped;
        if (_trace) _trace->push_back(_name);
        // The hook runs before the countdown and receives the step number counted from 1, so n ==
        // 2 means the first frame after AddJob. It may throw or change the service's job list.
        if (onStep) onStep(stepped);
        // With steps = 3 the answers are true, true, false: the job ends on its third step, the
        // one inside AddJob included.
        return --_left > 0;
    }
    int stepped = 0;
    std::function<void(int)> onStep;

private:
    std::string _name;
    int _left;
    std::vector<std::string>* _trace;
};

class UpdateServiceTest : public engine::testing::World {};

TEST_F(UpdateServiceTest, JobsAreSteppedAtOnceThenEveryFrameUntilDone) {
    std::vector<int> done;
    auto a = std::make_shared<CountJob>("a", 3, nullptr);
    const int id = UpdateService::AddJob(a, [&](int key) { done.push_back(key); });
    EXPECT_EQ(id, a->JobId());
    EXPECT_EQ(a->stepped, 1);  // the first step is inside AddJob
    // The first AddJob also creates the runner, on an object of its own that survives scene
    // changes.
    ASSERT_NE(UpdateService::instance(), nullptr);
    EXPECT_EQ(UpdateService::instance()->object().name(), "UpdateService");
    EXPECT_EQ(UpdateService::instance()->object().scene(), &world().DontDestroyScene());
    EXPECT_TRUE(UpdateService::ContainsJob(id));
    Step();
    EXPECT_EQ(a->stepped, 2);
    EXPECT_TRUE(done.empty());
    Step();
    EXPECT_EQ(a->stepped, 3);
    EXPECT_EQ(done, std::vector<int>{id});
    EXPECT_FALSE(UpdateService::ContainsJob(id));
    Step();
    EXPECT_EQ(a->stepped, 3);
}

// The callback can run before the caller has the id, so it must rely on its own argument and not
// on AddJob's return value.
TEST_F(UpdateServiceTest, AJobDoneAtItsFirstStepCallsBackBeforeAddReturns) {
    int called = 0;
    auto a = std::make_shared<CountJob>("a", 1, nullptr);
    const int id = UpdateService::AddJob(a, [&](int key) { called = key; });
    EXPECT_EQ(called, id);
    EXPECT_FALSE(UpdateService::ContainsJob(id));
}

TEST_F(UpdateServiceTest, NullJobThrowsAndChangesNothing) {
    try {
        UpdateService::AddJob(nullptr);
        FAIL() << "no exception";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "UpdateService : job is null");
    }
    EXPECT_EQ(UpdateService::JobCount(), 0);
}

// The second AddJob steps the job again and replaces its callback under the same id. Two of the
// four steps are then used, so two frames finish it and only the second callback runs.
TEST_F(UpdateServiceTest, AddingTheSameJobTwiceKeepsOneEntryWithTheSecondCallback) {
    std::vector<std::string> calls;
    auto a = std::make_shared<CountJob>("a", 4, nullptr);
    const int first = UpdateService::AddJob(a, [&](int) { calls.push_back("first"); });
    const int second = UpdateService::AddJob(a, [&](int) { calls.push_back("second"); });
    EXPECT_EQ(first, second);
    EXPECT_EQ(a->stepped, 2);
    EXPECT_EQ(UpdateService::JobCount(), 1);
    Step(2);
    EXPECT_EQ(calls, std::vector<std::string>{"second"});
}

TEST_F(UpdateServiceTest, IdsAreUniqueSoAStaleIdNeverNamesANewJob) {
    auto a = std::make_shared<CountJob>("a", 1, nullptr);
    const int stale = UpdateService::AddJob(a);
    // Freeing the job allows a new one to be placed at the same address, so an id derived from the
    // address could come back here.
    a.reset();  // the old job object is gone; new ones must not take its id
    std::vector<int> ids;
    for (int i = 0; i < 50; ++i) ids.push_back(UpdateService::AddJob(std::make_shared<CountJob>("b", 5, nullptr)));
    for (int id : ids) EXPECT_NE(id, stale);
    EXPECT_FALSE(UpdateService::ContainsJob(stale));
    EXPECT_FALSE(UpdateService::RemoveJob(stale));
    EXPECT_EQ(UpdateService::JobCount(), 50);
}

// Removal isn't completion: the callback is dropped along with the job, and a second removal
// answers false.
TEST_F(UpdateServiceTest, RemoveDropsAtOnceWithoutCallback) {
    bool called = false;
    auto a = std::make_shared<CountJob>("a", 10, nullptr);
    const int id = UpdateService::AddJob(a, [&](int) { called = true; });
    EXPECT_TRUE(UpdateService::RemoveJob(id));
    EXPECT_FALSE(UpdateService::RemoveJob(id));
    Step(3);
    EXPECT_EQ(a->stepped, 1);
    EXPECT_FALSE(called);
}

TEST_F(UpdateServiceTest, AJobRemovedByAnEarlierStepOfTheFrameIsSkipped) {
    std::vector<std::string> trace;
    auto a = std::make_shared<CountJob>("a", 10, &trace);
    auto b = std::make_shared<CountJob>("b", 10, &trace);
    bool bCalled = false;
    UpdateService::AddJob(a);
    UpdateService::AddJob(b, [&](int) { bCalled = true; });
    // Whichever comes first in the frame removes the other.
    a->onStep = [&](int n) { if (n == 2) UpdateService::RemoveJob(b->JobId()); };
    b->onStep = [&](int n) { if (n == 2) UpdateService::RemoveJob(a->JobId()); };
    // Both jobs were already stepped inside AddJob, before their hooks were set; clearing the
    // trace leaves just the steps of the coming frame.
    trace.clear();
    Step();
    // The frame walks a snapshot that still holds both jobs, so the loser must be checked again
    // before its turn or the trace would have two entries.
    EXPECT_EQ(trace.size(), 1u);
    EXPECT_EQ(UpdateService::JobCount(), 1);
    EXPECT_FALSE(bCalled);
}

TEST_F(UpdateServiceTest, AJobAddedDuringAFrameIsNotSteppedAgainInThatFrame) {
    auto late = std::make_shared<CountJob>("late", 10, nullptr);
    auto a = std::make_shared<CountJob>("a", 10, nullptr);
    // The second step of a falls in the first frame, so late joins while that frame is being
    // walked and waits for the next one.
    a->onStep = [&](int n) { if (n == 2) UpdateService::AddJob(late); };
    UpdateService::AddJob(a);
    Step();
    EXPECT_EQ(late->stepped, 1);  // only AddJob's own step
    Step();
    EXPECT_EQ(late->stepped, 2);
}

TEST_F(UpdateServiceTest, ThrowingStepOrCallbackIsLoggedAndDropsOnlyThatJob) {
    for (bool inCallback : {false, true}) {
        SCOPED_TRACE(inCallback ? "callback throws" : "third step throws");
        log().Clear();
        bool badCalled = false;
        // With 2 steps the job finishes in the first frame and its callback throws. With 10 it
        // takes step 1 in AddJob and step 2 in the first frame, then throws at step 3 in the
        // second.
        auto bad = std::make_shared<CountJob>("bad", inCallback ? 2 : 10, nullptr);
        if (!inCallback) bad->onStep = [](int n) { if (n == 3) throw std::runtime_error("boom"); };
        auto good = std::make_shared<CountJob>("good", 100, nullptr);
        UpdateService::AddJob(bad, [&](int) {
            badCalled = true;
            if (inCallback) throw std::runtime_error("boom");
        });
        UpdateService::AddJob(good);
        Step(3);
        EXPECT_FALSE(UpdateService::ContainsJob(bad->JobId()));
        EXPECT_EQ(badCalled, inCallback);
        EXPECT_EQ(good->stepped, 4);  // stepped in every frame, also the one that threw
        EXPECT_EQ(log().Count(engine::LogType::Exception, "boom"), 1);
        // The good job would run for 100 steps, so it's removed to let the next pass begin with an
        // empty service.
        UpdateService::RemoveJob(good->JobId());
    }
}

// Inside AddJob there is a caller to tell, so the exception passes through and isn't logged as in
// a frame; the job is not kept and its callback doesn't run.
TEST_F(UpdateServiceTest, AnExceptionInTheFirstStepReachesTheCaller) {
    bool called = false;
    auto a = std::make_shared<CountJob>("a", 10, nullptr);
    a->onStep = [](int) { throw std::runtime_error("first"); };
    EXPECT_THROW(UpdateService::AddJob(a, [&](int) { called = true; }), std::runtime_error);
    EXPECT_FALSE(UpdateService::ContainsJob(a->JobId()));
    EXPECT_FALSE(called);
}

TEST_F(UpdateServiceTest, AJobItsOwnCompletionAddsAgainSurvives) {
    struct Budget final : IJob {
        int left = 2;
        bool MoveNext() override { return --left > 0; }
    };
    auto b = std::make_shared<Budget>();
    int done = 0;
    // The callback passes itself on by reference, so it must outlive the job. It adds the job
    // again after the first completion and stops the chain at the second.
    std::function<void(int)> readd = [&](int) {
        if (++done > 1) return;
        b->left = 3;
        UpdateService::AddJob(b, readd);
    };
    UpdateService::AddJob(b, readd);
    // The finished entry has to be dropped before the callback runs; dropped afterwards, it would
    // take the newly added job with it.
    Step();  // finishes; the callback adds it again
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(UpdateService::ContainsJob(b->JobId()));
    // Refilled to 3, the job used one step inside the second AddJob, so two frames finish it.
    Step(2);
    EXPECT_EQ(done, 2);
    EXPECT_FALSE(UpdateService::ContainsJob(b->JobId()));
}

// Capacity starts at 4 and doubles until the count fits, so 5 gives 8 and 9 gives 16. Above
// 1073741824 the next power of two no longer fits a 32-bit int, and the result is capped at
// ArrayLimit.
TEST_F(UpdateServiceTest, SnapshotGrowsInPowersOfTwoAndNeverShrinks) {
    struct Case {
        int count;
        int capacity;
    } cases[] = {{0, 4}, {3, 4}, {4, 4}, {5, 8}, {8, 8}, {9, 16}, {1073741824, 1073741824},
                 {1073741825, UpdateService::ArrayLimit}, {2147483591, 2147483591}, {2147483647, 2147483591}};
    for (const auto& c : cases) EXPECT_EQ(UpdateService::GetOptimalCapacity(c.count), c.capacity) << c.count;

    std::vector<JobPtr> jobs;
    for (int i = 0; i < 9; ++i) jobs.push_back(std::make_shared<CountJob>("j", 1000, nullptr));
    for (int i = 0; i < 5; ++i) UpdateService::AddJob(jobs[i]);
    Step();
    EXPECT_EQ(UpdateService::SnapshotLength(), 8);
    for (int i = 5; i < 9; ++i) UpdateService::AddJob(jobs[i]);
    Step();
    EXPECT_EQ(UpdateService::SnapshotLength(), 16);
    for (int i = 0; i < 8; ++i) UpdateService::RemoveJob(jobs[i]->JobId());
    Step();
    // One job is left, but the snapshot keeps its 16 slots, so a changing number of jobs doesn't
    // cause repeated allocation.
    EXPECT_EQ(UpdateService::SnapshotLength(), 16);
}

TEST_F(UpdateServiceTest, ASecondRunnerRemovesItselfAndALostRunnerIsMadeAgain) {
    auto a = std::make_shared<CountJob>("a", 1000, nullptr);
    UpdateService::AddJob(a);
    UpdateService* first = UpdateService::instance();
    engine::Object& other = Make("Other");
    // Two live runners would step each job twice per frame, so the newcomer gives way and the
    // first stays the instance.
    other.AddComponent<UpdateService>();
    Step();
    EXPECT_EQ(UpdateService::instance(), first);
    EXPECT_EQ(other.GetComponent<UpdateService>(), nullptr);
    EXPECT_EQ(a->stepped, 2);  // stepped once per frame, not twice

    world().Destroy(first->object());
    Step();
    EXPECT_EQ(UpdateService::instance(), nullptr);
    Step();
    EXPECT_EQ(a->stepped, 3);  // the frame of the destruction still ran it; then it waits
    // The job survives because the list isn't stored in the runner; it pauses until a new runner
    // exists and then goes on from step 3.
    EXPECT_TRUE(UpdateService::ContainsJob(a->JobId()));
    UpdateService::EnsureRunner();
    ASSERT_NE(UpdateService::instance(), nullptr);
    Step();
    EXPECT_EQ(a->stepped, 4);
}

}  // namespace
