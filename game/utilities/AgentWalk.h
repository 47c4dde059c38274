#pragma once
// A walk led by a navigation agent towards one target: the agent plans the way, and the walker's
// position follows the agent's next position by critically damped smoothing (0.1 s) at each
// physics step, so it stays on the floor however the agent moves. The walker has arrived within
// about 0.22 m of the target.
#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"

namespace hospital {

class AgentWalk {
public:
    void SetTarget(engine::NavMeshAgent* agent, engine::Transform& target);
    // At each physics step, while walking and the agent is on.
    void Follow(engine::Transform& walker, engine::NavMeshAgent* agent);
    // The agent stops; the target stays.
    void Stop(engine::NavMeshAgent* agent);
    // Standing still with no speed left over, as at the start.
    void Reset();
    bool Reached(const engine::Transform& walker) const;
    bool TargetLayerIs(const char* layer) const;
    // The agent plans the way to the target again, for a target that may have moved.
    void Replan(engine::NavMeshAgent* agent) const;

    bool moving() const { return _moving; }
    engine::Transform* target() const { return _target.Get(); }

private:
    engine::Ref<engine::Transform> _target;
    bool _moving = false;
    glm::vec3 _velocity{0.f};
};

}  // namespace hospital
