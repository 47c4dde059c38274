#pragma once
// A collider's shape in world space, and the exact tests between shapes that the physics scene
// runs after its grid has found candidates. Spheres and capsules are "round": a segment (a == b
// for a sphere) swept by a radius. Boxes are oriented.
#include <optional>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/physics/Bounds.h"

namespace engine {

enum class ShapeKind { Box, Sphere, Capsule };

struct Shape {
    ShapeKind kind = ShapeKind::Sphere;
    glm::vec3 center{0.f};
    glm::quat rotation{1.f, 0.f, 0.f, 0.f};
    glm::vec3 halfExtents{0.f};  // boxes
    glm::vec3 a{0.f}, b{0.f};    // round shapes: the core segment
    float radius = 0.f;          // round shapes

    static Shape Box(const glm::vec3& center, const glm::quat& rotation, const glm::vec3& halfExtents);
    static Shape Sphere(const glm::vec3& center, float radius);
    static Shape Capsule(const glm::vec3& a, const glm::vec3& b, float radius);

    bool round() const { return kind != ShapeKind::Box; }
    Bounds bounds() const;
    // Half the thickness of the thinnest part: how far a body may move in one sub-step.
    float thinnest() const;

    // How to push `mover` out of `fixed`: a unit normal (pointing away from `fixed`) and a depth.
    // Nothing when they do not overlap (touching is not overlapping).
    struct Contact {
        glm::vec3 normal{0.f, 1.f, 0.f};
        float depth = 0.f;
    };
    static std::optional<Contact> Penetration(const Shape& mover, const Shape& fixed);
    static bool Overlaps(const Shape& x, const Shape& y) { return Penetration(x, y).has_value(); }

    // First entry of a ray into the shape within maxDistance. A ray that starts inside misses.
    struct Hit {
        float distance = 0.f;
        glm::vec3 normal{0.f};
    };
    std::optional<Hit> Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance) const;
};

}  // namespace engine
