#pragma once
// How floor actors walk: the agent's own position updating is off, and in each physics step the
// actor's transform follows the agent's next position by critically damped smoothing (0.1 s, no
// speed limit). An actor has arrived when its squared distance to the target is below 0.05,
// whatever the agent reports; what arrival means is decided by the target object's layer name.
//
//   void FixedUpdate() override {                 // while _isMoving
//       engine::NavFollow::Step(transform(), *_agent, _velocity, engine::Time::deltaTime());
//   }
//   void Update() override {
//       if (_isMoving && engine::NavFollow::HasArrived(transform(), *_target)) StopMove();
//   }
//   if (engine::NavFollow::TargetLayerIs(*_target, "Bed")) GetOnBed();
#include <string_view>

#include <glm/glm.hpp>

namespace engine {

class NavMeshAgent;
class Transform;

class NavFollow {
public:
    static constexpr float kSmoothTime = 0.1f;           // [Units: s]
    static constexpr float kArrivalSqrDistance = 0.05f;  // [Units: m²]

    // One physics step of the follow; `velocity` is the caller's smoothing state.
    static void Step(Transform& actor, const NavMeshAgent& agent, glm::vec3& velocity, float dt);
    static bool HasArrived(const Transform& actor, const Transform& target);
    // The target object's layer has this name (looked up in the project settings at each call).
    static bool TargetLayerIs(const Transform& target, std::string_view layerName);

    NavFollow() = delete;
};

}  // namespace engine
