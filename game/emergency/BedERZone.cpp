/*
 * Runs treatment at an emergency bed from the zone's frame update. Update first releases a nurse
 * who is no longer needed, then uses CheckZoneCondition to hold or resume the patient's timers.
 * ProcessZone starts the decor animations once, with _isNurseActive as the latch that
 * FinishTreatmentAnim clears. FinishTreatment ends the visit in one of three ways and hands the
 * bed on to the ERManager lists or to the corpse cleaner.
 */
#include "game/emergency/BedERZone.h"

#include "game/data/IllnessTypes.h"
#include "game/emergency/BedAttachZone.h"
#include "game/emergency/BedER.h"
#include "game/emergency/DeathTimer.h"
#include "game/emergency/ERManager.h"
#include "game/emergency/PatientER.h"
#include "game/managers/LevelManager.h"
#include "game/managers/PlayerManager.h"
#include "game/managers/StatController.h"
#include "game/nurses/NurseAIControl.h"

namespace hospital {

void BedERZone::Reflect(engine::TypeBuilder<BedERZone>& t) {
    t.Field("_bedER", &BedERZone::_bedER)
        .Field("_bedAttachZone", &BedERZone::_bedAttachZone)
        .Field("_decorAnimators", &BedERZone::_decorAnimators);
}

BedER* BedERZone::TheBed() const {
    // The wired reference wins; otherwise the base zone's bed is used if it is a BedER. The result
    // can be null, so callers test it.
    if (_bedER) return _bedER.Get();
    return dynamic_cast<BedER*>(_bed.Get());
}

void BedERZone::Start() { _isERBedZone = true; }

void BedERZone::Update() {
    BedER* bed = TheBed();
    // The nurse is released before the base update runs, so that update already sees a bed without
    // an assigned nurse.
    if (bed && bed->AssignedNurse() && (_playerActivateZone || bed->HasCorpse())) {
        bed->AssignedNurse()->ReturnToPost();
        bed->SetAssignedNurse(nullptr);
    }
    BedZone::Update();
    PatientER* patient = bed ? bed->CurrentPatientER() : nullptr;
    if (!patient) return;
    const bool treating = CheckZoneCondition();
    // Written every frame in both directions, so the pause ends by itself on the first frame the
    // condition fails. The timer calls below can repeat too, since they only set a flag and the
    // canvas and keep the elapsed time.
    patient->IsDeathTimerPaused = treating;
    if (patient->IsCritical())
        if (auto* timer = bed->DeadTimer()) {
            if (treating) timer->DeactivateTimer();
            else timer->ActivateTimer();
        }
}

void BedERZone::ProcessZone() {
    GaugeZone::ProcessZone();
    if (_isNurseActive) return;
    _isNurseActive = true;
    for (auto& d : _decorAnimators)
        if (d && d->object().activeInHierarchy()) d->StartTreatment();
}

void BedERZone::FinishTreatmentAnim() {
    _isNurseActive = false;
    for (auto& d : _decorAnimators)
        if (d && d->object().activeInHierarchy()) d->FinishTreatment();
}

void BedERZone::PlayerLeavesZone() {
    BedZone::PlayerLeavesZone();
    ResetGauge();
    BedER* bed = TheBed();
    auto* er = ERManager::Instance();
    // A bed left half treated is queued for a nurse, but only if none is assigned, it is not
    // queued yet and there is no corpse.
    if (bed && er && !bed->AssignedNurse() && !er->CheckOccupiedERBed(bed) && CanProcessGauge() && !bed->HasCorpse())
        er->AddOccupiedERBed(bed);
    if (_isNurseActive) FinishTreatmentAnim();
}

void BedERZone::FinishTreatment() {
    BedER* bed = TheBed();
    if (!bed) return;
    PatientControl* patient = bed->CurrentPatient();
    if (bed->HasCorpse()) {
        bed->PlayBedCleanVFX();
        if (auto* er = dynamic_cast<PatientER*>(patient)) er->TurnToBodyBag();
        // The cleaner must be sent before the patient is cleared: GoToCorpse reads the body from
        // bed->CurrentPatient(). The bed becomes free later, in the cleaner's LeaveTheScene.
        if (auto* erm = ERManager::Instance()) erm->SendInCorpseCleaner(bed);
        bed->SetCurrentPatient(nullptr);
        return;
    }
    if (patient && patient->PatientIllness() && patient->PatientIllness()->Name() == IllnessName::Pregnant) {
        BedZone::FinishTreatment();
        return;
    }
    if (auto* stats = StatController::Instance()) {
        const bool operatingRoom = LevelManager::Instance() && LevelManager::Instance()->LevelIndex() == 2;
        stats->PatientTreatedCustomEvent(operatingRoom ? "OR" : "ER");
    }
    auto* patientER = dynamic_cast<PatientER*>(patient);
    if (patient) patient->TurnToHealed();
    if (patientER) patientER->StayOnBed();
    bed->PayMoney();
    if (auto* attach = _bedAttachZone.Get()) {
        attach->EnableZone();
        // The attach zone gets the patient here because the bed forgets him a few lines below.
        attach->SetPatient(patient);
    }
    if (bed->IsNurseAIHere) bed->ClearCurrentNurse();
    bed->SetCurrentPatient(nullptr);
    DisableZone();
    // This only puts the bed on _bedToTransfer; nurses are sent for it once AddBedToTransfer moves
    // it to _bedCanTransfer.
    if (auto* er = ERManager::Instance()) er->AddBedCanTransfer(bed);
    if (_isPlayerHere)
        if (auto* pm = PlayerManager::Instance()) pm->PlayerFinishTreatment();
}

}  // namespace hospital
