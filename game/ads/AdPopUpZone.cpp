/*
 * Entering the trigger stores this area in the ad controller's PopUpArea, from which
 * PopUpReward::Place later draws random points.
 */
#include "game/ads/AdPopUpZone.h"

#include "engine/core/Random.h"
#include "game/ads/AdController.h"

namespace hospital {

void AdPopUpZone::Reflect(engine::TypeBuilder<AdPopUpZone>& t) { t.Field("Placement", &AdPopUpZone::Placement); }

void AdPopUpZone::Awake() { _zoneCollider.Reset(object().GetComponent<engine::BoxCollider>()); }

glm::vec3 AdPopUpZone::GetRandomPos() const {
    const glm::vec3 c = transform().position() + (_zoneCollider ? _zoneCollider->center() : glm::vec3(0.f));
    // A collider 4 wide whose centre lies at x = 10 gives a half of 2, so x is drawn between 8 and
    // 12; with no collider both ranges shrink to the object's own position.
    const glm::vec3 half = _zoneCollider ? _zoneCollider->size() * 0.5f : glm::vec3(0.f);
    return {engine::Random::Range(c.x - half.x, c.x + half.x), 0.1f, engine::Random::Range(c.z - half.z, c.z + half.z)};
}

void AdPopUpZone::OnTriggerEnter(engine::Collider&) {
    if (auto* ads = AdController::Instance()) ads->PopUpArea.Reset(this);
}

}  // namespace hospital
