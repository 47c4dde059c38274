#pragma once
// Bezier curves through control points, by a fraction t clamped to [0, 1]. Every flying bill,
// carried item and pill follows QuadraticLerp.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace hospital::CustomLerp {

glm::vec3 QuadraticLerp(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, float t);
glm::vec3 CubicLerp(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d, float t);
glm::vec3 QuarticLerp(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
                      const glm::vec3& e, float t);
glm::vec3 QuinticLerp(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
                      const glm::vec3& e, const glm::vec3& f, float t);
// Halfway between a and b, raised by yOffset.
glm::vec3 GetMidPoint(const glm::vec3& a, const glm::vec3& b, float yOffset);

// Normalised linear interpolation of rotations along the shorter way, t clamped to [0, 1].
glm::quat Nlerp(const glm::quat& a, const glm::quat& b, float t);

}  // namespace hospital::CustomLerp
