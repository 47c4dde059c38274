/*
 * Moves an actor toward its agent's own mesh position and tests a target for arrival and layer
 * name.
 */
#include "engine/nav/NavFollow.h"

#include "engine/core/MathUtil.h"
#include "engine/core/Object.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/scene/LayerMask.h"

namespace engine {

void NavFollow::Step(Transform& actor, const NavMeshAgent& agent, glm::vec3& velocity, float dt) {
    actor.SetPosition(Mathf::SmoothDamp(actor.position(), agent.nextPosition(), velocity, kSmoothTime,
                                        Mathf::Infinity, dt));
}

bool NavFollow::HasArrived(const Transform& actor, const Transform& target) {
    const glm::vec3 d = target.position() - actor.position();
    // Squared lengths save a square root: 0.2 m apart gives 0.04 and has arrived, 0.3 m gives 0.09
    // and has not.
    return glm::dot(d, d) < kArrivalSqrDistance;
}

bool NavFollow::TargetLayerIs(const Transform& target, std::string_view layerName) {
    return LayerMask::LayerToName(target.object().layer()) == layerName;
}

}  // namespace engine
