#pragma once
// A half line: an origin and a unit direction.
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace engine {

struct Ray {
    glm::vec3 origin{0.f};
    glm::vec3 direction{0.f, 0.f, 1.f};

    Ray() = default;
    // A zero direction stays zero: such a ray hits nothing.
    Ray(const glm::vec3& o, const glm::vec3& d) : origin(o), direction(Normalized(d)) {}

    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }

private:
    static glm::vec3 Normalized(const glm::vec3& d) {
        float len = glm::length(d);
        return len > 1e-12f ? d / len : glm::vec3(0.f);
    }
};

}  // namespace engine
