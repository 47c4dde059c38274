/*
 * Moves one medicine box from a carrier to a shelf in two steps: the shelf's count rises at once
 * through AddDrug, and its items reappear through FillShelf when the box's removal calls back. The
 * doctor gets there through the gauge, a nurse through NurseDeliverDrug without one.
 */
#include "game/pharmacy/DrugDeliverZone.h"

#include "game/managers/PlayerManager.h"
#include "game/nurses/NurseMedControl.h"
#include "game/pharmacy/DrugShelf.h"
#include "game/pharmacy/PharmacyManager.h"

namespace hospital {

void DrugDeliverZone::Reflect(engine::TypeBuilder<DrugDeliverZone>& t) {
    t.Field("_deliverPoint", &DrugDeliverZone::_deliverPoint)
        .Field("_drugShelf", &DrugDeliverZone::_drugShelf)
        .Field("_zoneCanvas", &DrugDeliverZone::_zoneCanvas);
}

void DrugDeliverZone::Update() {
    Zone::Update();
    _canvasPop.Follow(*this, _zoneCanvas.Get(), _isPlayerHere);
}

bool DrugDeliverZone::CheckZoneCondition() {
    auto* pm = PlayerManager::Instance();
    if (!pm || !pm->IsCarryingStack()) return false;
    return Zone::CheckZoneCondition();
}

bool DrugDeliverZone::CanProcessGauge() { return _drugShelf && _drugShelf->NeedRestock(); }

void DrugDeliverZone::PlayerLeavesZone() {
    Zone::PlayerLeavesZone();
    ResetGauge();
}

void DrugDeliverZone::PerformGaugeAction() {
    ResetGauge();
    auto* pm = PlayerManager::Instance();
    DrugShelf* shelf = _drugShelf.Get();
    // Checked again here, since a nurse may have refilled the shelf while the gauge was running.
    if (!pm || !shelf || !shelf->NeedRestock() || !pm->IsCarryingStack()) return;
    // Stocking before the box lands makes NeedRestock false, so a second box cannot go to the same
    // shelf meanwhile.
    shelf->AddDrug();
    engine::Ref<DrugShelf> keep(shelf);
    pm->RemoveTopStack(_deliverPoint ? *_deliverPoint : transform(), [keep] {
        if (keep) keep->FillShelf(true);
    });
    if (auto* pharmacy = PharmacyManager::Instance(); pharmacy && pharmacy->OnboardingArrow()) pharmacy->RemovePharmacyOnboarding();
}

bool DrugDeliverZone::NurseDeliverDrug(NurseMedControl& nurse) {
    DrugShelf* shelf = _drugShelf.Get();
    if (!shelf || !shelf->NeedRestock() || !nurse.IsCarryingStack()) return false;
    shelf->AddDrug();
    engine::Ref<DrugShelf> keep(shelf);
    engine::Ref<NurseMedControl> who(&nurse);
    // Both references are tested again in the callback, because either object may be gone by then.
    nurse.RemoveTopStack(_deliverPoint ? *_deliverPoint : transform(), [keep, who] {
        if (keep) keep->FillShelf(false);
        if (who) who->ReturnToPost();
    });
    return true;
}

}  // namespace hospital
