/*
 * Checks the easing functions against their formulas, alone, joined in pairs and sampled into
 * animation curves. Interpolate picks a function by its type. Its joined form gives the first type
 * the time before the split and the second the rest, and ToAnimationCurve builds its keys from the
 * same values. Unknown types and splits at the very ends must still give usable numbers.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/AnimationCurve.h"
#include "engine/testing/WorldFixture.h"
#include "sdk/foundation/tween/EaseUtil.h"

namespace {

using Halvern::EaseType;
using Halvern::EaseUtil;

// The world is needed only for its log, which lets the tests check that errors appear just where
// they should.
class EaseUtilTest : public engine::testing::World {};

TEST_F(EaseUtilTest, ValuesAtZeroHalfAndOne) {
    struct Case {
        EaseType type;
        double at0, atHalf, at1;
    } cases[] = {
        {EaseType::Linear, 0, 0.5, 1},
        {EaseType::SineIn, 0, 1 - std::cos(M_PI / 4), 1},
        {EaseType::SineOut, 0, std::sin(M_PI / 4), 1},
        {EaseType::QuadIn, 0, 0.25, 1},
        {EaseType::QuadOut, 0, 0.75, 1},
        {EaseType::CubicIn, 0, 0.125, 1},
        {EaseType::CubicOut, 0, 0.875, 1},
        {EaseType::QuartIn, 0, 0.0625, 1},
        {EaseType::QuartOut, 0, 0.9375, 1},
        {EaseType::QuintIn, 0, 0.03125, 1},
        {EaseType::QuintOut, 0, 0.96875, 1},
        {EaseType::ExpoIn, 0.0009765625, 0.03125, 1},
        {EaseType::ExpoOut, 0, 0.96875, 0.9990234375},
        {EaseType::CircIn, 0, 1 - std::sqrt(0.75), 1},
        {EaseType::CircOut, 0, std::sqrt(0.75), 1},
        {EaseType::BackIn, 0, 0.25 * (2.70158 * 0.5 - 1.70158), 1},
        {EaseType::BackOut, 0, 0.25 * (2.70158 * -0.5 + 1.70158) + 1, 1},
        {EaseType::ElasticIn, -0.00048828, -std::pow(2.0, -5.0) * std::sin((-0.575) * 2 * M_PI / 0.3), 1},
        {EaseType::ElasticOut, 0, std::pow(2.0, -5.0) * std::sin(0.425 * 2 * M_PI / 0.3) + 1, 1.00048828125},
        {EaseType::BounceIn, -0.0000002384185791, 1 - (7.5625 * 0.045455 * 0.045455 + 0.75), 1},
        {EaseType::BounceOut, 0, 7.5625 * 0.045455 * 0.045455 + 0.75, 1.0000002384185791},
    };
    for (const auto& c : cases) {
        const std::string name = engine::EnumName(c.type);
        EXPECT_NEAR(EaseUtil::Interpolate(c.type, 0.f), c.at0, 2e-6) << name;
        EXPECT_NEAR(EaseUtil::Interpolate(c.type, 0.5f), c.atHalf, 2e-5) << name;
        // Tighter than the other two tolerances on purpose: BounceOut ends about 2.4e-7 above 1,
        // and 2e-7 can still tell that from a plain 1.
        EXPECT_NEAR(EaseUtil::Interpolate(c.type, 1.f), c.at1, 2e-7) << name;
    }
    // The exact ends that the constants give.
    EXPECT_EQ(EaseUtil::BounceOut(1.f), 1.0000002384185791f);
    EXPECT_EQ(EaseUtil::BounceIn(1.f), 1.f);
    EXPECT_EQ(EaseUtil::BackIn(1.f), 1.f);
    EXPECT_EQ(EaseUtil::ExpoIn(0.f), 0.0009765625f);
    EXPECT_EQ(EaseUtil::ElasticOut(0.f), 0.f);
    EXPECT_EQ(EaseUtil::ElasticIn(1.f), 1.f);
    EXPECT_TRUE(log().Entries().empty());
}

TEST_F(EaseUtilTest, JoinedEasings) {
    // Without a given split the halves meet at 0.5. At 0.25 the first one is half done: 0.5 * 0.5
    // squared = 0.125.
    EXPECT_FLOAT_EQ(EaseUtil::Interpolate(EaseType::QuadIn, EaseType::QuadOut, 0.5f), 0.5f);
    EXPECT_FLOAT_EQ(EaseUtil::Interpolate(EaseType::QuadIn, EaseType::QuadOut, 0.25f), 0.125f);
    EXPECT_FLOAT_EQ(EaseUtil::Interpolate(EaseType::QuadIn, EaseType::QuadOut, 1.f), 1.f);
    // With the split at 0.4 a time of 0.2 is half of the first part. A time of 0.7 is (0.7 - 0.4)
    // / 0.6 = half of the second, which adds 0.5 * 0.6 = 0.3.
    EXPECT_FLOAT_EQ(EaseUtil::Interpolate(EaseType::QuadIn, EaseType::Linear, 0.2f, 0.4f), 0.4f * 0.25f);
    EXPECT_FLOAT_EQ(EaseUtil::Interpolate(EaseType::QuadIn, EaseType::Linear, 0.7f, 0.4f), 0.4f + 0.3f);
}

TEST_F(EaseUtilTest, SplitAtTheEndsGivesNoNaN) {
    // A split at 0 or 1 leaves one part without length, and dividing by that length could give 0 /
    // 0. The times include one before the start.
    for (float p : {0.f, 1.f})
        for (float t : {-0.5f, 0.f, 0.5f, 1.f}) {
            const float v = EaseUtil::Interpolate(EaseType::QuadIn, EaseType::QuadOut, t, p);
            EXPECT_FALSE(std::isnan(v)) << "p " << p << " t " << t;
        }
    EXPECT_FLOAT_EQ(EaseUtil::Interpolate(EaseType::QuadIn, EaseType::QuadOut, 1.f, 1.f), 1.f);
    // With the split at 0 the second easing covers the whole range, so this is QuadOut(0.5) =
    // 0.75.
    EXPECT_FLOAT_EQ(EaseUtil::Interpolate(EaseType::QuadIn, EaseType::QuadOut, 0.5f, 0.f), 0.75f);
}

TEST_F(EaseUtilTest, AnUnknownTypeLogsAndEasesLinearly) {
    const auto bad = static_cast<EaseType>(21);
    EXPECT_FLOAT_EQ(EaseUtil::Interpolate(bad, 0.3f), 0.3f);
    EXPECT_EQ(log().Count(engine::LogType::Error, "easing type 21"), 1);
    // 0.75 is past the split, so Linear decides: 0.5 + 0.5 * 0.5.
    EXPECT_FLOAT_EQ(EaseUtil::Interpolate(static_cast<EaseType>(-1), EaseType::Linear, 0.75f), 0.75f);
    engine::AnimationCurve curve;
    EaseUtil::ToAnimationCurve(&curve, bad, 3);
    ASSERT_EQ(curve.length(), 3);
    EXPECT_FLOAT_EQ(curve.keys()[1].value, curve.keys()[1].time);
}

TEST_F(EaseUtilTest, CurvesGetAtLeastTwoKeysEndingAtOne) {
    struct Case {
        int keyCount;
        std::vector<float> times;
    } cases[] = {{0, {0, 1}}, {1, {0, 1}}, {2, {0, 1}}, {4, {0, 0.25f, 0.5f, 1}}};
    for (const auto& c : cases) {
        engine::AnimationCurve curve;
        EaseUtil::ToAnimationCurve(&curve, EaseType::QuadIn, static_cast<std::uint16_t>(c.keyCount),
                                   engine::WeightedMode::In);
        ASSERT_EQ(curve.length(), static_cast<int>(c.times.size())) << c.keyCount;
        for (size_t i = 0; i < c.times.size(); ++i) {
            EXPECT_FLOAT_EQ(curve.keys()[i].time, c.times[i]);
            EXPECT_FLOAT_EQ(curve.keys()[i].value, c.times[i] * c.times[i]);
            EXPECT_EQ(curve.keys()[i].weightedMode, engine::WeightedMode::In);
            EXPECT_EQ(curve.keys()[i].inTangent, 0.f);
        }
    }
    engine::AnimationCurve joined;
    EaseUtil::ToAnimationCurve(&joined, EaseType::QuadIn, EaseType::QuadOut, 5);
    // Five keys lie at 0, 0.2, 0.4, 0.6 and 1. Key 2 at 0.4 is 0.8 of the first half, so its value
    // is 0.5 * 0.64 = 0.32.
    EXPECT_FLOAT_EQ(joined.keys()[2].value, 0.5f * EaseUtil::QuadIn(0.8f));
    EaseUtil::ToAnimationCurve(nullptr, EaseType::QuadIn, 4);  // left alone, no error
    EXPECT_TRUE(log().Entries().empty());
}

}  // namespace
