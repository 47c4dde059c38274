#pragma once
// The walkable floor of a scene, baked into the world's navigation mesh.
//
// Every enabled surface on an active object contributes its walkable boxes (in its object's local
// space, so a rotated or scaled object rotates and scales them); every active NavMeshObstacle is
// carved out of them with the agent radius around it. The bake happens on the first navigation
// use after a surface or an obstacle was switched on or off (at scene load that is the first
// agent or query of the scene), never in the middle of a crowd update. The settings of the first
// enabled surface apply to the whole mesh. A surface without walkable boxes adds nothing; a bake
// with nothing walkable logs one warning and leaves the world without a mesh (agents then stay
// off the mesh and report invalid paths).
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/nav/NavMeshBaker.h"

namespace engine {

struct NavBoxSource {
    glm::vec3 center{0.f};      // [Units: m] in the object's local space
    glm::vec3 size{1.f, 0.1f, 1.f};  // [Limit: > 0] [Units: m]

    static void Reflect(TypeBuilder<NavBoxSource>& t) { t.Field("center", &NavBoxSource::center).Field("size", &NavBoxSource::size); }
};

class NavMeshSurface : public Behaviour {
    ENGINE_TYPE(NavMeshSurface, Behaviour, "engine.NavMeshSurface")
public:
    static void Reflect(TypeBuilder<NavMeshSurface>& t);

    std::vector<NavBoxSource> walkableBoxes;
    NavBakeSettings settings;

    // Bakes now (with every active surface and obstacle) instead of on next use. Returns whether
    // the world has a mesh afterwards.
    bool BuildNavMesh();

    // The boxes in world space.
    void CollectBoxes(std::vector<NavBox>& out) const;

protected:
    void OnActiveChanged(bool on) override;
};

}  // namespace engine
