/*
 * Runs tweens and loops in a simulated world whose frames are stepped by hand, then checks the
 * written value, the completion callback and the returned Token. The start call already writes
 * once, so a tween still running after n frames has made n + 1 writes. Begin times come from the
 * world's clock, so frames stepped before a start shift it. Manual tweens on plain numbers cover
 * timing, stopping and argument checks; the later tests cover the ready-made transform and colour
 * targets.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/render/Material.h"
#include "engine/core/MathUtil.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/WorldFixture.h"
#include "engine/ui/Image.h"
#include "sdk/foundation/tween/TweenOperations.h"
#include "sdk/foundation/tween/TweenUtil.h"
#include "sdk/foundation/update/UpdateService.h"

namespace {

namespace TU = Halvern::TweenUtil;
using TU::Params;
using TU::TimeType;
using TU::Token;

// A quarter second is exact in binary, so frame times add up without rounding and a one-second
// tween ends exactly on its fourth frame.
constexpr double kDt = 0.25;

class TweenTest : public engine::testing::World {
protected:
    void Frames(int n) { Step(n, kDt); }
    static Params P(double duration, bool yoyo = false) {
        // Params reads its begin time from the clock when constructed, so call P at the start of a
        // tween and don't keep the result for later frames.
        Params p(TimeType::Scale);
        p.secDuration = duration;
        p.isYoyo = yoyo;
        return p;
    }
};

void ExpectVec(const glm::vec3& actual, const glm::vec3& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4) << what;
}
// Compares the angle between the two and not their components, because a quaternion and its
// negation stand for the same rotation.
void ExpectSameRotation(const glm::quat& a, const glm::quat& b, const std::string& what) {
    EXPECT_LT(engine::Mathf::Angle(a, b), 0.05f) << what;
}

// ---- The routine, through manual tweens ----

TEST_F(TweenTest, ManualTweenWritesStartAtOnceThenRatiosThenTheExactEnd) {
    std::vector<float> writes;
    int doneId = 0;
    Params p = P(1.0);
    // Halving tells the two paths apart: 0.25 is written as 0.125 and 0.75 as 0.375, while an end
    // write sent through it would give 0.5 and not 1.
    p.timeModular = [](float r) { return r * 0.5f; };  // the end write must not go through it
    auto* sink = &writes;
    const Token t = TU::TweenManual<std::vector<float>*>(
        sink, p, [](std::vector<float>* w, float r) { w->push_back(r); }, [&](int id) { doneId = id; });
    ASSERT_EQ(writes, std::vector<float>{0.f});
    EXPECT_TRUE(t.IsValid());
    EXPECT_EQ(t.TypeTime, TimeType::Scale);
    Frames(1);
    EXPECT_FLOAT_EQ(writes.back(), 0.125f);
    Frames(2);
    EXPECT_FLOAT_EQ(writes.back(), 0.375f);
    Frames(1);
    EXPECT_FLOAT_EQ(writes.back(), 1.f);
    EXPECT_EQ(writes.size(), 5u);
    EXPECT_EQ(doneId, t.Value);
    EXPECT_FALSE(t.IsValid());
}

// With no time to run, the tween is one write of its final value: 1, or 0 for yoyo, which returns
// to its start. The callback has already run when the caller receives the token.
TEST_F(TweenTest, ZeroDurationEndsInsideTheStartCall) {
    for (bool yoyo : {false, true}) {
        std::vector<float> writes;
        bool done = false;
        const Token t = TU::TweenManual<std::vector<float>*>(
            &writes, P(0.0, yoyo), [](std::vector<float>* w, float r) { w->push_back(r); }, [&](int) { done = true; });
        EXPECT_EQ(writes, std::vector<float>{yoyo ? 0.f : 1.f});
        EXPECT_TRUE(done);
        EXPECT_FALSE(t.IsValid());
    }
}

TEST_F(TweenTest, LoopRatiosWithAndWithoutYoyo) {
    struct Case {
        bool yoyo;
        std::vector<float> expected;  // after frames of 0.25 s on a 1 s loop
    } cases[] = {
        {false, {0.f, 0.25f, 0.5f, 0.75f, 0.f, 0.25f}},
        {true, {0.f, 0.5f, 1.f, 0.5f, 0.f, 0.5f}},
    };
    for (const auto& c : cases) {
        std::vector<float> writes;
        const Token t = TU::LoopManual<std::vector<float>*>(&writes, P(1.0, c.yoyo),
                                                            [](std::vector<float>* w, float r) { w->push_back(r); });
        Frames(5);
        ASSERT_EQ(writes.size(), c.expected.size());
        for (size_t i = 0; i < writes.size(); ++i) EXPECT_NEAR(writes[i], c.expected[i], 1e-6) << c.yoyo << " " << i;
        EXPECT_TRUE(t.IsValid());
        EXPECT_TRUE(t.Stop());
        EXPECT_FALSE(t.Stop());
    }
}

// Dividing zero elapsed time by a zero duration would give NaN. The loop still writes at the start
// and in each of the three frames.
TEST_F(TweenTest, ALoopOfDurationZeroWritesNoNaN) {
    std::vector<float> writes;
    TU::LoopManual<std::vector<float>*>(&writes, P(0.0), [](std::vector<float>* w, float r) { w->push_back(r); });
    Frames(3);
    ASSERT_EQ(writes.size(), 4u);
    for (float r : writes) EXPECT_FALSE(std::isnan(r));
}

// Stop freezes the tween where it is: 0.5 stays after half the second, with no jump to the end
// value and no callback.
TEST_F(TweenTest, StopLeavesTheLastValueAndCallsNothing) {
    float value = -1;
    bool done = false;
    const Token t = TU::TweenManual<float*>(&value, P(1.0), [](float* v, float r) { *v = r; }, [&](int) { done = true; });
    Frames(2);
    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_TRUE(t.Stop());
    Frames(4);
    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_FALSE(done);
    EXPECT_FALSE(t.Stop());
}

TEST_F(TweenTest, AStaleTokenNeverStopsANewerTween) {
    float a = 0, b = 0;
    // Half a second is two frames, so this token is stale before the next tween starts. A reused
    // id would let it stop that one.
    const Token old = TU::TweenManual<float*>(&a, P(0.5), [](float* v, float r) { *v = r; });
    Frames(2);
    ASSERT_FALSE(old.IsValid());
    const Token fresh = TU::TweenManual<float*>(&b, P(1.0), [](float* v, float r) { *v = r; });
    EXPECT_NE(fresh.Value, old.Value);
    EXPECT_FALSE(old.IsValid());
    EXPECT_FALSE(old.Stop());
    EXPECT_TRUE(fresh.IsValid());
}

TEST_F(TweenTest, AManualTweenOnADestroyedObjectEndsWithoutWriting) {
    engine::Object& o = Make("Target");
    int writes = 0;
    bool done = false;
    TU::TweenManual<engine::Object*>(&o, P(1.0), [&](engine::Object*, float) { ++writes; }, [&](int) { done = true; });
    world().Destroy(o);
    Frames(1);  // the destruction takes effect at the end of this frame
    // Counted only after the destruction has taken effect, since the frame before it may still
    // write. The next frame finds the target gone and completes the tween without a write.
    const int before = writes;
    Frames(1);
    EXPECT_EQ(writes, before);
    EXPECT_TRUE(done);
}

// Arguments are checked before a job is registered, so the failed calls leave the update service
// empty. The messages are compared in full.
TEST_F(TweenTest, NullArgumentsThrowTheSharedMessages) {
    struct Case {
        const char* name;
        std::function<void()> call;
        const char* message;
    } cases[] = {
        {"null job", [] { TU::TweenManual(std::shared_ptr<TU::ITweenJob>(), P(1.0)); }, "TweenUtil : job is null"},
        {"null to", [] { TU::TweenManual<float*>(nullptr, P(1.0), [](float*, float) {}); }, "TweenUtil : to is null"},
        {"null interpolate", [] { static float v; TU::LoopManual<float*>(&v, P(1.0), nullptr); },
         "TweenUtil : interpolate is null"},
        {"null position target", [] { TU::TweenPosition(nullptr, glm::vec3(1), P(1.0)); }, "TweenUtil : to is null"},
        {"null from", [this] { TU::TweenPosition(&Make("A").transform(), static_cast<engine::Component*>(nullptr), P(1.0)); },
         "TweenUtil : form is null"},
        {"null material", [] { TU::TweenColor(static_cast<engine::Material*>(nullptr), engine::Color::Black(), P(1.0)); },
         "TweenUtil : to is null"},
    };
    for (const auto& c : cases) {
        try {
            c.call();
            ADD_FAILURE() << c.name << ": no exception";
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), c.message) << c.name;
        }
    }
    EXPECT_EQ(Halvern::UpdateService::JobCount(), 0);
}

TEST_F(TweenTest, ParamsFromATokenUseItsClockAndBeginNow) {
    Frames(4);  // scaled and unscaled time 1 s
    engine::Time::SetTimeScale(0.5f);
    Frames(2);  // scaled 1.25, unscaled 1.5
    // The begin time of 100 is there to be ignored: Params takes only the clock type from the
    // token, reads that clock's current 1.5 and adds the delay of 0.5 to get 2.
    Token token(7, TimeType::Unscale, 100.0);
    Params p(token, 0.5f);
    EXPECT_EQ(p.timeType, TimeType::Unscale);
    EXPECT_DOUBLE_EQ(p.secBegin, 2.0);
    EXPECT_DOUBLE_EQ(Params(token).secBegin, 1.5);
    EXPECT_DOUBLE_EQ(Params(TimeType::Scale).secBegin, 1.25);
    EXPECT_DOUBLE_EQ(p.GetTimer()(), 1.5);
}

// The curve supplies both duration and shape. Its keys lie at 0, 1 and 2 s, so the duration
// becomes 2, and after 1 s the value is the middle key's 0.5.
TEST_F(TweenTest, SetCurveLastsTheCurvesTimeSpan) {
    engine::AnimationCurve curve = engine::AnimationCurve::Linear(0.f, 0.f, 2.f, 1.f);
    curve.AddKey(engine::Keyframe(1.f, 0.5f, 0.5f, 0.5f));  // three keys over two seconds
    Params p = Params(TimeType::Scale).SetCurve(curve);
    EXPECT_DOUBLE_EQ(p.secDuration, 2.0);
    float value = -1;
    bool done = false;
    TU::TweenManual<float*>(&value, p, [](float* v, float r) { *v = r; }, [&](int) { done = true; });
    Frames(4);  // one second: half the curve
    EXPECT_NEAR(value, 0.5f, 1e-4);
    EXPECT_FALSE(done);
    Frames(4);
    EXPECT_TRUE(done);
}

// ---- The ready-made targets ----

TEST_F(TweenTest, OperationsReachTheirEndValuesThroughTheirMiddles) {
    engine::Object& parent = Make("Parent");
    // The offset parent keeps world and local space apart: a world target written as a local
    // position would read 10 too far along x.
    parent.transform().SetPosition({10, 0, 0});
    engine::Object& o = Make("Moving", &parent);
    engine::Transform& t = o.transform();
    auto material = std::make_shared<engine::Material>();
    auto& sprite = o.AddComponent<engine::SpriteRenderer>();
    auto& image = Make("Image").AddComponent<engine::ui::Image>();

    using V = glm::vec3;
    struct Case {
        const char* name;
        std::function<void()> reset;
        std::function<Token()> start;
        std::function<V()> read;
        V middle, end;
    };
    // Packs a colour into the vector that ExpectVec compares; alpha takes the place of blue so
    // that fades are checked.
    const auto colorOf = [](engine::Color c) { return V(c.r, c.g, c.a); };
    // The middle is read at 0.5 s and the end at 1 s. Yoyo turns at the middle, so its scale case
    // reads the target 3 there and the start 1 at the end.
    const Case cases[] = {
        {"world position", [&] { t.SetPosition({10, 0, 0}); }, [&] { return TU::TweenPosition(&t, V(14, 2, 0), P(1.0)); },
         [&] { return t.position(); }, V(12, 1, 0), V(14, 2, 0)},
        {"world position from start", [] {}, [&] { return TU::TweenPosition(&t, V(0, 0, 0), V(0, 0, 8), P(1.0)); },
         [&] { return t.position(); }, V(0, 0, 4), V(0, 0, 8)},
        {"local position", [&] { t.SetLocalPosition({0, 0, 0}); },
         [&] { return TU::TweenLocalPosition(&t, V(2, 4, 6), P(1.0)); }, [&] { return t.localPosition(); },
         V(1, 2, 3), V(2, 4, 6)},
        {"scale", [&] { t.SetLocalScale({1, 1, 1}); }, [&] { return TU::TweenScale(&t, V(3, 1, 5), P(1.0)); },
         [&] { return t.localScale(); }, V(2, 1, 3), V(3, 1, 5)},
        {"scale yoyo ends on its start", [&] { t.SetLocalScale({1, 1, 1}); },
         [&] { return TU::TweenScale(&t, V(3, 3, 3), P(1.0, true)); }, [&] { return t.localScale(); }, V(3, 3, 3),
         V(1, 1, 1)},
        {"euler rotation about y", [&] { t.SetLocalRotation(glm::quat(1, 0, 0, 0)); },
         [&] { return TU::TweenLocalRotation(&t, V(0, 90, 0), P(1.0)); },
         [&] { return engine::Mathf::ToEuler(t.localRotation()); }, V(0, 45, 0), V(0, 90, 0)},
        {"material colour yoyo", [&] { material->SetColor({1, 1, 1, 1}); },
         [&] { return TU::TweenColor(material.get(), engine::Color{1, 1, 1, 0}, P(1.0, true)); },
         [&] { return colorOf(material->color()); }, V(1, 1, 0), V(1, 1, 1)},
        {"sprite colour", [&] { sprite.SetColor({0, 0, 0, 1}); },
         [&] { return TU::TweenColor(&sprite, engine::Color{1, 0.5f, 0, 0}, P(1.0)); },
         [&] { return colorOf(sprite.color()); }, V(0.5f, 0.25f, 0.5f), V(1, 0.5f, 0)},
        {"graphic colour from start", [] {},
         [&] { return TU::TweenColor(&image, engine::Color{0, 0, 0, 0}, engine::Color{1, 1, 1, 1}, P(1.0)); },
         [&] { return colorOf(image.color()); }, V(0.5f, 0.5f, 0.5f), V(1, 1, 1)},
    };
    for (const auto& c : cases) {
        // Reset must come before start: the forms without a start value run from what the target
        // holds then, and several cases share one transform.
        c.reset();
        bool done = false;
        Token token = c.start();
        Frames(2);
        ExpectVec(c.read(), c.middle, std::string(c.name) + " at the middle");
        Frames(2);
        ExpectVec(c.read(), c.end, std::string(c.name) + " at the end");
        EXPECT_FALSE(token.IsValid()) << c.name;
        (void)done;
    }
}

// The Euler angles are interpolated, since as quaternions 720 degrees equals no rotation and
// nothing would turn. The step is an eighth because quarter steps give 180, 360 and 540 degrees,
// which look the same when turning the other way.
TEST_F(TweenTest, EulerEndOf720MakesTwoTurnsAndEndsOnNoRotation) {
    engine::Transform& t = Make("Spinner").transform();
    TU::TweenRotation(&t, glm::vec3(0, 720, 0), P(1.0));
    Step(1, 0.125);  // an eighth: 90 degrees
    ExpectSameRotation(t.rotation(), engine::Mathf::Euler(0, 90, 0), "an eighth");
    Step(2, 0.125);  // three eighths: 270 degrees
    ExpectSameRotation(t.rotation(), engine::Mathf::Euler(0, 270, 0), "three eighths");
    Step(2, 0.125);  // five eighths: 450 = 90 degrees
    ExpectSameRotation(t.rotation(), engine::Mathf::Euler(0, 90, 0), "five eighths");
    Step(3, 0.125);
    ExpectSameRotation(t.rotation(), glm::quat(1, 0, 0, 0), "the end");
}

// Even when given two quaternions, the tween runs through their Euler angles, from 350 down to 10,
// and skips the 20-degree shortcut across 0.
TEST_F(TweenTest, TwoRotationTweensTurnTheLongWay) {
    engine::Transform& t = Make("Turner").transform();
    TU::TweenRotation(&t, engine::Mathf::Euler(0, 350, 0), engine::Mathf::Euler(0, 10, 0), P(1.0));
    Frames(2);
    // -340 degrees: half way is 350 - 170 = 180, not 0.
    ExpectSameRotation(t.rotation(), engine::Mathf::Euler(0, 180, 0), "the middle");
    Frames(2);
    ExpectSameRotation(t.rotation(), engine::Mathf::Euler(0, 10, 0), "the end");
}

TEST_F(TweenTest, LookAtTurnsTowardsThePointAndKeepsTheRotationAtItsOwnPosition) {
    engine::Transform& t = Make("Looker").transform();
    t.SetRotation(engine::Mathf::Euler(0, 30, 0));
    // The direction to its own position has zero length and can't be normalised, so the tween
    // keeps the current rotation and lets no NaN into the transform.
    TU::TweenLookAt(&t, glm::vec3(0, 0, 0), P(1.0));  // where it stands
    Frames(4);
    ExpectSameRotation(t.rotation(), engine::Mathf::Euler(0, 30, 0), "same position");
    for (float r : {t.rotation().x, t.rotation().y, t.rotation().z, t.rotation().w}) EXPECT_FALSE(std::isnan(r));

    engine::Transform& target = Make("Target").transform();
    target.SetPosition({5, 0, 0});
    TU::TweenLookAt(&t, &target, P(1.0));
    Frames(4);
    ExpectVec(t.forward(), glm::vec3(1, 0, 0), "faces the target");
}

// The component's position, 4, is read at the call and kept, so moving it to 100 after the first
// frame doesn't shift the end point.
TEST_F(TweenTest, APositionFromAComponentIsCapturedOnce) {
    engine::Transform& t = Make("Mover").transform();
    engine::Transform& from = Make("From").transform();
    from.SetPosition({4, 0, 0});
    TU::TweenPosition(&t, &from, P(1.0));
    Frames(1);
    from.SetPosition({100, 0, 0});
    Frames(3);
    ExpectVec(t.position(), glm::vec3(4, 0, 0), "end");
}

TEST_F(TweenTest, ATargetDestroyedInTheMiddleEndsTheTweenWithItsCallback) {
    engine::Object& o = Make("Doomed");
    bool done = false;
    const Token once = TU::TweenScale(&o.transform(), glm::vec3(2), P(1.0), [&](int) { done = true; });
    const Token loop = TU::LoopScale(&o.transform(), glm::vec3(3), P(1.0));
    // The object goes at the end of the first frame; the second frame finds it gone and ends both
    // the tween and the otherwise endless loop.
    world().Destroy(o);
    Frames(2);
    EXPECT_TRUE(done);
    EXPECT_FALSE(once.IsValid());
    EXPECT_FALSE(loop.IsValid());
    EXPECT_TRUE(log().Messages(engine::LogType::Exception).empty());
}

TEST_F(TweenTest, ShortFormsBeginNowOnTheScaledClock) {
    Frames(4);
    engine::Transform& t = Make("Short").transform();
    // The clock stands at 1 s, and the tween begins there. One frame later it is a quarter of the
    // way to 4; counted from 0 it would already be over.
    const Token token = TU::TweenPosition(&t, glm::vec3(0, 4, 0), false, 1.0);
    EXPECT_EQ(token.TypeTime, TimeType::Scale);
    EXPECT_DOUBLE_EQ(token.SecBegin, 1.0);
    Frames(1);
    ExpectVec(t.position(), glm::vec3(0, 1, 0), "a quarter");
}

}  // namespace
