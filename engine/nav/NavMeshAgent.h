#pragma once
// An actor that walks the world's navigation mesh, steered by the crowd (DetourCrowd).
//
// The crowd moves every enabled agent once per frame, in Phase::Animate (after Update and the
// frame's routines, before LateUpdate), by the frame's scaled delta time: a time scale of 0
// freezes agents, 2 moves them twice as far per frame. Floor actors that read nextPosition() in
// FixedUpdate therefore see the position of the last frame's crowd update.
//
// - updatePosition (default on): after each crowd update the transform takes the agent's
//   position. Off: the agent walks on by itself (nextPosition) and the transform is left to the
//   caller (see NavFollow). Switching it back on puts the transform at nextPosition at once.
// - updateRotation (default on): the transform turns toward the walking direction at
//   angularSpeed, whether or not updatePosition is on.
// - Enabling the agent (component enabled and object active) places it at the nearest mesh point
//   to its transform; disabling removes it from the crowd and forgets its path. An agent that
//   finds no mesh point within 2 m (or no mesh at all) is off the mesh: SetDestination and Warp
//   return false, velocity is zero, paths are invalid. It is placed again at the next bake.
// - Paths are planned over a few frames (pathPending). A destination on a part of the floor that
//   cannot be reached gives PathPartial and the agent walks to the nearest reachable point; a
//   destination more than 2 m away from any walkable area gives PathInvalid. Neither blocks.
// - isStopped keeps the path and brakes at acceleration; clearing it walks on.
// - Avoidance: an agent ignores neighbours whose avoidancePriority is higher (less important)
//   than its own when it has no equal or more important neighbour: those neighbours give way.
#include <limits>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/nav/NavTypes.h"

namespace engine {

class NavWorld;

class NavMeshAgent : public Behaviour {
    ENGINE_TYPE(NavMeshAgent, Behaviour, "engine.NavMeshAgent")
public:
    static void Reflect(TypeBuilder<NavMeshAgent>& t);
    ~NavMeshAgent() override;

    float speed() const { return _speed; }
    void SetSpeed(float v);
    float acceleration() const { return _acceleration; }
    void SetAcceleration(float v);
    float angularSpeed() const { return _angularSpeed; }
    void SetAngularSpeed(float v) { _angularSpeed = v; }
    float stoppingDistance() const { return _stoppingDistance; }
    void SetStoppingDistance(float v) { _stoppingDistance = v; }
    float radius() const { return _radius; }
    void SetRadius(float v);
    float height() const { return _height; }
    void SetHeight(float v);
    // 0..99; lower is more important.
    int avoidancePriority() const { return _avoidancePriority; }
    void SetAvoidancePriority(int v);

    bool updatePosition() const { return _updatePosition; }
    void SetUpdatePosition(bool on);
    bool updateRotation() const { return _updateRotation; }
    void SetUpdateRotation(bool on) { _updateRotation = on; }
    bool isStopped() const { return _isStopped; }
    void SetIsStopped(bool stopped);

    // Plans a path to the mesh point nearest to target. False (and PathInvalid) when the agent is
    // off the mesh or no walkable point lies within 2 m of target.
    bool SetDestination(const glm::vec3& target);
    glm::vec3 destination() const { return _destination; }
    // Moves the agent (and its transform) to the nearest mesh point and forgets its path.
    bool Warp(const glm::vec3& position);
    void ResetPath();

    // The agent's own position on the mesh (the transform's while it is off the mesh).
    glm::vec3 nextPosition() const;
    glm::vec3 velocity() const;
    bool isOnNavMesh() const;
    bool pathPending() const;
    bool hasPath() const;
    NavMeshPathStatus pathStatus() const;
    // The agent's position, then each corner of the path up to its end; empty without a path.
    // Kept by the agent and valid until the next call, so asking every frame allocates nothing.
    const std::vector<glm::vec3>& corners() const;
    // Along the corners; infinity while the path is pending, 0 without a path.
    float remainingDistance() const;

protected:
    void OnActiveChanged(bool on) override;

private:
    friend class NavWorld;

    float _speed = 3.5f;             // [Limit: >= 0] [Units: m/s]
    float _acceleration = 8.f;       // [Limit: >= 0] [Units: m/s²]
    float _angularSpeed = 120.f;     // [Limit: >= 0] [Units: degrees/s]
    float _stoppingDistance = 0.f;   // [Limit: >= 0] [Units: m]
    float _radius = 0.5f;            // [Limit: 0.05..2] [Units: m]
    float _height = 2.f;             // [Limit: > 0] [Units: m]
    int _avoidancePriority = 50;     // [Limit: 0..99]

    bool _updatePosition = true;
    bool _updateRotation = true;
    bool _isStopped = false;
    glm::vec3 _destination{0.f};
    bool _hasDestination = false;
    bool _requestFailed = false;

    // Crowd bookkeeping (NavWorld).
    NavWorld* _nav = nullptr;
    int _crowdIndex = -1;
    mutable std::vector<glm::vec3> _corners;  // what corners() last gave
    bool _paramsDirty = true;
    bool _assertive = false;
    bool _braking = false;
};

}  // namespace engine
