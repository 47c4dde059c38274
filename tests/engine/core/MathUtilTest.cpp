/*
 * Checks smoothing, rotation and range helpers against hand-worked values and general properties.
 * Angles are in degrees, with x to the right, y up and z forward. Where no simple exact answer
 * exists, the tests look at behaviour instead: smoothing is simulated step by step and must close
 * in without crossing its target, and rotations are turned into angles and back. Vectors are
 * compared by distance, and rotations mostly by the angle between them or by what they do to an
 * axis.
 */
#include "engine/core/MathUtil.h"

#include <gtest/gtest.h>

#include <cmath>

#include <glm/geometric.hpp>

namespace engine::test {
namespace {

const glm::vec3 kRight(1, 0, 0), kUp(0, 1, 0), kForward(0, 0, 1);

// The tolerance bounds the length of the difference, not each component. A NaN in the result fails
// too, since a comparison with NaN is false.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-5f) {
    EXPECT_LT(glm::length(actual - expected), tolerance)
        << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") vs (" << expected.x << ", " << expected.y
        << ", " << expected.z << ")";
}

struct DampCase {
    float from, to, smoothTime, maxSpeed, dt;
};

const DampCase kDampCases[] = {
    {0.0f, 10.0f, 0.3f, Mathf::Infinity, 1.0f / 60.0f},
    {10.0f, -5.0f, 1.0f, Mathf::Infinity, 0.02f},
    {0.0f, 100.0f, 0.5f, 20.0f, 1.0f / 60.0f},  // held back by the speed limit
    {0.0f, 1.0f, 0.1f, Mathf::Infinity, 0.5f},  // steps much longer than the smoothing time
    {3.0f, 3.001f, 0.2f, Mathf::Infinity, 1.0f / 30.0f},
};

TEST(Mathf, SmoothDampConvergesWithoutOvershoot) {
    for (const auto& c : kDampCases) {
        SCOPED_TRACE(::testing::Message() << c.from << " -> " << c.to << " smooth " << c.smoothTime);
        // The run must be long enough to converge: the time needed at full speed plus ten
        // smoothing times. Going 100 units at 20 per second takes 5 s, and 10 * 0.5 s adds another
        // 5, which makes about 600 steps of 1/60 s. Without a limit the first part is 0.
        const float limit = std::isinf(c.maxSpeed) ? 0.0f : std::fabs(c.to - c.from) / c.maxSpeed;
        const int steps = static_cast<int>((limit + 10.0f * c.smoothTime) / c.dt) + 1;
        float x = c.from, velocity = 0.0f;
        // The vector is the scalar case laid along (1, -1, 2), so both versions can be tested in
        // the same loop.
        glm::vec3 v = glm::vec3(c.from, -c.from, 2.0f * c.from), vVelocity(0.0f);
        const glm::vec3 vTo(c.to, -c.to, 2.0f * c.to);
        for (int i = 0; i < steps; ++i) {
            const float before = x;
            x = Mathf::SmoothDamp(x, c.to, velocity, c.smoothTime, c.maxSpeed, c.dt);
            ASSERT_LE(std::fabs(c.to - x), std::fabs(c.to - before)) << "step " << i;
            // The distance left and the whole distance must have the same sign, whichever way the
            // case runs. A product of 0 means the target was reached exactly.
            ASSERT_GE((c.to - x) * (c.to - c.from), 0.0f) << "crossed the target at step " << i;
            if (!std::isinf(c.maxSpeed)) {
                ASSERT_LE(std::fabs(x - before) / c.dt, c.maxSpeed * 1.001f);
            }

            const glm::vec3 vBefore = v;
            // The direction (1, -1, 2) has length sqrt(6), so the vector covers sqrt(6) times the
            // scalar distance. Scaling its speed limit alike keeps the two in step.
            v = Mathf::SmoothDamp(v, vTo, vVelocity, c.smoothTime, c.maxSpeed * std::sqrt(6.0f), c.dt);
            ASSERT_LE(glm::length(vTo - v), glm::length(vTo - vBefore) + 1e-6f) << "step " << i;
            // The vector form of the crossing check: a negative dot product would mean that the
            // remaining path points backwards.
            ASSERT_GE(glm::dot(vTo - v, vTo - glm::vec3(c.from, -c.from, 2.0f * c.from)), 0.0f) << "step " << i;
        }
        // The tolerance grows with the distance but never drops below that for a distance of 1; a
        // move of 100 may end 0.1 away.
        EXPECT_NEAR(x, c.to, 1e-3f * std::max(1.0f, std::fabs(c.to - c.from)));
        ExpectNear(v, vTo, 1e-2f * std::max(1.0f, std::fabs(c.to - c.from)));
    }
    float velocity = 3.0f;
    EXPECT_EQ(Mathf::SmoothDamp(1.0f, 5.0f, velocity, 0.3f, Mathf::Infinity, 0.0f), 1.0f) << "no time, no move";
    EXPECT_EQ(velocity, 3.0f);
}

TEST(Mathf, EulerAppliesZThenXThenY) {
    struct Case {
        glm::vec3 euler;
        glm::vec3 input;
        glm::vec3 output;
    };
    // The first three rows fix the sign of each axis, the other three the order. For (90, 0, 90),
    // z turns right into up and x then turns up into forward. In the other order x would leave
    // right alone and the result would be up.
    const Case cases[] = {
        {{0, 90, 0}, kForward, kRight},  // yaw turns forward to the right
        {{90, 0, 0}, kForward, -kUp},    // pitch turns forward down
        {{0, 0, 90}, kRight, kUp},       // roll turns right up
        {{90, 90, 0}, kForward, -kUp},   // x before y: pitched down first, the yaw then spins about it
        {{0, 90, 90}, kRight, kUp},      // z before y: rolled up first, the yaw leaves up alone
        {{90, 0, 90}, kRight, kForward},   // z before x: rolled up, then pitched over to forward
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.euler.x << ", " << c.euler.y << ", " << c.euler.z);
        ExpectNear(Mathf::Euler(c.euler) * c.input, c.output);
    }
}

