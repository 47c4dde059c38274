#pragma once
// An area that names the placement of the next interstitial when anything enters it.
#include "engine/core/Behaviour.h"
#include "game/ads/AdController.h"

namespace hospital {

class InterstitialTrigger : public engine::Behaviour {
    ENGINE_TYPE(InterstitialTrigger, engine::Behaviour, "hospital.InterstitialTrigger")
public:
    static void Reflect(engine::TypeBuilder<InterstitialTrigger>& t) { t.Field("_placementName", &InterstitialTrigger::_placementName); }
    void OnTriggerEnter(engine::Collider&) override {
        if (auto* ads = AdController::Instance()) ads->InterPlacement = _placementName;
    }

private:
    AdController::InterPlacementType _placementName = AdController::InterPlacementType::Unknown;
};

}  // namespace hospital
