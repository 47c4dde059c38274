/*
 * Registers the radius for reflection and builds the world sphere from the transform.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

void SphereCollider::Reflect(TypeBuilder<SphereCollider>& t) { t.Field("radius", &SphereCollider::_radius); }

Shape SphereCollider::WorldShape() const {
    const Transform& tr = transform();
    glm::vec3 s = glm::abs(tr.lossyScale());
    // Radius 0.5 under scale (1, -3, 2) becomes 1.5; the absolute values keep mirrored scales from
    // giving a negative radius.
    return Shape::Sphere(tr.TransformPoint(_center), std::abs(_radius) * std::max(s.x, std::max(s.y, s.z)));
}

}  // namespace engine
