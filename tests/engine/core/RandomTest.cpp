/*
 * Checks the engine's random generator through its seeding, its saved state and the bounds of its
 * draws. The generator is shared static state, so the fixture resets it around each test, and a
 * test sets its own seed or state where the exact sequence matters. To reach the exact ends of a
 * float range, StateGiving works backwards from a wanted raw output to a state that yields it,
 * with InverseOdd undoing the multiplications. The range and geometry tests also hold thousands of
 * sampled draws against their bounds.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/core/Statics.h"

namespace engine::test {
namespace {

class RandomTest : public ::testing::Test {
protected:
    void SetUp() override { Statics::ResetAll(); }
    void TearDown() override { Statics::ResetAll(); }

    // A mix of every kind of draw, so that each one is part of the replayed sequence.
    static std::vector<float> Draws(int count) {
        std::vector<float> out;
        for (int i = 0; i < count; ++i) {
            // Separate statements settle the order of the draws. As arguments of one call they
            // could be evaluated in any order, and the sequence might differ between compilers.
            out.push_back(static_cast<float>(Random::Range(-50, 50)));
            out.push_back(Random::Range(-1.0f, 1.0f));
            out.push_back(Random::Value());
            out.push_back(Random::insideUnitCircle().x);
            out.push_back(Random::onUnitSphere().z);
        }
        return out;
    }
};

TEST_F(RandomTest, MatchesTheReferenceGenerator) {
    // The published xoshiro128** outputs for the state {1, 2, 3, 4}: the same on every platform.
    Random::State state;
    state.s[0] = 1, state.s[1] = 2, state.s[2] = 3, state.s[3] = 4;
    Random::SetState(state);
    // The first value by hand: s[1] is 2, 2 * 5 = 10, rotated left by 7 is 1280, times 9 is 11520.
    // The state step then makes s[1] equal 2 ^ (3 ^ 1) = 0, hence the second output of 0.
    const std::uint32_t expected[] = {11520, 0, 5927040, 70819200, 2031721883, 1637235492, 1287239034, 3734860849};
    for (std::uint32_t e : expected) EXPECT_EQ(Random::NextUInt(), e);
}

TEST_F(RandomTest, SameSeedSameSequenceAndSavedStateReplays) {
    Random::InitState(42);
    const auto first = Draws(200);
    Random::InitState(42);
    EXPECT_EQ(Draws(200), first);
    Random::InitState(43);
    EXPECT_NE(Draws(200), first);
    // A negative seed must not fall together with its positive twin.
    Random::InitState(-42);
    EXPECT_NE(Draws(200), first);

    // Moves the state away from a fresh seed, so that the replay below starts in the middle of a
    // sequence.
    Draws(17);
    const Random::State saved = Random::GetState();
    const auto after = Draws(100);
    Random::SetState(saved);
    EXPECT_EQ(Draws(100), after);

    // A reset starts again from the default seed, whatever was drawn before.
    Random::InitState(0);
    const auto fromDefault = Draws(50);
    Statics::ResetAll();
    EXPECT_EQ(Draws(50), fromDefault);
}

TEST_F(RandomTest, IntRangesExcludeTheMaximum) {
    struct Case {
        int min, max;
    };
    // The cases cover a width of one, ranges across zero and both ends of int. Widths stay at
    // seven or less, so 4000 draws are ample to meet each value.
    const Case cases[] = {{0, 1}, {0, 2}, {-3, 3}, {10, 17}, {-1, 0}, {INT_MAX - 3, INT_MAX}, {INT_MIN, INT_MIN + 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "[" << c.min << ", " << c.max << ")");
        std::set<int> seen;
        for (int i = 0; i < 4000; ++i) {
            const int v = Random::Range(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.max);
            seen.insert(v);
        }
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(c.max - c.min)) << "every value turns up";
    }
    for (int i = 0; i < 1000; ++i) {
        // The width here is 2^32 - 1, which does not fit an int, so Range cannot compute it as a
        // signed difference.
        const int wide = Random::Range(INT_MIN, INT_MAX);
        ASSERT_LT(wide, INT_MAX);
    }
    // An empty or reversed range gives back its first argument.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(7, 3), 7);
}

// The inverse of an odd number modulo 2^32 (Newton's iteration doubles the correct bits each step).
std::uint32_t InverseOdd(std::uint32_t a) {
    // An odd a satisfies a * a = 1 modulo 8, so a itself is an inverse correct to 3 bits. The
    // steps give 6, 12, 24 and 48 bits; once x is exact, a further step leaves it unchanged.
    std::uint32_t x = a;
    for (int i = 0; i < 5; ++i) x *= 2 - a * x;
    return x;
}

// xoshiro128** returns rotl(s[1] * 5, 7) * 9, so choosing s[1] chooses the next output.
Random::State StateGiving(std::uint32_t output) {
    // Undoes the steps in reverse order: first the * 9, then the rotation (right by 7), then the *
    // 5. For 9 the inverse is 0x38E38E39, since 9 times it is 2 * 2^32 + 1.
    const std::uint32_t beforeMultiply = output * InverseOdd(9);
    const std::uint32_t beforeRotate = (beforeMultiply >> 7) | (beforeMultiply << 25);
    Random::State state;
    state.s[0] = 0x12345678, state.s[1] = beforeRotate * InverseOdd(5), state.s[2] = 3, state.s[3] = 4;
    return state;
}

TEST_F(RandomTest, FloatRangesIncludeBothEnds) {
    struct Case {
        float min, max;
    };
    // (-7.3, 0.001): min + (max - min) * 1 would miss max by rounding.
    const Case cases[] = {{0.0f, 1.0f}, {-7.3f, 0.001f}, {0.1f, 0.3f}, {-1e6f, 1e6f}, {5.0f, 5.0f}, {3.0f, -2.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "[" << c.min << ", " << c.max << "]");
        // The lowest raw output must give exactly min and the highest exactly max. For the
        // reversed case {3, -2} that means 3 first and -2 second.
        Random::SetState(StateGiving(0));
        EXPECT_EQ(Random::Range(c.min, c.max), c.min);
        Random::SetState(StateGiving(0xFFFFFFFFu));
        EXPECT_EQ(Random::Range(c.min, c.max), c.max);
        Random::InitState(9);
        const float lo = std::min(c.min, c.max), hi = std::max(c.min, c.max);
        for (int i = 0; i < 2000; ++i) {
            const float v = Random::Range(c.min, c.max);
            ASSERT_GE(v, lo);
            ASSERT_LE(v, hi);
        }
    }
    Random::SetState(StateGiving(0));
    EXPECT_EQ(Random::Value(), 0.0f);
    Random::SetState(StateGiving(0xFFFFFFFFu));
    EXPECT_EQ(Random::Value(), 1.0f);
}

TEST_F(RandomTest, GeometricDrawsStayInTheirSets) {
    glm::vec2 circleSum(0);
    for (int i = 0; i < 2000; ++i) {
        const glm::vec2 c = Random::insideUnitCircle();
        ASSERT_LE(glm::length(c), 1.0f + 1e-6f);
        circleSum += c;
        ASSERT_LE(glm::length(Random::insideUnitSphere()), 1.0f + 1e-6f);
        ASSERT_NEAR(glm::length(Random::onUnitSphere()), 1.0f, 1e-5f);
    }
    // Centred: a bias toward one side would show in the mean.
    EXPECT_LT(glm::length(circleSum / 2000.0f), 0.05f);
}

}  // namespace
}  // namespace engine::test