TEST(Mathf, ToEulerRoundTrips) {
    // Each x stays strictly between -90 and 90. Beyond that, the same rotation also has a second
    // set of angles, and the result could differ from the input.
    const glm::vec3 cases[] = {{0, 0, 0},     {30, 45, 60},   {-30, 10, 20},   {89, -170, 5},    {-89.5f, 359, -45},
                               {10, 180, 180}, {45, 270, 90}, {0, 0, -179.9f}, {-60, -60, -60}, {1e-3f, 0, 0}};
    for (const auto& v : cases) {
        SCOPED_TRACE(::testing::Message() << v.x << ", " << v.y << ", " << v.z);
        const glm::vec3 back = Mathf::ToEuler(Mathf::Euler(v));
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_GE(back[axis], 0.0f);
            EXPECT_LT(back[axis], 360.0f);
            // Results lie in [0, 360), so -30 comes back as 330. The wrapped difference treats the
            // two as equal, where a plain subtraction would give 360.
            EXPECT_NEAR(Mathf::DeltaAngle(back[axis], v[axis]), 0.0f, 0.01f) << "axis " << axis;
        }
    }
    // At x = +-90 only y - z (or y + z) is defined; the rotation itself must still come back.
    for (const glm::vec3 v : {glm::vec3(90, 30, 20), glm::vec3(-90, 30, 20)}) {
        // Angles are not compared here, because different triples describe the same rotation; only
        // the angle between the two rotations has to vanish.
        EXPECT_LT(Mathf::Angle(Mathf::Euler(Mathf::ToEuler(Mathf::Euler(v))), Mathf::Euler(v)), 0.05f);
    }
}

