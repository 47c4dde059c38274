#pragma once
// Queries against the current world's colliders, and the layer collision switches.
//
// Queries see colliders as their transforms stand at the moment of the call. A world that has
// never had a collider answers with no hit and an empty list.
#include <limits>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

class Physics {
public:
    static constexpr int kAllLayers = -1;
    // Every layer but 2 ("Ignore Raycast").
    static constexpr int kDefaultRaycastLayers = ~(1 << 2);

    // The nearest collider the ray enters within maxDistance, on the layers of layerMask; trigger
    // colliders count when queryTriggers is true. A ray that starts inside a collider does not hit it.
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = std::numeric_limits<float>::infinity(),
                                             int layerMask = kDefaultRaycastLayers, bool queryTriggers = true);
    // Every collider overlapping the sphere, in the order the colliders registered.
    static std::vector<Collider*> SphereOverlap(const glm::vec3& center, float radius, int layerMask = kAllLayers,
                                                bool queryTriggers = true);

    // The project settings' matrix: which layer pairs touch (solid contact and trigger pairs).
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
};

}  // namespace engine
