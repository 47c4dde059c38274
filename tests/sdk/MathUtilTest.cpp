/*
 * Checks the edge cases of the number helpers: zero divisors, overflow, rounding direction and
 * clamping.
 */
#include <gtest/gtest.h>

#include <climits>

#include "sdk/foundation/util/MathUtil.h"

namespace {

using Halvern::Util::MathUtil;

TEST(MathUtilTest, DivRemOfEveryKind) {
    int r = 0;
    // A zero divisor gives quotient 0 and hands the whole dividend back as the remainder.
    EXPECT_EQ(MathUtil::DivRem(7, 0, r), 0);
    EXPECT_EQ(r, 7);
    EXPECT_EQ(MathUtil::DivRem(-7, 2, r), -3);
    EXPECT_EQ(r, -1);
    // The true quotient is one above the int maximum, so INT_MIN itself is expected.
    EXPECT_EQ(MathUtil::DivRem(INT_MIN, -1, r), INT_MIN);
    EXPECT_EQ(r, 0);
    std::uint32_t ur = 0;
    EXPECT_EQ(MathUtil::DivRem(7u, 0u, ur), 0u);
    EXPECT_EQ(ur, 7u);
    float fr = 0;
    // Floats round down, integers towards zero: -3.5 becomes -4 with remainder -7 + 8 = 1.
    EXPECT_EQ(MathUtil::DivRem(-7.f, 2.f, fr), -4.f);
    EXPECT_EQ(fr, 1.f);
}

TEST(MathUtilTest, LerpsRepeatsAndPercents) {
    EXPECT_EQ(MathUtil::Lerp(0, 10, 0.55f), 5);
    EXPECT_EQ(MathUtil::Lerp(0, -10, 0.55), -5);
    EXPECT_EQ(MathUtil::Lerp(0, 10, 2.0f), 10);
    EXPECT_DOUBLE_EQ(MathUtil::Repeat(5.5, 2.0), 1.5);
    EXPECT_DOUBLE_EQ(MathUtil::PingPong(3.0, 2.0), 1.0);
    EXPECT_EQ(MathUtil::Repeat(7, 5, true), 3);
    EXPECT_EQ(MathUtil::Repeat(-1, 5, false), 4);
    EXPECT_FLOAT_EQ(MathUtil::Calc_Percent_Between_A_and_B(2, 4, 3), 0.5f);
    EXPECT_FLOAT_EQ(MathUtil::Calc_Percent_Between_A_and_B(2, 2, 1.9f), 0.f);
    EXPECT_FLOAT_EQ(MathUtil::Calc_Percent_Between_A_and_B(2, 2, 2), 1.f);
    // 15 lies past the end of 0 to 10, so the result stops at 200.
    EXPECT_FLOAT_EQ(MathUtil::Lerp_Percent_Between_A_and_B(0, 10, 15, 100, 200), 200.f);
    EXPECT_EQ(MathUtil::PowInt(3, 4), 81);
    EXPECT_EQ(MathUtil::PowInt(3, 0), 1);
    // 65536 squared is 2 to the power 32, which wraps to 0.
    EXPECT_EQ(MathUtil::PowInt(65536, 2), 0);
    EXPECT_TRUE(MathUtil::IsOdd(-3));
    glm::vec3 p = MathUtil::Calc_Bezier({0, 0, 0}, {1, 2, 0}, {2, 0, 0}, 0.5f);
    EXPECT_FLOAT_EQ(p.x, 1.f);
    EXPECT_FLOAT_EQ(p.y, 1.f);
}

}  // namespace