TEST(Mathf, LookRotationFacesTheDirection) {
    // The last two directions are parallel to the up hint, which then cannot settle the roll. They
    // must still give a valid rotation facing the right way.
    const glm::vec3 directions[] = {kForward, kRight, -kForward, glm::vec3(1, 2, 3), glm::vec3(0, 1, 0),
                                    glm::vec3(0, -5, 0)};
    for (const auto& d : directions) {
        SCOPED_TRACE(::testing::Message() << d.x << ", " << d.y << ", " << d.z);
        const glm::quat q = Mathf::LookRotation(d, kUp);
        ExpectNear(q * kForward, glm::normalize(d));
        const glm::vec3 up = q * kUp;
        EXPECT_NEAR(glm::dot(up, glm::normalize(d)), 0.0f, 1e-5f);
        // Straight up and down are left out, since the rotated up axis is then horizontal and its
        // y is about 0.
        if (std::fabs(d.y) < 0.99f * glm::length(d)) {
            EXPECT_GT(up.y, 0.0f) << "stays upright";
        }
    }
    ExpectNear(Mathf::ToEuler(Mathf::LookRotation(kRight)), {0, 90, 0}, 1e-3f);
    // A zero direction gives no facing, so the identity is expected. The quaternion constructor
    // takes w first.
    EXPECT_EQ(Mathf::LookRotation(glm::vec3(0)), glm::quat(1, 0, 0, 0));

    const glm::quat a = Mathf::Euler(0, 0, 0), b = Mathf::Euler(0, 100, 0);
    EXPECT_NEAR(Mathf::Angle(a, b), 100.0f, 1e-3f);
    EXPECT_NEAR(Mathf::Angle(Mathf::RotateTowards(a, b, 30.0f), a), 30.0f, 1e-3f);
    // The step of 500 is more than the 100 degrees between the two, so the turn has to stop at b
    // rather than run past it.
    EXPECT_LT(Mathf::Angle(Mathf::RotateTowards(a, b, 500.0f), b), 1e-3f);
    EXPECT_NEAR(Mathf::Angle(Mathf::Slerp(a, b, 0.25f), a), 25.0f, 1e-2f);
    // The short way round: 350 degrees of yaw is 10 the other way.
    EXPECT_NEAR(Mathf::Angle(Mathf::Slerp(a, Mathf::Euler(0, 350, 0), 0.5f), a), 5.0f, 1e-2f);
}

TEST(Mathf, ApproximatelyIsRelative) {
    struct Case {
        float a, b;
        bool equal;
    };
    // The allowed gap grows with the values: 0.5 is accepted at a million and 2 is not, while at 1
    // even 0.00001 is too much. Around 0 only a minute fixed gap remains, which admits 1e-45 but
    // not 1e-40.
    const Case cases[] = {
        {1.0f, 1.0f + 1e-7f, true}, {1.0f, 1.00001f, false},   {0.0f, 0.0f, true},    {0.0f, 1e-45f, true},
        {0.0f, 1e-40f, false},      {1e6f, 1e6f + 0.5f, true}, {1e6f, 1e6f + 2.0f, false}, {-1.0f, 1.0f, false},
        {-3.0f, -3.0f, true},
    };
    for (const auto& c : cases) EXPECT_EQ(Mathf::Approximately(c.a, c.b), c.equal) << c.a << " vs " << c.b;
}

TEST(Mathf, AngleAndRangeHelpers) {
    struct Case {
        const char* what;
        float actual, expected;
    };
    // Angle differences are wrapped, results are not: halfway from 350 to 10 is 350 + 20 / 2 =
    // 360, not 0. Repeat differs from a plain remainder, which would give -1 for -1 and 3.
    // PingPong at 4 has climbed to 3 and come back 1, hence 2.
    const Case cases[] = {
        {"DeltaAngle wraps", Mathf::DeltaAngle(1080.0f, 90.0f), 90.0f},
        {"DeltaAngle takes the short way", Mathf::DeltaAngle(0.0f, 190.0f), -170.0f},
        {"MoveTowardsAngle across 0", Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f},
        {"LerpAngle across 0", Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f},
        {"Repeat negative", Mathf::Repeat(-1.0f, 3.0f), 2.0f},
        {"PingPong down leg", Mathf::PingPong(4.0f, 3.0f), 2.0f},
        {"MoveTowards stops at target", Mathf::MoveTowards(1.0f, 1.5f, 2.0f), 1.5f},
        {"MoveTowards limited", Mathf::MoveTowards(1.0f, -5.0f, 2.0f), -1.0f},
        {"InverseLerp clamps", Mathf::InverseLerp(2.0f, 4.0f, 5.0f), 1.0f},
        {"InverseLerp equal ends", Mathf::InverseLerp(2.0f, 2.0f, 5.0f), 0.0f},
        {"Lerp clamps", Mathf::Lerp(0.0f, 10.0f, 2.0f), 10.0f},
        {"LerpUnclamped", Mathf::LerpUnclamped(0.0f, 10.0f, 2.0f), 20.0f},
        {"Sign of zero", Mathf::Sign(0.0f), 1.0f},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.actual, c.expected, 1e-5f) << c.what;
    // The target is 5 units away, so a step of 2.5 goes exactly halfway, and the step of 9 below
    // ends on the target.
    ExpectNear(Mathf::MoveTowards(glm::vec3(0), glm::vec3(3, 4, 0), 2.5f), {1.5f, 2.0f, 0});
    ExpectNear(Mathf::MoveTowards(glm::vec3(0), glm::vec3(3, 4, 0), 9.0f), {3, 4, 0});
}

}  // namespace
}  // namespace engine::test
