#pragma once
// The navigation state of one world: the baked mesh, its query, the crowd and the registered
// surfaces, obstacles and agents. Kept in a Statics slot and bound to the current world on first
// use; a new world starts from nothing. Internal to engine/nav: game code uses the components.
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include "engine/nav/NavMeshBaker.h"

namespace engine {

class NavMeshAgent;
class NavMeshObstacle;
class NavMeshSurface;
class World;

// Crowd settings shared with the benchmark's bare crowd, so both steer alike.
struct NavCrowdSetup {
    static constexpr float kMaxAgentRadius = 2.f;
    static constexpr int kMaxPathNodes = 2048;
    static void ConfigureAvoidance(dtCrowd& crowd);
    static dtCrowdAgentParams Params(float radius, float height, float speed, float acceleration);
};

class NavWorld {
public:
    // The state of the current world, made on first use; nullptr without a world.
    static NavWorld* Current();
    // The state if the service has been used and its world is current, else nullptr.
    static NavWorld* IfBound();

    NavWorld();
    ~NavWorld();
    NavWorld(const NavWorld&) = delete;
    NavWorld& operator=(const NavWorld&) = delete;

    void AddSurface(NavMeshSurface& s);
    void RemoveSurface(NavMeshSurface& s);
    void AddObstacle(NavMeshObstacle& o);
    void RemoveObstacle(NavMeshObstacle& o);
    void AddAgent(NavMeshAgent& a);
    void RemoveAgent(NavMeshAgent& a);

    // Bakes when something changed and places agents that wait for the mesh.
    void Sync();
    // Bakes now. Returns whether there is a mesh.
    bool Bake();
    bool HasMesh() const { return _mesh != nullptr; }
    int PolygonCount() const { return _polygons; }

    // One crowd step: parameters, DetourCrowd, then transforms.
    void Update(float dt);

    // The nearest mesh point within half extents of p.
    bool Nearest(const glm::vec3& p, const glm::vec3& halfExtents, dtPolyRef& ref, glm::vec3& point) const;

    dtCrowd* crowd() { return _crowd; }
    dtNavMeshQuery* query() { return _query; }
    const dtQueryFilter& filter() const { return _filter; }
    dtNavMesh* mesh() { return _mesh; }

    // Placement of one agent (on enable, warp, after a bake). False when off the mesh.
    bool Place(NavMeshAgent& a, const glm::vec3& at);
    void Unplace(NavMeshAgent& a);
    void PushParams(NavMeshAgent& a);

private:
    void FreeMesh();
    void MakeCrowd(int capacity);
    void ApplyTransform(NavMeshAgent& a, const dtCrowdAgent& ag, float dt);

    std::vector<NavMeshSurface*> _surfaces;
    std::vector<NavMeshObstacle*> _obstacles;
    std::vector<NavMeshAgent*> _agents;
    std::vector<NavMeshAgent*> _byIndex;  // crowd index -> agent
    bool _dirty = false;
    dtNavMesh* _mesh = nullptr;
    dtNavMeshQuery* _query = nullptr;
    dtCrowd* _crowd = nullptr;
    int _capacity = 0;
    int _polygons = 0;
    dtQueryFilter _filter;
};

}  // namespace engine
