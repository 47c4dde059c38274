#pragma once
// Scalar and rotation helpers on glm, with the game's conventions.
//
// Coordinates are left-handed with Y up: right = +X, up = +Y, forward = +Z. A positive angle about
// an axis turns the next axis toward the one after it (about Y, forward turns toward right; about
// X, forward turns toward down; about Z, right turns toward up). Angles are in degrees.
//
// Euler angles apply z first, then x, then y: Euler(v) == AngleAxis(v.y, up) * AngleAxis(v.x, right)
// * AngleAxis(v.z, forward). ToEuler returns each angle in [0, 360).
#include <limits>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {

class Mathf {
public:
    static constexpr float PI = 3.14159265358979323846f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    // The smallest positive float (a denormal), as Approximately uses it.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

    static float Clamp(float value, float min, float max);
    static int Clamp(int value, int min, int max);
    static float Clamp01(float value);
    static float Lerp(float a, float b, float t);  // t clamped to [0, 1]
    static float LerpUnclamped(float a, float b, float t);
    // Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
    static float InverseLerp(float a, float b, float value);
    // Moves by at most maxDelta without passing the target (a negative maxDelta moves away).
    static float MoveTowards(float current, float target, float maxDelta);
    static glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDistanceDelta);
    // t wrapped into [0, length).
    static float Repeat(float t, float length);
    // t bounced between 0 and length.
    static float PingPong(float t, float length);
    // The shortest signed difference target - current, in (-180, 180].
    static float DeltaAngle(float current, float target);
    static float MoveTowardsAngle(float current, float target, float maxDelta);
    static float LerpAngle(float a, float b, float t);
    // Equal within a relative tolerance: |b - a| < max(1e-6 * max(|a|, |b|), Epsilon * 8).
    static bool Approximately(float a, float b);
    // 1 for zero and positive values, -1 for negative ones.
    static float Sign(float value);

    // Critically damped spring toward target: reaches it in about smoothTime seconds, never
    // overshoots, and moves no faster than maxSpeed. velocity carries over between calls. A
    // deltaTime of zero or less leaves everything as it is.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                            float deltaTime);
    static glm::vec3 SmoothDamp(const glm::vec3& current, const glm::vec3& target, glm::vec3& velocity,
                                float smoothTime, float maxSpeed, float deltaTime);

    static glm::quat Euler(const glm::vec3& degrees);
    static glm::quat Euler(float x, float y, float z) { return Euler(glm::vec3(x, y, z)); }
    static glm::vec3 ToEuler(const glm::quat& rotation);
    // The rotation that turns forward (+Z) to face `forward` with its up as close to `up` as possible.
    // A zero forward gives identity; a forward parallel to up picks a nearby up.
    static glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = glm::vec3(0, 1, 0));
    // Identity for a zero axis.
    static glm::quat AngleAxis(float degrees, const glm::vec3& axis);
    // The angle in degrees between two rotations, in [0, 180].
    static float Angle(const glm::quat& a, const glm::quat& b);
    static glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegreesDelta);
    // Spherical interpolation along the shorter arc, t clamped to [0, 1].
    static glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t);
    static glm::quat SlerpUnclamped(const glm::quat& a, const glm::quat& b, float t);

    Mathf() = delete;
};

}  // namespace engine
