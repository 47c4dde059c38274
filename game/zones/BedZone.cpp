/*
 * Carries one bed treatment from frame step to payout. Update first lets the doctor displace an
 * assigned nurse, then sets the fill rate, runs the base zone step, and last matches the gauge and
 * canvas to the result. A filled gauge goes through PerformGaugeAction to FinishTreatment, which
 * has the bed pay, gets the patient up, frees the nurse and empties the bed. The bed's current
 * patient is the shared state: without one the gauge neither fills nor shows.
 */
#include "game/zones/BedZone.h"

#include "game/managers/PatientManager.h"
#include "game/managers/PlayerManager.h"
#include "game/managers/StatController.h"
#include "game/managers/UpgradeManager.h"
#include "game/nurses/NurseAIControl.h"
#include "game/patients/PatientControl.h"
#include "game/zones/Bed.h"

namespace hospital {

void BedZone::Reflect(engine::TypeBuilder<BedZone>& t) {
    t.Field("_zoneCanvas", &BedZone::_zoneCanvas)
        .Field("_bed", &BedZone::_bed)
        .Field("_healStreamVFX", &BedZone::_healStreamVFX)
        .Field("_gaugeAnimator", &BedZone::_gaugeAnimator)
        .Field("OnFirstProcess", &BedZone::OnFirstProcess)
        .Method("ForcePerformGaugeAction", &BedZone::ForcePerformGaugeAction);
}

bool BedZone::DoctorMayTreat() const {
    auto* pm = PlayerManager::Instance();
    return pm && !pm->IsCarryingStack() && !pm->HasAttachBed() && !_isZoneForcedDisable;
}

void BedZone::DoctorTakesOver() {
    auto* bed = _bed.Get();
    if (!bed || !_playerActivateZone) return;
    if (auto* nurse = bed->AssignedNurse()) {
        nurse->ReturnToPost();
        bed->SetAssignedNurse(nullptr);
    }
}

void BedZone::ChooseRate() {
    auto* pm = PlayerManager::Instance();
    auto* um = UpgradeManager::Instance();
    auto* bed = _bed.Get();
    // The doctor's rate wins when he and a nurse could both treat. A missing manager counts as 1,
    // so a player multiplier of 1.5 with an upgrade multiplier of 1.2 fills at 1.8.
    const bool doctor = _isPlayerHere && pm && pm->PlayerCanActivateZone() && DoctorMayTreat();
    auto* nurse = bed ? bed->CurrentNurse() : nullptr;
    if (doctor || !bed || !bed->IsNurseAIHere || !nurse) {
        _gaugeTimerMultiplier = (pm ? pm->PlayerTreatmentSpeedMultiplier : 1.f) * (um ? um->TreatmentSpeedMultiplier() : 1.f);
    } else {
        _gaugeTimerMultiplier = nurse->TreatmentSpeedMultiplier() * (um ? um->StaffTreatmentSpeedMultiplier() : 1.f);
    }
}

void BedZone::ShowGauge(bool hasPatient) {
    // Acts only on a mismatch, so the canvas is not switched again on every frame.
    if (_isZoneForcedDisable) return;
    const bool on = _gaugeCanvas && _gaugeCanvas->enabled();
    if (!hasPatient && on) DisableGauge();
    else if (hasPatient && _gaugeCanvas && !on) EnableGauge();
}

void BedZone::PopCanvas() { _canvasPop.Follow(*this, _zoneCanvas.Get(), _isPlayerHere); }

void BedZone::Update() {
    DoctorTakesOver();
    // Must come before the base step, so that a fill in this frame uses this frame's rate.
    ChooseRate();
    Zone::Update();
    // The patient is read after the base step, so a treatment that ends there hides the gauge in
    // the same frame.
    ShowGauge(_bed && _bed->CurrentPatient());
    PopCanvas();
}

bool BedZone::CheckZoneCondition() {
    // A nurse at the bed skips the doctor's standing time and the base condition.
    if (_bed && _bed->IsNurseAIHere) return true;
    if (!DoctorMayTreat()) return false;
    return GaugeZone::CheckZoneCondition();
}

bool BedZone::CanProcessGauge() { return _bed && _bed->CurrentPatient(); }

void BedZone::ProcessGauge() {
    GaugeZone::ProcessGauge();
    // The base call has already skipped the fill for an empty bed; this second test keeps the hook
    // and the healing effects from starting there.
    if (!CanProcessGauge()) return;
    if (!_firstProcessed) {
        _firstProcessed = true;
        if (!_firstProcessHookRan) {
            _firstProcessHookRan = true;
            OnFirstProcess.Invoke();
            OnFirstProcess.RemoveAllListeners();
        }
    }
    if (auto* p = _healStreamVFX.Get(); p && !p->isPlaying()) p->Play();
    if (auto* a = _gaugeAnimator.Get()) a->SetBool("isHealing", true);
}

void BedZone::PerformGaugeAction() {
    // Clears the full flag; otherwise ProcessZone would run this action again on its next call.
    ResetGauge();
    FinishTreatment();
    if (_isPlayerHere)
        if (auto* pm = PlayerManager::Instance()) pm->PlayerResetStandTimer();
    _firstProcessed = false;
}

void BedZone::ResetGauge() {
    if (auto* p = _healStreamVFX.Get()) p->Stop();
    if (auto* a = _gaugeAnimator.Get()) a->SetBool("isHealing", false);
    GaugeZone::ResetGauge();
}

void BedZone::ReleaseNurse() {
    auto* bed = _bed.Get();
    if (!bed || !bed->IsNurseAIHere) return;
    if (auto* nurse = bed->CurrentNurse()) nurse->ReturnToPost();
    bed->ClearCurrentNurse();
}

void BedZone::FinishTreatment() {
    auto* bed = _bed.Get();
    if (!bed) return;
    PatientControl* patient = bed->CurrentPatient();
    bed->PayMoney();
    if (patient) {
        if (auto* stats = StatController::Instance()) stats->PatientTreatedCustomEvent("Normal");
        patient->GetOutOfBed();
    }
    if (_isPlayerHere)
        if (auto* pm = PlayerManager::Instance()) pm->PlayerFinishTreatment();
    ReleaseNurse();
    // Cleared last, once the patient has been told to get up; from here CanProcessGauge refuses
    // until the bed has a new patient.
    bed->SetCurrentPatient(nullptr);
}

void BedZone::ForcePerformGaugeAction() {
    ResetGauge();
    // Read before FinishTreatment, which empties the bed.
    PatientControl* leaving = _bed ? _bed->CurrentPatient() : nullptr;
    FinishTreatment();
    // The patient sent away lets go of the bed at once, so his getting up neither lists it free a
    // second time nor clears the patient brought to it next.
    if (leaving) leaving->SetBed(nullptr);
    if (auto* pm = PatientManager::Instance(); pm && _bed) pm->AddFreeBed(_bed.Get());
}

void BedZone::PlayerLeavesZone() {
    _playerActivateZone = false;
    // A half-filled gauge is lost: a treatment left at 0.6 starts again from 0.
    ResetGauge();
    auto* bed = _bed.Get();
    auto* pm = PatientManager::Instance();
    if (_isERBedZone || !bed || !pm) return;
    // The CheckOccupiedBed test keeps a bed from being listed twice, and an assigned nurse, even
    // one still on the way, keeps it off the list.
    if (!bed->AssignedNurse() && !pm->CheckOccupiedBed(bed) && bed->CurrentPatient() && !bed->IsNurseAIHere)
        pm->AddOccupiedBed(bed);
}

void BedZone::DisableZone() {
    DisableGauge();
    Zone::DisableZone();
    // Disabling a bed zone the player is not in leaves his flag alone.
    if (_isPlayerHere)
        if (auto* pm = PlayerManager::Instance()) pm->IsInBedZone = false;
}

}  // namespace hospital
