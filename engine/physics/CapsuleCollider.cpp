/*
 * Turns radius, height and axis into a world-space segment with a radius around it.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

void CapsuleCollider::Reflect(TypeBuilder<CapsuleCollider>& t) {
    t.Field("radius", &CapsuleCollider::_radius)
        .Field("height", &CapsuleCollider::_height)
        .Field("direction", &CapsuleCollider::_direction);
}

Shape CapsuleCollider::WorldShape() const {
    const Transform& tr = transform();
    int axis = std::clamp(static_cast<int>(_direction), 0, 2);
    glm::vec3 s = glm::abs(tr.lossyScale());
    // A capsule stays round, so the larger of the two cross-axis scales widens it.
    float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
    float r = std::abs(_radius) * across;
    // The caps are taken off the half height: height 2 and radius 0.5 at scale 1 leave 0.5.
    float half = std::max(std::abs(_height) * s[axis] * 0.5f - r, 0.f);
    glm::vec3 local(0.f);
    local[axis] = 1.f;
    glm::vec3 dir = tr.rotation() * local;
    glm::vec3 c = tr.TransformPoint(_center);
    return Shape::Capsule(c - dir * half, c + dir * half, r);
}

}  // namespace engine
