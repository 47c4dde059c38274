/*
 * Builds each Bezier curve by blending two curves of the next lower degree over overlapping
 * control points, down to plain linear steps. The curve starts at the first point and ends at the
 * last; the points between only pull it towards them.
 */
#include "game/utilities/CustomLerp.h"

#include <algorithm>

#include <glm/common.hpp>

namespace hospital::CustomLerp {

namespace {
glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float t) { return a + (b - a) * t; }
float Clamp01(float t) { return std::clamp(t, 0.f, 1.f); }
}  // namespace

glm::vec3 QuadraticLerp(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, float t) {
    t = Clamp01(t);
    // With heights 0, 1 and 0 and t at 0.5, both inner blends give 0.5 and so does the result: the
    // arc rises to half the middle point's height.
    return Lerp(Lerp(a, b, t), Lerp(b, c, t), t);
}

glm::vec3 CubicLerp(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d, float t) {
    t = Clamp01(t);
    return Lerp(QuadraticLerp(a, b, c, t), QuadraticLerp(b, c, d, t), t);
}

glm::vec3 QuarticLerp(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
                      const glm::vec3& e, float t) {
    t = Clamp01(t);
    return Lerp(CubicLerp(a, b, c, d, t), CubicLerp(b, c, d, e, t), t);
}

glm::vec3 QuinticLerp(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
                      const glm::vec3& e, const glm::vec3& f, float t) {
    t = Clamp01(t);
    return Lerp(QuarticLerp(a, b, c, d, e, t), QuarticLerp(b, c, d, e, f, t), t);
}

glm::quat Nlerp(const glm::quat& a, const glm::quat& b, float t) {
    t = Clamp01(t);
    // b and -b are the same rotation; a negative dot product means -b is the nearer one.
    glm::quat to = glm::dot(a, b) < 0.f ? -b : b;
    glm::quat q(a.w + (to.w - a.w) * t, a.x + (to.x - a.x) * t, a.y + (to.y - a.y) * t, a.z + (to.z - a.z) * t);
    float len = glm::length(q);
    // Guards the division when the blend has almost no length, as with zero quaternions.
    return len > 1e-12f ? q / len : b;
}

glm::vec3 GetMidPoint(const glm::vec3& a, const glm::vec3& b, float yOffset) {
    glm::vec3 m = (a + b) * 0.5f;
    m.y += yOffset;
    return m;
}

}  // namespace hospital::CustomLerp
