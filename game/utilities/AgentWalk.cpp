/*
 * Splits a walk between an agent that plans the way and a transform that trails behind it.
 * SetTarget starts the walk and Follow moves the walker; nothing here ends it on arrival, so the
 * caller must ask Reached and call Stop.
 */
#include "game/utilities/AgentWalk.h"

#include <limits>

#include <glm/geometric.hpp>

#include "engine/core/MathUtil.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/scene/LayerMask.h"

namespace hospital {

void AgentWalk::SetTarget(engine::NavMeshAgent* agent, engine::Transform& target) {
    _target.Reset(&target);
    if (agent) {
        agent->SetDestination(target.position());
        agent->SetIsStopped(false);
    }
    _moving = true;
}

void AgentWalk::Follow(engine::Transform& walker, engine::NavMeshAgent* agent) {
    if (!_moving || !agent || !agent->enabled()) return;
    // SmoothDamp keeps its speed in _velocity between calls; the infinite limit means the walker's
    // speed is not capped.
    walker.SetPosition(engine::Mathf::SmoothDamp(walker.position(), agent->nextPosition(), _velocity, 0.1f,
                                                 std::numeric_limits<float>::infinity(), engine::Time::deltaTime()));
}

void AgentWalk::Stop(engine::NavMeshAgent* agent) {
    _moving = false;
    if (agent) agent->SetIsStopped(true);
}

void AgentWalk::Reset() {
    _moving = false;
    _velocity = glm::vec3(0.f);
}

bool AgentWalk::Reached(const engine::Transform& walker) const {
    if (!_target) return false;
    const glm::vec3 d = _target->position() - walker.position();
    // Compares squared lengths, height included: 0.2 m away gives 0.04 and counts as arrived, 0.3
    // m gives 0.09 and does not.
    return glm::dot(d, d) < 0.05f;
}

bool AgentWalk::TargetLayerIs(const char* layer) const {
    return _target && _target->object().layer() == engine::LayerMask::NameToLayer(layer);
}

void AgentWalk::Replan(engine::NavMeshAgent* agent) const {
    if (agent && _target) agent->SetDestination(_target->position());
}

}  // namespace hospital
