/*
 * Drops carried items by running the gauge at two lengths: ResetGauge sets it to zero for the
 * first drop, SoftResetGauge to kDropInterval for those that follow.
 */
#include "game/zones/TrashZone.h"

#include "game/common/SFX.h"
#include "game/managers/AudioManager.h"
#include "game/managers/PlayerManager.h"

namespace hospital {

void TrashZone::Reflect(engine::TypeBuilder<TrashZone>& t) {
    t.Field("_trashPoint", &TrashZone::_trashPoint).Field("_zoneCanvas", &TrashZone::_zoneCanvas);
}

void TrashZone::Update() {
    Zone::Update();
    _canvasPop.Follow(*this, _zoneCanvas.Get(), _isPlayerHere);
}

void TrashZone::ResetGauge() {
    // Set before the base reset, so the gauge restarts with the new length.
    GAUGE_MAX_TIME = 0.f;
    GaugeZone::ResetGauge();
}

void TrashZone::SoftResetGauge() {
    GAUGE_MAX_TIME = kDropInterval;
    GaugeZone::ResetGauge();
}

bool TrashZone::CanProcessGauge() {
    auto* pm = PlayerManager::Instance();
    return pm && pm->IsCarryingStack();
}

void TrashZone::PerformGaugeAction() {
    // Comes before the carrying test, so the next gauge uses the interval even if nothing is
    // dropped now.
    SoftResetGauge();
    auto* pm = PlayerManager::Instance();
    // The stack may have emptied since the gauge filled.
    if (!pm || !pm->IsCarryingStack()) return;
    // Without a trash point the item goes to the zone's own position.
    pm->RemoveBottomStack(_trashPoint ? *_trashPoint : transform());
    if (auto* audio = AudioManager::Instance()) audio->PlayOneShotSFX(SFX::TAKE_DRUG);
}

void TrashZone::PlayerLeavesZone() {
    _playerActivateZone = false;
    // Returns to the zero length, so the next visit again starts with an immediate drop.
    ResetGauge();
}

}  // namespace hospital
