/*
 * Runs treatment for a whole group, by the doctor or a nurse. Update lends the group's bed to the
 * base zone, then lets the gauge run only while patients are present; FinishTreatment pays,
 * dismisses everyone and frees the bed for new registrations.
 */
#include "game/zones/BedMultipleZone.h"

#include "game/managers/PatientManager.h"
#include "game/managers/PlayerManager.h"
#include "game/managers/StatController.h"
#include "game/patients/PatientControl.h"
#include "game/zones/BedMultiple.h"

namespace hospital {

void BedMultipleZone::Reflect(engine::TypeBuilder<BedMultipleZone>& t) {
    t.Field("_bedMultiple", &BedMultipleZone::_bedMultiple);
}

void BedMultipleZone::Update() {
    // The base steps read _bed; a multi-patient zone's bed is its multi-patient bed.
    if (!_bed && _bedMultiple) _bed.Reset(_bedMultiple.Get());
    DoctorTakesOver();
    ChooseRate();
    Zone::Update();
    ShowGauge(_bedMultiple && _bedMultiple->HasPatients());
    PopCanvas();
}

bool BedMultipleZone::CheckZoneCondition() {
    // A nurse at the bed is enough by herself; the player's checks are skipped and
    // _playerActivateZone stays as it was.
    if (_bedMultiple && _bedMultiple->IsNurseAIHere) return true;
    auto* pm = PlayerManager::Instance();
    if (!DoctorMayTreat() || !pm || !pm->PlayerCanActivateZone() || !_isPlayerHere) return false;
    _playerActivateZone = true;
    return true;
}

bool BedMultipleZone::CanProcessGauge() { return _bedMultiple && _bedMultiple->HasPatients(); }

void BedMultipleZone::PlayerLeavesZone() {
    _playerActivateZone = false;
    ResetGauge();
    auto* bed = _bedMultiple.Get();
    auto* pm = PatientManager::Instance();
    if (!bed || !pm) return;
    // The bed is queued only if patients remain, no nurse is there or assigned, and it is not
    // queued already, which prevents duplicates.
    if (!bed->AssignedNurse() && !pm->CheckOccupiedBed(bed) && bed->HasPatients() && !bed->IsNurseAIHere)
        pm->AddOccupiedBed(bed);
}

void BedMultipleZone::FinishTreatment() {
    auto* bed = _bedMultiple.Get();
    if (!bed) return;
    // Must come before RemoveAllPatients, because the amount is read from the first listed
    // patient.
    bed->PayMoney();
    // A copy, so the loop stays valid even if finishing a patient changes the bed's own list.
    const auto patients = bed->ListCurrentPatient();
    for (auto& p : patients) {
        if (!p) continue;
        if (auto* stats = StatController::Instance()) stats->PatientTreatedCustomEvent("Normal");
        p->MultipleTreatmentFinished();
    }
    if (_isPlayerHere)
        if (auto* pm = PlayerManager::Instance()) pm->PlayerFinishTreatment();
    ReleaseNurse();
    // Resetting the count makes IsBedMultipleAvailable true again; clearing the list alone would
    // leave the bed full.
    bed->ResetRegisteredPatient();
    bed->RemoveAllPatients();
}

}  // namespace hospital
