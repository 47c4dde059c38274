/*
 * Sells drugs from the counter's gauge. Each frame the zone takes the gauge's speed from the
 * pharmacy, runs the base zone's update, then shows the gauge only while a patient queues and a
 * shelf holds a drug. CanProcessGauge applies the same test to the gauge's progress, and a filled
 * gauge ends in one sale.
 */
#include "game/pharmacy/PharmacyZone.h"

#include "game/common/SFX.h"
#include "game/managers/AudioManager.h"
#include "game/pharmacy/PharmacyManager.h"

namespace hospital {

void PharmacyZone::Reflect(engine::TypeBuilder<PharmacyZone>& t) {
    t.Field("_zoneCanvas", &PharmacyZone::_zoneCanvas)
        .Field("_pharmacyAIUnlocked", &PharmacyZone::_pharmacyAIUnlocked)
        .Method("UnlockPharmacyAI", &PharmacyZone::UnlockPharmacyAI);
}

void PharmacyZone::Update() {
    auto* pharmacy = PharmacyManager::Instance();
    _gaugeTimerMultiplier = 1.f + (pharmacy ? pharmacy->SellDrugUpgrade() : 0.f);
    Zone::Update();
    if (pharmacy && pharmacy->PatientInQueueCheck() && pharmacy->HasDrugLeft()) EnableGauge();
    else DisableGauge();
    _canvasPop.Follow(*this, _zoneCanvas.Get(), _isPlayerHere);
}

bool PharmacyZone::CheckZoneCondition() {
    // The automatic cashier skips the base check.
    if (_pharmacyAIUnlocked) return true;
    return GaugeZone::CheckZoneCondition();
}

bool PharmacyZone::CanProcessGauge() {
    auto* pharmacy = PharmacyManager::Instance();
    if (pharmacy && pharmacy->PatientInQueueCheck() && pharmacy->HasDrugLeft()) return true;
    // Progress made before the patient or the drugs ran out is dropped.
    ResetGauge();
    return false;
}

void PharmacyZone::PerformGaugeAction() {
    ResetGauge();
    if (auto* pharmacy = PharmacyManager::Instance()) pharmacy->SellDrug();
    // Sales made while the player is away stay silent.
    if (_isPlayerHere)
        if (auto* audio = AudioManager::Instance()) audio->PlayMoneySFX(SFX::MONEY_CHECK_IN);
}

void PharmacyZone::PlayerLeavesZone() {
    Zone::PlayerLeavesZone();
    ResetGauge();
}

}  // namespace hospital
