#pragma once
// What a ray hit: the collider, the point and surface normal in world space, the distance.
#include <glm/vec3.hpp>

namespace engine {

class Collider;

struct RaycastHit {
    Collider* collider = nullptr;
    glm::vec3 point{0.f};
    glm::vec3 normal{0.f};
    float distance = 0.f;
};

}  // namespace engine
