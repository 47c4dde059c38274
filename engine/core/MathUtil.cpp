/*
 * Does scalar, angle, spring and rotation arithmetic without stored state; the springs keep their
 * velocity in a variable the caller passes back each step. The angle helpers build on Repeat and
 * DeltaAngle, which reduce a difference to the short way round. Euler and ToEuler are a pair that
 * must agree on one multiplication order, and the rotation steppers go through Angle and
 * SlerpUnclamped.
 */
#include "engine/core/MathUtil.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

// fmod keeps the sign of its input, so negatives need one more turn: -450 becomes -90, then 270.
float NormalizeDegrees(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0) d += 360.0f;
    // fmod of a tiny negative value plus 360 rounds to 360 itself.
    return d >= 360.0f ? 0.0f : d;
}

}  // namespace

// The lower bound is tested first, so with min above max a value below min gives min. A NaN fails
// both tests and passes through.
float Mathf::Clamp(float value, float min, float max) { return value < min ? min : (value > max ? max : value); }
int Mathf::Clamp(int value, int min, int max) { return value < min ? min : (value > max ? max : value); }
float Mathf::Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }
float Mathf::Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
float Mathf::LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

float Mathf::InverseLerp(float a, float b, float value) {
    // Equal ends would divide by zero. Reversed ends work: from 10 to 0, the value 2.5 gives -7.5
    // / -10 = 0.75.
    if (a == b) return 0.0f;
    return Clamp01((value - a) / (b - a));
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    // A negative maxDelta fails the test above and steps backwards: from 2 toward 5 by -1 gives 1.
    return current + Sign(target - current) * maxDelta;
}

glm::vec3 Mathf::MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDistanceDelta) {
    const glm::vec3 toTarget = target - current;
    const float distance = glm::length(toTarget);
    // The zero-distance test comes first because the division below would otherwise be 0 / 0.
    if (distance == 0.0f || (maxDistanceDelta >= 0 && distance <= maxDistanceDelta)) return target;
    return current + toTarget / distance * maxDistanceDelta;
}

// floor rounds toward minus infinity, so negatives wrap upward: Repeat(-30, 360) = -30 + 360 =
// 330. The clamp holds rounding error within the range.
float Mathf::Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }

// Folds a double-length cycle in half: with length 3, t = 4 gives 3 - |4 - 3| = 2.
float Mathf::PingPong(float t, float length) { return length - std::fabs(Repeat(t, length * 2.0f) - length); }

