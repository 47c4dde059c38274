/*
 * Checks easing curves, tweens, sequences and calls delayed by name against values worked out by
 * hand. The tests start a tween, advance the world by fixed frames and compare the driven value,
 * the callback counts and what is still active. Callbacks capture test locals by reference, so the
 * table-driven tests kill leftover tweens before a case's locals go out of scope. Handles are used
 * where a tween may already have ended.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Invoker.h"
#include "engine/tween/Tweening.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/testing/WorldFixture.h"

namespace {

using engine::Ease;
using engine::Easing;
using engine::Tweening;

constexpr double kDt = 0.125;  // exact in binary, so sums of frames are exact

class TweenTest : public engine::testing::World {
protected:
    // Advances by a duration, not to an absolute time: two calls of 0.5 run eight frames. The
    // added half rounds to the nearest frame, so times should be multiples of 0.125 to be met
    // exactly.
    void StepTo(double seconds) { Step(static_cast<int>(seconds / kDt + 0.5), kDt); }
};

TEST(EasingTest, ChosenTimesAndEndpoints) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // The values follow from the curve formulas: InOutQuad at 0.25 is 2 x 0.0625 = 0.125, InExpo
    // at 0.5 is 2^-5 = 0.03125, and OutCirc at 0.5 is the root of 1 - 0.25. Back curves leave the
    // range 0 to 1 by design. Unset has to match OutQuad.
    const Case cases[] = {
        {Ease::Linear, 0.5f, 0.5f},       {Ease::InQuad, 0.5f, 0.25f},    {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::Unset, 0.5f, 0.75f},       {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},    {Ease::OutCubic, 0.5f, 0.875f}, {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::OutBack, 0.5f, 1.0876975f}, {Ease::InBack, 0.5f, -0.0876975f}, {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InExpo, 0.5f, 0.03125f},   {Ease::OutCirc, 0.5f, 0.8660254f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.ease) + " at " + std::to_string(c.t));
        EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.expected, 1e-5f);
    }
    // Walks the enum by number, so it relies on the values from Unset to InOutBounce being
    // contiguous. Each curve must start at 0 and end at 1, or a tween would jump at its ends.
    for (int e = static_cast<int>(Ease::Unset); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        SCOPED_TRACE(engine::EnumName(static_cast<Ease>(e)));
        EXPECT_NEAR(Easing::Evaluate(static_cast<Ease>(e), 0.f), 0.f, 1e-5f);
        EXPECT_NEAR(Easing::Evaluate(static_cast<Ease>(e), 1.f), 1.f, 1e-5f);
    }
    // The overshoot argument is the Back ease's own (out-back with amplitude 1 of a press animation).
    EXPECT_GT(Easing::Evaluate(Ease::OutBack, 0.7f, 1.f), 1.f);
    // With the usual back formula, overshoot 1 gives 1 - 2 x 0.027 + 0.09 = 1.036 at 0.7, while
    // the default gives about 1.08.
    EXPECT_LT(Easing::Evaluate(Ease::OutBack, 0.7f, 1.f), Easing::Evaluate(Ease::OutBack, 0.7f));
}

// Each case runs a tween from 0 to 10 over one second. With a delay of 0.5, time 0.75 is 0.25 s
// into the run, so 2.5. At 1.5 a yoyo is halfway back at 5, while an incremental loop has added a
// whole pass: 10 + 5 = 15. Three restarting loops stand halfway through the last one at 2.5.
TEST_F(TweenTest, TimingsDelaysAndLoops) {
    struct Case {
        const char* name;
        std::function<void(engine::ValueTween<float>&)> setup;
        double at;
        float expected;
        bool complete;
    };
    const std::vector<Case> cases = {
        {"linear halfway", [](auto&) {}, 0.5, 5.f, false},
        {"linear at the end", [](auto&) {}, 1.0, 10.f, true},
        {"default ease is out-quad", [](auto& t) { t.SetEase(Ease::Unset); }, 0.5, 7.5f, false},
        {"waits its delay", [](auto& t) { t.SetDelay(0.5f); }, 0.375, -1.f, false},
        {"runs after its delay", [](auto& t) { t.SetDelay(0.5f); }, 0.75, 2.5f, false},
        {"yoyo second loop runs back", [](auto& t) { t.SetLoops(2, engine::LoopType::Yoyo); }, 1.5, 5.f, false},
        {"yoyo ends at the start", [](auto& t) { t.SetLoops(2, engine::LoopType::Yoyo); }, 2.0, 0.f, true},
        {"restart loops", [](auto& t) { t.SetLoops(3); }, 2.5, 5.f, false},
        {"incremental loops add up", [](auto& t) { t.SetLoops(2, engine::LoopType::Incremental); }, 1.5, 15.f, false},
        {"endless loops never complete", [](auto& t) { t.SetLoops(-1); }, 5.5, 5.f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The value -1 marks "never written": the delay case expects it untouched, while the
        // getter reports 0 for it so the tween still sees a sensible start.
        float value = -1.f;
        int completes = 0;
        auto& t = Tweening::To([&] { return value < 0.f ? 0.f : value; }, [&](const float& v) { value = v; }, 10.f, 1.f);
        t.From(0.f).SetEase(Ease::Linear).OnComplete([&] { ++completes; });
        // Runs after the shared settings, so a case can override them, as the default-ease case
        // does with Linear.
        c.setup(t);
        // Taken while the tween is alive, since completion kills it; afterwards the handle can
        // still be asked, where the reference t should no longer be used.
        engine::TweenHandle h(t);
        StepTo(c.at);
        EXPECT_NEAR(value, c.expected, 1e-3f);
        EXPECT_EQ(completes, c.complete ? 1 : 0);
        EXPECT_EQ(h.IsActive(), !c.complete) << "a completed tween is killed";
        // The tween's lambdas refer to value and completes of this pass. The endless and
        // unfinished cases would go on writing to them after they are gone.
        Tweening::KillAll();
        Step(1, kDt);
    }
}

// Both scales run linearly from 1 to 3 in one second, so a is at 2 after 0.5 s and b at 1 + 2 x
// 0.75 = 2.5 after 0.75 s. The transform serves as the key by which tweens are found, and the
// returned number tells how many were affected.
TEST_F(TweenTest, KillCompleteAndRewindByTarget) {
    engine::Object& a = Make("A");
    engine::Object& b = Make("B");
    int completes = 0;
    Tweening::Scale(a.transform(), 3.f, 1.f).SetEase(Ease::Linear).OnComplete([&] { ++completes; });
    Tweening::Scale(b.transform(), 3.f, 1.f).SetEase(Ease::Linear);
    StepTo(0.5);
    EXPECT_NEAR(a.transform().localScale().x, 2.f, 1e-4f);

    EXPECT_EQ(Tweening::Rewind(a.transform()), 1);
    EXPECT_NEAR(a.transform().localScale().x, 1.f, 1e-4f) << "rewind restores the start value";
    StepTo(0.25);
    EXPECT_NEAR(a.transform().localScale().x, 1.f, 1e-4f) << "a rewound tween stays paused";
    EXPECT_NEAR(b.transform().localScale().x, 2.5f, 1e-4f) << "other targets are untouched";

    EXPECT_EQ(Tweening::Complete(a.transform()), 1);
    EXPECT_NEAR(a.transform().localScale().x, 3.f, 1e-4f);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(Tweening::Complete(a.transform()), 0) << "completing killed it";

    EXPECT_EQ(Tweening::Kill(b.transform()), 1);
    StepTo(0.5);
    EXPECT_NEAR(b.transform().localScale().x, 2.5f, 1e-4f) << "kill leaves the value where it was";
    EXPECT_EQ(Tweening::ActiveCount(), 0);

    // Kill with completion, and by id.
    Tweening::Scale(a.transform(), 5.f, 1.f).SetId("grow");
    // With the second argument true the tween jumps to its end value before it is removed, so the
    // scale is 5 without a single frame having run.
    EXPECT_EQ(Tweening::Kill("grow", true), 1);
    EXPECT_NEAR(a.transform().localScale().x, 5.f, 1e-4f);
}

TEST_F(TweenTest, CompletingFromItsOwnCallbackCompletesOnce) {
    // Each callback asks again on every call and never stops itself: only the guard ends it.
    enum class Ask { Complete, KillComplete };
    enum class From { Update, Start, StepComplete };
    struct Case {
        const char* name;
        Ask ask;
        From from;
        bool autoKill;
        bool endless;
        int frames;
        int updates;  // one per frame, and one for the jump to the end
        bool activeAfter;
    };
    // A request made inside an update costs one more update for the jump, hence 2 after one frame.
    // The auto-kill column separates the two requests: Complete leaves a tween without auto-kill
    // active, while Kill(true) removes it either way. Finite cases have two restarting loops, so
    // the end value is 10 in all of them.
    const Case cases[] = {
        {"Complete from update", Ask::Complete, From::Update, true, false, 1, 2, false},
        {"Complete from update, no auto-kill", Ask::Complete, From::Update, false, false, 1, 2, true},
        {"Kill(true) from update", Ask::KillComplete, From::Update, true, false, 1, 2, false},
        {"Kill(true) from update, no auto-kill", Ask::KillComplete, From::Update, false, false, 1, 2, false},
        {"Complete from start", Ask::Complete, From::Start, true, false, 1, 1, false},
        // The first loop ends on frame 8: seven frames of updates, then the jump to the end.
        {"Kill(true) from the first loop's end", Ask::KillComplete, From::StepComplete, false, false, 9, 8, false},
        // The start callback completes it: the frame that started it does not move it back.
        {"Complete from start of an endless tween", Ask::Complete, From::Start, false, true, 1, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        float value = 0.f;
        int updates = 0, completes = 0, kills = 0, asks = 0;
        auto& t = Tweening::Float(0.f, 10.f, 1.f, [&](float v) { value = v; });
        engine::TweenHandle h(t);
        t.SetEase(Ease::Linear).SetAutoKill(c.autoKill).SetLoops(c.endless ? -1 : 2);
        // Built before the callbacks are attached, as they store copies of it. The copies still
        // refer to the tween and to this pass's counters, so they must not run after the pass
        // ends.
        auto ask = [&, &tw = t] {
            if (++asks > 50) return;  // without the guard the test ends here instead of in a crash
            if (c.ask == Ask::Complete) tw.Complete(); else tw.Kill(true);
        };
        t.OnUpdate([&, ask] { ++updates; if (c.from == From::Update) ask(); })
            .OnStart([&, ask] { if (c.from == From::Start) ask(); })
            .OnStepComplete([&, ask] { if (c.from == From::StepComplete) ask(); })
            .OnComplete([&] { ++completes; })
            .OnKill([&] { ++kills; });
        Step(c.frames, kDt);
        EXPECT_LT(asks, 50) << "the callback asked again without end";
        EXPECT_EQ(completes, 1);
        EXPECT_EQ(updates, c.updates);
        EXPECT_NEAR(value, 10.f, 1e-4f) << "it ends at its end value";
        EXPECT_EQ(h.IsActive(), c.activeAfter);
        // A tween still active after completing has not been killed, so its OnKill must not have
        // fired yet.
        EXPECT_EQ(kills, c.activeAfter ? 0 : 1);
        Step(2, kDt);
        EXPECT_EQ(completes, 1) << "nothing more once complete";
        // Cases without auto-kill leave a completed but living tween, whose callbacks hold
        // references to locals of this pass.
        Tweening::KillAll();
    }
}

// Losing the target is a third way to end, apart from completing and being killed: neither further
// updates nor OnKill follow. Destroy does not cut off the frame under way, which is why three
// updates are expected and not two.
TEST_F(TweenTest, DestroyedTargetEndsTheTweenSafely) {
    engine::Object& a = Make("A");
    int updates = 0, kills = 0;
    auto& t = Tweening::LocalMove(a.transform(), {10, 0, 0}, 1.f).OnUpdate([&] { ++updates; }).OnKill([&] { ++kills; });
    engine::TweenHandle h(t);
    Step(2, kDt);
    world().Destroy(a);
    Step(3, kDt);
    EXPECT_FALSE(h.IsActive());
    EXPECT_EQ(updates, 3) << "no update once the target is gone (two frames, and the frame of Destroy)";
    EXPECT_EQ(kills, 0) << "a lost target ends the tween quietly";
    // The handle has outlived its tween, so these calls must find nothing to act on and return
    // without harm.
    h.Kill(true);
    h.Rewind();
    EXPECT_EQ(Tweening::KillAll(), 0) << "nothing is left running for the lost target";
}

// The timeline: scale 1 to 2 over 0 to 0.25, then scale 2 to 0 beside a move of y from 0 to 1 over
// 0.25 to 0.5, with callbacks at 0.125 and at 0.5. The checks fall at 0.125, 0.375 and 0.5. At
// 0.375 both second-half tweens are halfway, giving scale 1 and y 0.5.
TEST_F(TweenTest, SequenceWithCallbacksRunsInOrder) {
    engine::Object& a = Make("A");
    engine::Transform& t = a.transform();
    std::vector<std::string> log;
    auto& seq = Tweening::MakeSequence();
    seq.Append(Tweening::Scale(t, 2.f, 0.25f).SetEase(Ease::Linear).OnComplete([&] { log.push_back("grown"); }))
        .Append(Tweening::Scale(t, 0.f, 0.25f).SetEase(Ease::Linear))
        .Join(Tweening::LocalMove(t, {0, 1, 0}, 0.25f).SetEase(Ease::Linear))
        .InsertCallback(0.125f, [&] { log.push_back("at 0.125"); })
        .AppendCallback([&] {
            log.push_back("end");
            a.SetActive(false);
            // The second scale ends at 0 at this same moment. The scale of 1 checked at the end
            // shows that the sequence writes its tweens before this callback and does not touch
            // them again afterwards.
            t.SetLocalScale(glm::vec3(1.f));
        });
    seq.OnComplete([&] { log.push_back("complete"); });
    EXPECT_EQ(Tweening::ActiveCount(), 1) << "placed tweens belong to the sequence";
    EXPECT_NEAR(seq.Duration(), 0.5f, 1e-6f);
    StepTo(0.125);
    EXPECT_NEAR(t.localScale().x, 1.5f, 1e-4f);
    EXPECT_EQ(t.localPosition().y, 0.f) << "the joined move waits for the tween it joined";
    StepTo(0.25);
    EXPECT_NEAR(t.localScale().x, 1.f, 1e-4f) << "the second scale starts from 2 when the timeline reaches it";
    EXPECT_NEAR(t.localPosition().y, 0.5f, 1e-4f) << "the joined move runs beside it";
    StepTo(0.125);
    EXPECT_EQ(log, (std::vector<std::string>{"at 0.125", "grown", "end", "complete"}));
    EXPECT_FALSE(a.activeSelf());
    EXPECT_EQ(t.localScale(), glm::vec3(1.f));
    EXPECT_EQ(Tweening::ActiveCount(), 0);
}

// SetUpdate(true) puts a tween on unscaled time, so it reaches 0.5 while the plain one stands at
// 0. Once the scale is back at 1, the plain tween needs its own 0.5 s to get there: paused time is
// not made up.
TEST_F(TweenTest, TimeScaleZeroStopsScaledTweensOnly) {
    engine::Time::SetTimeScale(0.f);
    float scaled = 0.f, real = 0.f;
    bool called = false;
    Tweening::Float(0.f, 1.f, 1.f, [&](float v) { scaled = v; }).SetEase(Ease::Linear);
    Tweening::Float(0.f, 1.f, 1.f, [&](float v) { real = v; }).SetEase(Ease::Linear).SetUpdate(true);
    Tweening::DelayedCall(0.3f, [&] { called = true; });
    StepTo(0.5);
    EXPECT_EQ(scaled, 0.f);
    EXPECT_NEAR(real, 0.5f, 1e-3f);
    EXPECT_TRUE(called) << "delayed calls count real time by default";
    engine::Time::SetTimeScale(1.f);
    StepTo(0.5);
    EXPECT_NEAR(scaled, 0.5f, 1e-3f);
}

TEST_F(TweenTest, PunchReturnsToStartAndJumpLands) {
    engine::Object& a = Make("A");
    a.transform().SetLocalScale(glm::vec3(2.f));
    Tweening::PunchScale(a.transform(), {0, 1, 0}, 0.3f, 2, 5.f).SetEase(Ease::Linear);
    // A quarter of the 0.3 s has passed, so the offset is the punch of 1 times (1 - 0.25), on top
    // of the start of 2. The x axis has no punch and stays at exactly 2.
    Step(1, 0.075);
    EXPECT_NEAR(a.transform().localScale().y, 2.f + 1.f * 0.75f, 1e-4f) << "a quarter in: out by punch x (1 - t)";
    EXPECT_EQ(a.transform().localScale().x, 2.f);
    Step(3, 0.075);
    // Four frames of 0.075 add up to 0.3 only within rounding, so one more frame makes sure the
    // end has been passed.
    Step(1, 0.125);
    EXPECT_EQ(a.transform().localScale(), glm::vec3(2.f)) << "ends exactly on the start";

    engine::Object& b = Make("B");
    // Halfway through the second, x is half of 4 and y is at the jump's height of 2; the landing
    // is compared exactly, so no remainder of the arc may be left in y.
    Tweening::Jump(b.transform(), {4, 0, 0}, 2.f, 1, 1.f).SetEase(Ease::Linear);
    StepTo(0.5);
    EXPECT_NEAR(b.transform().position().x, 2.f, 1e-3f);
    EXPECT_NEAR(b.transform().position().y, 2.f, 1e-3f) << "the apex of a single jump is its power";
    StepTo(0.5);
    EXPECT_EQ(b.transform().position(), glm::vec3(4, 0, 0));
}

class Invoked : public engine::Behaviour {
    ENGINE_TYPE(Invoked, engine::Behaviour, "tests.Invoked")
public:
    // Reflecting the method is what makes it callable by its name; a name absent here, such as
    // "Missing", makes Invoke return false and log a warning.
    static void Reflect(engine::TypeBuilder<Invoked>& t) { t.Method("ReturnToPool", &Invoked::ReturnToPool); }
    void ReturnToPool() { ++calls; }
    int calls = 0;
};

TEST_F(TweenTest, NamedDelayedCalls) {
    engine::TypeRegistry::Register<Invoked>();
    engine::Object& a = Make("A");
    auto& host = a.AddComponent<Invoked>();
    EXPECT_TRUE(engine::Invoker::Invoke(host, "ReturnToPool", 0.5f));
    EXPECT_FALSE(engine::Invoker::Invoke(host, "Missing", 0.5f));
    EXPECT_EQ(log().Count(engine::LogType::Warning, "no method 'Missing'"), 1);
    host.SetEnabled(false);
    // Three frames of 0.125, one short of the 0.5 s delay; the next StepTo adds the fourth, on
    // which the call is due.
    StepTo(0.375);
    EXPECT_EQ(host.calls, 0);
    EXPECT_TRUE(engine::Invoker::IsInvoking(host, "ReturnToPool"));
    StepTo(0.125);
    EXPECT_EQ(host.calls, 1) << "runs on time, also while the behaviour is disabled";
    // The 0.2 s delay ends well within the 0.5 s stepped below, so an unchanged count shows that
    // the cancel worked and not that the call was still waiting.
    engine::Invoker::Invoke(host, "ReturnToPool", 0.2f);
    engine::Invoker::CancelInvoke(host, "ReturnToPool");
    StepTo(0.5);
    EXPECT_EQ(host.calls, 1);
    engine::Invoker::Invoke(host, "ReturnToPool", 0.2f);
    // The pending call now has no host. host refers to a component of the destroyed object, so
    // from here the test reads the log and no longer the counter.
    world().Destroy(a);
    StepTo(0.5);  // dropped quietly with its host
    EXPECT_EQ(log().Count(engine::LogType::Error), 0);
}

}  // namespace
