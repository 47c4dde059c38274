#pragma once
// Builds a Detour navigation mesh (one tile) from world-space boxes with Recast.
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Reflect.h"

class dtNavMesh;

namespace engine {

struct NavBakeSettings {
    float agentRadius = 0.5f;     // [Limit: >= 0] [Units: m] walkable areas are eroded by it
    float agentHeight = 2.0f;     // [Limit: > 0] [Units: m] clearance under anything overhead
    float agentMaxClimb = 0.4f;   // [Limit: >= 0] [Units: m] step height
    float agentMaxSlope = 45.0f;  // [Limit: 0..90] [Units: degrees]
    float cellSize = 0.1666667f;  // [Limit: > 0] [Units: m] horizontal voxel size
    float cellHeight = 0.1f;      // [Limit: > 0] [Units: m] vertical voxel size

    static void Reflect(TypeBuilder<NavBakeSettings>& t) {
        t.Field("agentRadius", &NavBakeSettings::agentRadius)
            .Field("agentHeight", &NavBakeSettings::agentHeight)
            .Field("agentMaxClimb", &NavBakeSettings::agentMaxClimb)
            .Field("agentMaxSlope", &NavBakeSettings::agentMaxSlope)
            .Field("cellSize", &NavBakeSettings::cellSize)
            .Field("cellHeight", &NavBakeSettings::cellHeight);
    }
};

// A box in world space: the eight corners in the order of NavBox::Corner.
struct NavBox {
    glm::vec3 corners[8];
    bool walkable = true;  // false: an obstacle, carved out with the agent radius around it

    // A box of local centre and size under a local-to-world matrix.
    static NavBox FromLocal(const glm::mat4& localToWorld, const glm::vec3& center, const glm::vec3& size,
                            bool walkable);
};

struct NavBakeResult {
    dtNavMesh* mesh = nullptr;  // owned by the caller (dtFreeNavMesh); nullptr on failure
    int polygonCount = 0;
    std::string error;
};

class NavMeshBaker {
public:
    // Without any walkable box there is nothing to build: the result names that as its error.
    static NavBakeResult Bake(const std::vector<NavBox>& boxes, const NavBakeSettings& settings);
};

}  // namespace engine
