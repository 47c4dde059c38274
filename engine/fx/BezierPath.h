#pragma once
// A road made of cubic Bezier segments, for actors that drive along it by distance.
//
// `points` are in the object's local space: anchor, control, control, anchor, control, control,
// anchor... (3n + 1 points for n segments). The curve is sampled into a polyline every
// `spacing` units along its length; every query works on that polyline in world space (the
// object's transform applies), rebuilt when the points or the transform change. Distances below
// 0 or beyond the length stop at the ends. A path with fewer than 4 points is the single point
// it has (or the object's position) and has length 0.
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"

namespace engine {

class BezierPath : public Component {
    ENGINE_TYPE(BezierPath, Component, "engine.BezierPath")
public:
    static void Reflect(TypeBuilder<BezierPath>& t);

    std::vector<glm::vec3> points;
    float spacing = 0.1f;  // [Limit: > 0] [Units: m] between polyline samples

    // After changing points or spacing in code.
    void Changed() { _builtVersion = ~0ull; }

    float length() const;
    glm::vec3 GetPointAtDistance(float distance) const;
    // Facing along the path, up toward world up.
    glm::quat GetRotationAtDistance(float distance) const;
    glm::vec3 GetDirectionAtDistance(float distance) const;
    glm::vec3 GetClosestPointOnPath(const glm::vec3& worldPoint) const;
    float GetClosestDistanceAlongPath(const glm::vec3& worldPoint) const;

private:
    void Build() const;
    // Segment index and fraction at a distance.
    void Locate(float distance, std::size_t& i, float& t) const;

    mutable std::vector<glm::vec3> _verts;   // world space
    mutable std::vector<float> _cumulative;  // distance at each vertex
    mutable std::uint64_t _builtVersion = ~0ull;
    mutable std::size_t _builtCount = 0;
};

}  // namespace engine
