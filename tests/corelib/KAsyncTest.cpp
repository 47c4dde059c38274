/*
 * Checks the queue of delayed, repeated and conditional callbacks, which advances by one pass for
 * each stepped frame. A request is filed under a key, and a second request under that key changes
 * or is refused by the first instead of standing beside it. Kill marks a record that a later pass
 * sweeps from the queue, which is why some tests step once more before they reuse a key or measure
 * the queue. Callbacks record the pass number they ran in, so timing is compared in passes and not
 * in seconds.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "CorelibFixture.h"
#include "corelib/system/KAsync.h"

namespace {

using corelib_test::CorelibWorld;
using Action = KAsync::Action;
using Check = KAsync::Check;
using Frames = std::vector<int>;
using Strings = std::vector<std::string>;

class KAsyncTest : public CorelibWorld {
protected:
    // Records the pass in which it runs.
    Action At(Frames& out) {
        // The list is held by reference and must outlive the request. The recorded number is the
        // running pass count, so tests subtract their own starting pass.
        return Action([&out] { out.push_back(KAsync::frame()); });
    }
    int Overwrites() { return log().Count(engine::LogType::Warning, "Overwrite: "); }
};

TEST_F(KAsyncTest, TimingTable) {
    struct Case {
        const char* name;
        std::function<void(Frames& ran, int& checks)> request;
        Frames expected;  // passes (counted from the request) in which the callback runs, over 9
    };
    // A delay of n runs in pass n + 1, and an interval of n leaves n passes idle between runs.
    // Delay 1 with interval 2 thus gives 2, then 2 + 3 = 5, then 8. A wait with interval 1 checks
    // in passes 1 and 3 and calls back in the pass whose check succeeds.
    const std::vector<Case> cases = {
        {"delay 0 runs next pass", [&](Frames& r, int&) { KAsync::DelayCall(At(r), 0, "case"); }, {1}},
        {"delay 2 runs in pass 3", [&](Frames& r, int&) { KAsync::DelayCall(At(r), 2, "case"); }, {3}},
        {"interval 2 after delay 1", [&](Frames& r, int&) { KAsync::SetInterval(At(r), 1, 2, "case"); }, {2, 5, 8}},
        {"interval 0 runs every pass", [&](Frames& r, int&) { KAsync::SetInterval(At(r), 0, 0, "case"); },
         {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"wait, interval 0, true on 3rd check",
         [&](Frames& r, int& checks) { KAsync::WaitUntil(Check([&checks] { return ++checks == 3; }), At(r), 0, "case"); },
         {3}},
        {"wait, interval 1, true on 2nd check",
         [&](Frames& r, int& checks) { KAsync::WaitUntil(Check([&checks] { return ++checks == 2; }), At(r), 1, "case"); },
         {3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Frames ran;
        int checks = 0;
        const int start = KAsync::frame();
        c.request(ran, checks);
        Step(9);
        for (int& f : ran) f -= start;
        EXPECT_EQ(ran, c.expected);
        // The cases share one key, so the record is killed and swept before the next request;
        // otherwise that request would count as an overwrite.
        KAsync::Kill("case");
        Step();  // sweeps it
    }
    EXPECT_EQ(Overwrites(), 0);
}

TEST_F(KAsyncTest, RequestsUnderOneKeyFold) {
    Frames ran;
    // One delegate is reused because a request without a key is recognised by its callback: the
    // three requests become one record, and the second and third each log an overwrite.
    Action f = At(ran);
    KAsync::DelayCall(f);
    KAsync::DelayCall(f);
    KAsync::DelayCall(f);
    Step(3);
    EXPECT_EQ(ran, (Frames{1}));
    EXPECT_EQ(Overwrites(), 2);

    log().Clear();
    Frames star;
    KAsync::DelayCall(At(star), 5, "star");
    KAsync::DelayCall(At(star), 1, "star");  // re-armed: the later delay holds
    Step(6);
    // A delay of 1 runs in pass 2 of the six stepped, which is four before the current one. Had
    // the delay of 5 been kept, it would have been pass 6.
    EXPECT_EQ(star, (Frames{KAsync::frame() - 4}));
    EXPECT_EQ(Warnings(), (Strings{"Overwrite: star"}));
}

TEST_F(KAsyncTest, CallbackReArmingItselfRunsEveryPass) {
    int runs = 0;
    // Declared before it is assigned, because the lambda refers to the variable that will hold it.
    // Each re-arming finds the record still filed and so logs an overwrite, giving four for four
    // runs.
    Action self;
    self = Action([&] {
        ++runs;
        KAsync::DelayCall(self);
    });
    KAsync::DelayCall(self);
    Step(4);
    EXPECT_EQ(runs, 4);
    EXPECT_EQ(Overwrites(), 4);
}

TEST_F(KAsyncTest, WaitUntilCannotBeOverwritten) {
    int done = 0;
    Check never([] { return false; });
    // The two waits without a key share a check but not an action, and still clash.
    KAsync::WaitUntil(never, Action([&] { ++done; }));
    KAsync::WaitUntil(never, Action([&] { ++done; }));
    KAsync::WaitUntil(Check([] { return true; }), Action([&] { ++done; }), 1, "k");
    KAsync::WaitUntil(Check([] { return true; }), Action([&] { ++done; }), 1, "k");
    Step(2);
    // Of the two waits under "k" only the first is kept, so its success counts once.
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Warnings(), (Strings{"WaitUntil can not be overwritten!", "WaitUntil can not be overwritten!"}));
}

TEST_F(KAsyncTest, KillCases) {
    // A pending call never runs.
    Frames pending;
    KAsync::DelayCall(At(pending), 1, "pending");
    KAsync::Kill("pending");
    KAsync::Kill("never filed");

    // A record killed by a callback earlier in the same pass still runs in that pass, and only then.
    Frames victim;
    KAsync::DelayCall(Action([] { KAsync::Kill("victim"); }));
    KAsync::DelayCall(At(victim), 0, "victim");
    // One that is not due yet in that pass never runs.
    Frames later;
    KAsync::DelayCall(Action([] { KAsync::Kill("later"); }));
    KAsync::DelayCall(At(later), 1, "later");
    // Victim and later differ only in being due: victim falls in the coming pass, the one in which
    // it is killed, and later falls one pass after it.
    const int first = KAsync::frame() + 1;

    // An interval killed from its own callback stops for good.
    int ticks = 0;
    KAsync::SetInterval(Action([&] {
                            ++ticks;
                            KAsync::Kill("tick");
                        }),
                        0, 0, "tick");
    Step(4);
    EXPECT_TRUE(pending.empty());
    EXPECT_EQ(victim, Frames{first});
    EXPECT_TRUE(later.empty());
    EXPECT_EQ(ticks, 1);
}

TEST_F(KAsyncTest, SweepSparesAKeyGivenToANewRecord) {
    Frames oldRan, newRan;
    KAsync::DelayCall(At(oldRan), 5, "k");
    KAsync::Kill("k");
    KAsync::DelayCall(At(newRan), 3, "k");  // a new record under the same key
    Step();                                 // sweeps the old record
    // If the sweep had removed the key along with the old record, this Kill would find nothing and
    // the new callback would run within the next five passes.
    KAsync::Kill("k");                      // still finds the new one
    Step(5);
    EXPECT_TRUE(oldRan.empty());
    EXPECT_TRUE(newRan.empty());
}

TEST_F(KAsyncTest, CompactionThreshold) {
    struct Case {
        int done, pending;
        std::size_t lengthAfter;
    };
    // Twenty records with ten finished are compacted to ten, while sixteen with eight finished
    // stay at sixteen: the same share is done, but the shorter queue is left alone.
    for (const Case c : {Case{10, 10, 10}, Case{8, 8, 16}}) {
        SCOPED_TRACE(std::to_string(c.done) + " run of " + std::to_string(c.done + c.pending));
        engine::Statics::ResetAll();
        // A new delegate for each request keeps the requests from folding into one record.
        for (int i = 0; i < c.done + c.pending; ++i) KAsync::DelayCall(Action([] {}), i < c.done ? 0 : 5);
        KAsync::ProcessQueue();  // the first half runs
        KAsync::ProcessQueue();  // and is swept
        EXPECT_EQ(KAsync::QueueLength(), c.lengthAfter);
    }
}

TEST_F(KAsyncTest, ThrowingCallbackIsLoggedAndThePassGoesOn) {
    Frames after;
    // Filed first, so that the callback after it runs only if the pass survives the exception.
    KAsync::DelayCall(Action([] { throw std::runtime_error("boom"); }));
    KAsync::DelayCall(At(after));
    Step(2);
    EXPECT_EQ(after.size(), 1u);
    EXPECT_EQ(Warnings(), (Strings{"Exception: boom"}));
}

TEST_F(KAsyncTest, CallbackOfDestroyedTargetNeverRuns) {
    auto& l = Make("L").AddComponent<corelib_test::Listener>();
    KAsync::DelayCall(Action::Bind(&l, &corelib_test::Listener::Hit), 2);
    KAsync::SetInterval(Action::Bind(&l, &corelib_test::Listener::Hit), 1, 0, "interval");
    world().Destroy(l.object());
    Step(4);
    // The shared total is read because the listener, with its own counter, is gone by now.
    EXPECT_EQ(corelib_test::Listener::totalHits, 0);
    EXPECT_TRUE(Warnings().empty());
}

}  // namespace
