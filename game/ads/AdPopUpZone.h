#pragma once
// A floor area where reward pop-ups appear; the last one the player entered is where they go.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "sdk/services/ads/ERewardedPlacement.h"

namespace hospital {

class AdPopUpZone : public engine::Behaviour {
    ENGINE_TYPE(AdPopUpZone, engine::Behaviour, "hospital.AdPopUpZone")
public:
    static void Reflect(engine::TypeBuilder<AdPopUpZone>& t);
    // A point inside the area's bounds, 0.1 above the floor.
    glm::vec3 GetRandomPos() const;
    void OnTriggerEnter(engine::Collider& other) override;

    Halvern::DudozaDed::Ads::ERewardedPlacement Placement = Halvern::DudozaDed::Ads::ERewardedPlacement::Unknown;

protected:
    void Awake() override;

private:
    engine::Ref<engine::BoxCollider> _zoneCollider;
};

}  // namespace hospital
