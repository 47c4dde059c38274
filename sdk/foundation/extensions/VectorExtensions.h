#pragma once
// Component-wise arithmetic, distances, Bezier points, clamping and interpolation of 2-, 3- and
// 4-component float vectors and 2- and 3-component integer vectors. Remainders take the sign of
// the dividend; integer division truncates towards zero, and an integer divisor of 0 throws
// std::domain_error (a programming error).
#include <glm/glm.hpp>

namespace Halvern {

class VectorExtensions {
public:
    static glm::vec3 Multiply(const glm::vec3& a, const glm::vec3& b) { return a * b; }
    static glm::vec4 Multiply(const glm::vec4& a, const glm::vec4& b) { return a * b; }

    static glm::vec3 Divide(const glm::vec3& a, const glm::vec3& b) { return a / b; }
    static glm::vec4 Divide(const glm::vec4& a, const glm::vec4& b) { return a / b; }
    static glm::ivec2 Divide(const glm::ivec2& a, const glm::ivec2& b);
    static glm::ivec3 Divide(const glm::ivec3& a, const glm::ivec3& b);

    static glm::vec2 Remainder(const glm::vec2& a, const glm::vec2& b);
    static glm::vec3 Remainder(const glm::vec3& a, const glm::vec3& b);
    static glm::vec4 Remainder(const glm::vec4& a, const glm::vec4& b);
    static glm::ivec2 Remainder(const glm::ivec2& a, const glm::ivec2& b);
    static glm::ivec3 Remainder(const glm::ivec3& a, const glm::ivec3& b);

    // The truncated quotient; the remainder goes to `result`.
    static glm::ivec2 DivRem(const glm::ivec2& a, const glm::ivec2& b, glm::ivec2& result);
    static glm::ivec3 DivRem(const glm::ivec3& a, const glm::ivec3& b, glm::ivec3& result);

    static float SqrDistance(const glm::vec2& a, const glm::vec2& b) { return Sq(a - b); }
    static float SqrDistance(const glm::vec3& a, const glm::vec3& b) { return Sq(a - b); }
    static float SqrDistance(const glm::vec4& a, const glm::vec4& b) { return Sq(a - b); }

    // t is not clamped.
    template <class V>
    static V CalcBezier(const V& p0, const V& p1, const V& p2, float t) {
        const float u = 1.f - t;
        return u * u * p0 + 2.f * u * t * p1 + t * t * p2;
    }
    template <class V>
    static V CalcBezier(const V& p0, const V& p1, const V& p2, const V& p3, float t) {
        const float u = 1.f - t;
        return u * u * u * p0 + 3.f * u * u * t * p1 + 3.f * u * t * t * p2 + t * t * t * p3;
    }

    // Below min gives min, above max gives max, per component.
    template <class V>
    static V Clamp(const V& value, const V& min, const V& max) {
        V out = value;
        for (int i = 0; i < V::length(); ++i) {
            if (out[i] < min[i]) out[i] = min[i];
            else if (out[i] > max[i]) out[i] = max[i];
        }
        return out;
    }
    template <class V>
    static V Clamp01(const V& value) {
        return Clamp(value, V(0.f), V(1.f));
    }
    // t is clamped to [0, 1] first.
    template <class V>
    static V Lerp(const V& a, const V& b, float t) {
        t = t < 0.f ? 0.f : (t > 1.f ? 1.f : t);
        return a + (b - a) * t;
    }

    VectorExtensions() = delete;

private:
    template <class V>
    static float Sq(const V& d) {
        return glm::dot(d, d);
    }
};

}  // namespace Halvern
