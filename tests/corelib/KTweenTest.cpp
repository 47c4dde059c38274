/*
 * Checks value tweens that are queued by a call and advanced by world steps: reported values,
 * start and completion callbacks, killing, errors and clean-up of the queue. A tween reports
 * nothing until the next step, so tests set delay and callbacks on the returned record first. Its
 * first active frame reports the start value and later ones move towards the end. Recorded values
 * live in local vectors held by reference, so a tween must be finished or killed before its vector
 * goes away.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "CorelibFixture.h"
#include "corelib/system/KTween.h"
#include "engine/core/Time.h"

namespace {

using corelib_test::CorelibWorld;
using nx::corelib::KTween;
using Floats = std::vector<float>;
using Strings = std::vector<std::string>;

class KTweenTest : public CorelibWorld {
protected:
    // An update callback that records its values, and a trace of the other callbacks.
    KTween::OnValue Recorder(Floats& out) {
        // The callback keeps a reference to the vector, which therefore has to stay in place for
        // as long as the tween can run.
        return KTween::OnValue([&out](float v) { out.push_back(v); });
    }
    Strings trace;
};

TEST_F(KTweenTest, ARunReportsFromEveryFrameAndEndsOnTo) {
    Floats values;
    KTween::Info* info = KTween::Update(Recorder(values), 1.f, 0.f, 10.f);
    info->onStart = KTween::Action([this] { trace.push_back("start"); });
    info->onComplete = KTween::Action([this] { trace.push_back("complete"); });
    // One frame reports the start value and 64 more cover the second, so index 32 is exactly
    // halfway, at 5.
    Step(65, 1.0 / 64);
    ASSERT_EQ(values.size(), 65u);
    EXPECT_FLOAT_EQ(values[0], 0.f) << "the start frame reports from";
    EXPECT_FLOAT_EQ(values[1], 10.f / 64.f);
    EXPECT_FLOAT_EQ(values[32], 5.f);
    EXPECT_FLOAT_EQ(values[64], 10.f);
    EXPECT_EQ(trace, (Strings{"start", "complete"}));
    // The status is read before further steps, because an ended record is later removed from the
    // queue.
    EXPECT_EQ(info->status, KTween::Status::Die);
    Step(5);
    EXPECT_EQ(values.size(), 65u) << "nothing after the end";
}

TEST_F(KTweenTest, TimingTable) {
    struct Case {
        const char* name;
        float duration, delay;
        double frameTime;
        int frames;
        Floats expected;
    };
    const std::vector<Case> cases = {
        {"duration 0: from, then to", 0.f, 0.f, 0.1, 4, {0.f, 1.f}},
        {"a long frame counts 0.05 s", 0.2f, 0.f, 0.5, 6, {0.f, 0.25f, 0.5f, 0.75f, 1.f}},
        {"a delay of 0.1 s at 0.05 s frames", 0.1f, 0.1f, 0.05, 6, {0.f, 0.5f, 1.f}},
        {"a frame time of 0 starts nothing", 0.1f, 0.f, 0.0, 5, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Floats values;
        KTween::Info* info = KTween::Update(Recorder(values), c.duration, 0.f, 1.f);
        info->delay = c.delay;
        const KTween::Key key = info->id;  // the record itself goes once it has ended
        // A frame time of zero is produced by stopping scaled time while the world still steps by
        // 0.05 s.
        if (c.frameTime == 0.0) engine::Time::SetTimeScale(0.f);
        Step(c.frames, c.frameTime == 0.0 ? 0.05 : c.frameTime);
        engine::Time::SetTimeScale(1.f);
        // In the long-frame row 0.05 of 0.2 s is a quarter per frame, so the start and four moves
        // give five values and the sixth frame adds none.
        EXPECT_EQ(values.size(), c.expected.size());
        if (values.size() != c.expected.size()) {
            // Skips the value comparison, which would index past the shorter list, and ends the
            // tween so that it cannot write to this round's vector later.
            KTween::Kill(key);
            continue;
        }
        for (std::size_t i = 0; i < values.size(); ++i) EXPECT_NEAR(values[i], c.expected[i], 1e-5f) << i;
        if (c.delay == 0.f && c.frameTime != 0.0) {
            const std::size_t n = values.size();
            Step(3, c.frameTime);
            EXPECT_EQ(values.size(), n) << "completed";
        }
        KTween::Kill(key);
    }
}

TEST_F(KTweenTest, AKilledTweenNeverCallsBackAgainAlsoWhenKilledFromItsOwnUpdate) {
    Floats values;
    KTween::OnValue f = Recorder(values);
    KTween::Info* info = KTween::Update(f, 1.f, 0.f, 1.f);
    info->onComplete = KTween::Action([this] { trace.push_back("complete"); });
    Step(10);
    // The callback itself serves as the key, so the caller can kill the tween without keeping its
    // record.
    KTween::Kill(KTween::Key(f));
    const std::size_t n = values.size();
    // Far more steps than the one-second tween had left, so a missed kill would show up as more
    // values or a completion.
    Step(70);
    EXPECT_EQ(values.size(), n);
    EXPECT_TRUE(trace.empty());

    // Killed by its own update in the frame it would have completed.
    Floats last;
    // Declared first and assigned afterwards, because the lambda refers to this variable to build
    // its own key.
    KTween::OnValue self;
    self = KTween::OnValue([&](float v) {
        last.push_back(v);
        if (v >= 1.f) KTween::Kill(KTween::Key(self));
    });
    KTween::Info* own = KTween::Update(self, 0.1f, 0.f, 1.f);
    own->onComplete = KTween::Action([this] { trace.push_back("complete"); });
    Step(20);
    // The final value was still delivered; the kill from inside that call stops only the
    // completion.
    EXPECT_FLOAT_EQ(last.back(), 1.f);
    EXPECT_TRUE(trace.empty()) << "killed, so no completion";
}

TEST_F(KTweenTest, ARecordThatTookTheKeyIsLeftAloneWhenTheOldOneEnds) {
    Floats first, second;
    KTween::Info* a = KTween::Get("key");
    a->duration = 0.05f;
    a->to = 1.f;
    a->onComplete = KTween::Action([this] { trace.push_back("first complete"); });
    // At its last value the first record hands its key to a successor.
    a->onUpdate = KTween::OnValue([&](float v) {
        first.push_back(v);
        if (v < 1.f) return;
        // Killing frees the key at once, so the next Get makes a new record while the old one is
        // still inside its own update.
        KTween::Kill("key");
        KTween::Info* b = KTween::Get("key");
        b->duration = 1.f;
        b->onUpdate = Recorder(second);
    });
    Step(6);
    EXPECT_FLOAT_EQ(first.back(), 1.f);
    // Passing false asks for an existing record only, so a successor dropped by the old one's
    // clean-up would show as null.
    KTween::Info* b = KTween::Get("key", false);
    ASSERT_NE(b, nullptr) << "the successor keeps the key";
    EXPECT_NE(b, a);
    EXPECT_FALSE(second.empty()) << "and runs";
    EXPECT_TRUE(trace.empty()) << "the killed first record does not complete";
}

TEST_F(KTweenTest, AThrowingCallbackIsLoggedOnceAndTheOtherTweensRun) {
    Floats good;
    KTween::Update(KTween::OnValue([](float) { throw std::runtime_error("tween failed"); }), 1.f);
    KTween::Update(Recorder(good), 1.f);
    Step(10);
    // Ten steps give one warning, so the throwing tween is ended at its first failure instead of
    // being called again.
    EXPECT_EQ(log().Count(engine::LogType::Warning, "tween failed"), 1);
    EXPECT_EQ(good.size(), 10u);
}

TEST_F(KTweenTest, EmptySlotsAreCompactedOnceHalfTheQueue) {
    // Sized up front, since growing the vector would move the elements that the recorders refer
    // to.
    std::vector<Floats> values(4);
    for (auto& v : values) KTween::Update(Recorder(v), 0.f);
    EXPECT_EQ(KTween::QueueLength(), 4u);
    Step(3);  // start, complete, then swept
    EXPECT_EQ(KTween::QueueLength(), 0u);
}

}  // namespace
