/*
 * Checks curve evaluation against numbers worked out by hand: inside the keys, outside them under
 * the wrap modes, and after loading from JSON. The first two tests build curves in code and walk a
 * table of times and expected values. The last one parses a curve, samples it, and then feeds it
 * bad input to see that it survives.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/anim/AnimationCurve.h"

namespace {

using engine::AnimationCurve;
using engine::Keyframe;
using engine::WeightedMode;
using engine::WrapMode;

TEST(AnimationCurveTest, HermiteAndWeightedAgainstHandValues) {
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        AnimationCurve curve;
        float t;
        float expected;
    };
    // Keyframe takes time, value, in and out tangent, then in and out weight. Handles at a third
    // of the segment make x(s) = s, so that weighted case must agree with the first one. An
    // infinite tangent holds the left key's value right up to the next key, hence 3 at 0.99.
    const Case cases[] = {
        // u = 0.25, out tangent 2: h10 * 2 + h01 * 1 = 0.140625 * 2 + 0.15625.
        {"hermite with tangents", AnimationCurve({Keyframe(0, 0, 0, 2), Keyframe(1, 1, 0, 0)}), 0.25f, 0.4375f},
        {"flat tangents ease in and out", AnimationCurve({Keyframe(0, 0), Keyframe(2, 4)}), 1.f, 2.f},
        // Segment length 2 scales the tangents: m0 = 1 * 2 at u = 0.5 gives 0.5 * 0 + 0.125 * 2 + 0.5 * 1.
        {"tangents scale with the segment", AnimationCurve({Keyframe(0, 0, 0, 1), Keyframe(2, 1)}), 1.f, 0.75f},
        {"weights of a third equal hermite",
         AnimationCurve({Keyframe(0, 0, 0, 2, 1.f / 3, 1.f / 3), Keyframe(1, 1, 0, 0, 1.f / 3, 1.f / 3)}), 0.25f, 0.4375f},
        // Handles at x 1 and 0: x(s) = 3s - 6s^2 + 4s^3, y(s) = 3s^2 - 2s^3; s = 0.25 gives x 0.4375, y 0.15625.
        {"full weights", AnimationCurve({Keyframe(0, 0, 0, 0, 0, 1), Keyframe(1, 1, 0, 0, 1, 0)}), 0.4375f, 0.15625f},
        {"infinite tangent steps", AnimationCurve({Keyframe(0, 3, 0, inf), Keyframe(1, 7)}), 0.99f, 3.f},
        {"three keys, second segment", AnimationCurve({Keyframe(0, 0), Keyframe(1, 1), Keyframe(2, 0)}), 1.5f, 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.curve.Evaluate(c.t), c.expected, 1e-4f);
    }
    // A curve without keys evaluates to 0, and one with a single key gives that key's value even
    // before its time.
    EXPECT_EQ(AnimationCurve().Evaluate(3.f), 0.f);
    EXPECT_EQ(AnimationCurve({Keyframe(1, 5)}).Evaluate(-3.f), 5.f);
}

TEST(AnimationCurveTest, WrapModesOutsideTheKeys) {
    // On this line the value equals the time, so each expected result is simply the wrapped time:
    // looping takes -0.25 to 0.75, and ping-pong takes 1.25 back to 0.75.
    AnimationCurve c = AnimationCurve::Linear(0, 0, 1, 1);
    struct Case {
        WrapMode pre, post;
        float t, expected;
    };
    const Case cases[] = {
        {WrapMode::ClampForever, WrapMode::ClampForever, 1.5f, 1.f}, {WrapMode::Once, WrapMode::Once, -2.f, 0.f},
        {WrapMode::Loop, WrapMode::Loop, 1.25f, 0.25f},                {WrapMode::Loop, WrapMode::Loop, -0.25f, 0.75f},
        {WrapMode::PingPong, WrapMode::PingPong, 1.25f, 0.75f},        {WrapMode::PingPong, WrapMode::PingPong, 2.25f, 0.25f},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.t);
        c.SetPreWrapMode(k.pre);
        c.SetPostWrapMode(k.post);
        EXPECT_NEAR(c.Evaluate(k.t), k.expected, 1e-4f);
    }
}

TEST(AnimationCurveTest, FromContentJsonAndTheKitsBasicCurve) {
    AnimationCurve c;
    std::string error;
    // The keys carry weights but no weighted mode, so evaluation must use the plain Hermite form.
    ASSERT_TRUE(engine::FromJson(R"({"keys": [
        {"time": 0, "value": 1, "inTangent": 1.485121, "outTangent": 1.485121, "inWeight": 0, "outWeight": 0.1287549},
        {"time": 0.2984212, "value": 1.200003, "inTangent": 0.01557483, "outTangent": 0.01557483, "inWeight": 0.3333333, "outWeight": 0.05951206},
        {"time": 1, "value": 1, "inTangent": -0.5665656, "outTangent": -0.5665656, "inWeight": 0.09043368, "outWeight": 0}],
        "postWrapMode": "Loop"})", c, &error)) << error;
    ASSERT_EQ(c.length(), 3);
    EXPECT_EQ(c.postWrapMode(), WrapMode::Loop);
    EXPECT_NEAR(c.Evaluate(0.f), 1.f, 1e-6f);
    EXPECT_NEAR(c.Evaluate(0.2984212f), 1.200003f, 1e-5f);
    EXPECT_NEAR(c.Evaluate(1.f), 1.f, 1e-6f);
    // Halfway into the first segment the key values give about 1.10 and the out tangent adds about
    // 0.055, so the result is near 1.155, inside both bounds.
    float mid = c.Evaluate(0.15f);
    EXPECT_GT(mid, 1.f);
    EXPECT_LT(mid, 1.21f) << "weighting off: the weights are ignored";

    AnimationCurve before = c;
    // The bad input has a single key, so a parser that wrote into the curve as it read would not
    // leave three.
    EXPECT_FALSE(engine::FromJson(R"({"keys": [{"time": "soon"}]})", c, &error));
    EXPECT_EQ(c.length(), 3) << "a malformed curve leaves the curve unchanged";
}

}  // namespace