float Mathf::DeltaAngle(float current, float target) {
    // From 10 to 350 the difference 340 becomes -20; from 350 to 10, -340 wraps to 20.
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    // The result is not wrapped: from 350 toward 10 by 15 gives 365. Within reach, the target is
    // returned as passed in.
    return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

bool Mathf::Approximately(float a, float b) {
    // The Epsilon term lets two zeros compare equal, as the relative term is then 0 and the test
    // is strict.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

float Mathf::Sign(float value) { return value >= 0.0f ? 1.0f : -1.0f; }

// The critically damped spring of Game Programming Gems 4 (8.1), with the exponential approximated
// by its Taylor series, plus a speed limit and a clamp that stops it crossing the target.
float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    if (!(deltaTime > 0.0f)) return current;
    // Keeps omega finite when smoothTime is zero or negative.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float goal = target;
    // The speed limit works by shortening the distance the spring sees. With maxSpeed 10 and
    // smoothTime 0.5 it is at most 5, so going from 0 to 100 aims at 5 for this step; goal keeps
    // the real target for the crossing test.
    const float maxChange = maxSpeed * smoothTime;
    const float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;
    // From 0 to 10 at rest, with smoothTime 1, deltaTime 0.5 and no speed limit: omega 2, x 1,
    // decay 1 / 2.715 = 0.368, change -10, temp -10. Velocity becomes 7.37 and output 10 - 20 *
    // 0.368 = 2.63.
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Both sides true means crossing upward, both false means reaching or crossing downward.
    // Velocity is cleared so the next call does not carry on past the goal.
    if ((goal - current > 0.0f) == (output > goal)) {
        output = goal;
        velocity = 0.0f;
    }
    return output;
}

glm::vec3 Mathf::SmoothDamp(const glm::vec3& current, const glm::vec3& targetIn, glm::vec3& velocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
    if (!(deltaTime > 0.0f)) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const glm::vec3 goal = targetIn;
    glm::vec3 change = current - targetIn;
    const float maxChange = maxSpeed * smoothTime;
    const float length = glm::length(change);
    // Limits the length, not each axis, so the direction holds: (6, 8, 0) with a limit of 5
    // becomes (3, 4, 0).
    if (length > maxChange) change = change / length * maxChange;
    const glm::vec3 target = current - change;
    const glm::vec3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    glm::vec3 output = target + (change + temp) * decay;
    // Past the goal when the step and what is left point opposite ways.
    if (glm::dot(goal - current, output - goal) > 0.0f) {
        output = goal;
        velocity = glm::vec3(0.0f);
    }
    return output;
}

glm::quat Mathf::Euler(const glm::vec3& degrees) {
    const glm::quat qx = glm::angleAxis(degrees.x * Deg2Rad, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(degrees.y * Deg2Rad, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(degrees.z * Deg2Rad, glm::vec3(0, 0, 1));
    // ToEuler's matrix terms are derived from this exact product; change the order in both or
    // neither.
    return qy * qx * qz;
}

glm::vec3 Mathf::ToEuler(const glm::quat& rotation) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // m[column][row]. For R = Ry * Rx * Rz: R(1,2) = -sin x, R(1,0) / R(1,1) = tan z,
    // R(0,2) / R(2,2) = tan y.
    const float sinX = Clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y, z;
    if (std::fabs(sinX) < 0.9999999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: y and z turn about the same axis, so all of it goes to y.
        z = 0.0f;
        // With x at 90 only y - z can be recovered, so Euler(90, 50, 20) reads back as about (90,
        // 30, 0). At -90 it is y + z.
        y = std::atan2(-m[0][2], m[0][0]);
    }
    return {NormalizeDegrees(x * Rad2Deg), NormalizeDegrees(y * Rad2Deg), NormalizeDegrees(z * Rad2Deg)};
}

glm::quat Mathf::LookRotation(const glm::vec3& forward, const glm::vec3& up) {
    const float length = glm::length(forward);
    if (!(length > 1e-12f)) return glm::quat(1, 0, 0, 0);
    const glm::vec3 z = forward / length;
    glm::vec3 x = glm::cross(up, z);
    // This length is that of up times the sine of the angle to z, so a zero up lands here too.
    // Facing straight up, the reference is -Z, which gives x = +X and y = -Z.
    if (glm::length(x) < 1e-6f) {
        // Looking along up: any perpendicular will do, but pick it steadily.
        x = glm::cross(std::fabs(z.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(0, 0, -1), z);
    }
    x = glm::normalize(x);
    const glm::vec3 y = glm::cross(z, x);
    return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

glm::quat Mathf::AngleAxis(float degrees, const glm::vec3& axis) {
    const float length = glm::length(axis);
    if (!(length > 0.0f)) return glm::quat(1, 0, 0, 0);
    return glm::angleAxis(degrees * Deg2Rad, axis / length);
}

float Mathf::Angle(const glm::quat& a, const glm::quat& b) {
    // A quaternion and its negative are the same rotation, hence fabs; the cap keeps acos in its
    // domain.
    const float d = std::min(std::fabs(glm::dot(a, b)), 1.0f);
    // acos gives half the angle. Differences under about 0.16 degrees read as 0, and RotateTowards
    // then returns its target outright.
    return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * Rad2Deg;
}

glm::quat Mathf::RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    // A 90 degree gap with a 30 degree step gives t = 1/3. A negative step gives a negative t,
    // which turns away.
    return SlerpUnclamped(from, to, std::min(1.0f, maxDegreesDelta / angle));
}

glm::quat Mathf::Slerp(const glm::quat& a, const glm::quat& b, float t) { return SlerpUnclamped(a, b, Clamp01(t)); }

glm::quat Mathf::SlerpUnclamped(const glm::quat& a, const glm::quat& b, float t) {
    // glm blends linearly when the two are almost equal, which does not keep unit length, so the
    // result is normalized.
    return glm::normalize(glm::slerp(a, b, t));
}

}  // namespace engine
