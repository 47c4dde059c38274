/*
 * Hands out medicine boxes taken from the pool: to the doctor through the gauge, to a nurse
 * directly. The wait lies in GAUGE_MAX_TIME: ResetGauge makes it zero when the player leaves, so
 * the next visit starts with a box at once, and each gauge action raises it to 0.5.
 */
#include "game/pharmacy/DrugZone.h"

#include "game/common/SFX.h"
#include "game/hud/ArrowManager.h"
#include "game/hud/UIManager.h"
#include "game/managers/AudioManager.h"
#include "game/managers/PlayerManager.h"
#include "game/managers/PoolManager.h"
#include "game/nurses/NurseMedControl.h"
#include "game/pharmacy/PharmacyManager.h"

namespace hospital {

void DrugZone::Reflect(engine::TypeBuilder<DrugZone>& t) {
    t.Field("_medKitSpawnPoint", &DrugZone::_medKitSpawnPoint)
        .Field("_zoneCanvas", &DrugZone::_zoneCanvas)
        .Field("_arrow", &DrugZone::_arrow)
        .Method("SetArrow", &DrugZone::SetArrow)
        .Method("SoftResetGauge", &DrugZone::SoftResetGauge);
}

void DrugZone::Update() {
    Zone::Update();
    _canvasPop.Follow(*this, _zoneCanvas.Get(), _isPlayerHere);
}

bool DrugZone::CheckZoneCondition() {
    if (auto* pm = PlayerManager::Instance(); pm && pm->HasAttachBed()) return false;
    return GaugeZone::CheckZoneCondition();
}

bool DrugZone::CanProcessGauge() {
    auto* pm = PlayerManager::Instance();
    // True from StackFullCheck lets the gauge run, so here it stands for room left.
    return pm && pm->StackFullCheck();
}

void DrugZone::ResetGauge() {
    GAUGE_MAX_TIME = 0.f;
    GaugeZone::ResetGauge();
}

void DrugZone::SoftResetGauge() {
    GAUGE_MAX_TIME = 0.5f;
    GaugeZone::ResetGauge();
}

void DrugZone::PlayerLeavesZone() {
    Zone::PlayerLeavesZone();
    ResetGauge();
}

engine::Object* DrugZone::NewBox() {
    auto* pool = PoolManager::Instance();
    // Null without a pool or a pooled box, so both callers test the result.
    engine::Object* box = pool ? pool->GetObject("MedBox") : nullptr;
    if (!box) return nullptr;
    if (auto* at = _medKitSpawnPoint.Get()) box->transform().SetPositionAndRotation(at->position(), at->rotation());
    return box;
}

void DrugZone::PerformGaugeAction() {
    GAUGE_MAX_TIME = 0.5f;
    // The base version is called by name because this class's ResetGauge would set the wait back
    // to zero.
    GaugeZone::ResetGauge();
    auto* pm = PlayerManager::Instance();
    // A box leaves the pool only when there is a player to take it.
    engine::Object* box = pm ? NewBox() : nullptr;
    if (!box) return;
    pm->GetStack(*box);
    if (auto* audio = AudioManager::Instance()) audio->PlayOneShotSFX(SFX::TAKE_DRUG);
    if (_arrow) {
        if (auto* arrows = ArrowManager::Instance()) arrows->RemoveOptionalArrow(_arrow.Get());
        // Cleared so that later boxes do not start the onboarding step again.
        _arrow.Reset();
        if (auto* ui = UIManager::Instance()) ui->DisplayOnboardingText("Bring medicine to the pharmacy");
        if (auto* pharmacy = PharmacyManager::Instance()) pharmacy->DisplayPharmacyOnboarding();
    }
}

void DrugZone::NurseGetDrug(NurseMedControl& nurse) {
    if (engine::Object* box = NewBox()) nurse.GetStack(*box);
}

}  // namespace hospital
