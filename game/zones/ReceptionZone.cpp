/*
 * Checks patients in from the desk's queue to a bed. Each frame Update lets the zone logic run
 * first, then sets gauge and no-more-bed sign from the state that leaves behind. PlaceWaits is the
 * shared test: it drives the signs and gates the gauge through CanProcessGauge, while
 * PerformGaugeAction fetches the actual bed and only then takes the patient out of the queue. Two
 * values live in Prefs under the hospital prefix: whether the second-bed onboarding has run and
 * how many check-ins were counted before it.
 */
#include "game/zones/ReceptionZone.h"

#include "engine/core/Log.h"
#include "engine/core/TypeInfo.h"
#include "engine/io/Prefs.h"
#include "game/common/SFX.h"
#include "game/emergency/BedER.h"
#include "game/emergency/ERManager.h"
#include "game/managers/AudioManager.h"
#include "game/managers/LevelManager.h"
#include "game/managers/PatientManager.h"
#include "game/patients/PatientControl.h"
#include "game/zones/Bed.h"
#include "game/zones/BedMultiple.h"
#include "game/zones/ReceptionAI.h"
#include "game/zones/ReceptionDesk.h"

namespace hospital {

namespace {
// Tolerates a missing patient or illness, and then answers no, which sends the patient down the
// ward bed path.
bool IsSurgery(const PatientControl* p) {
    return p && p->PatientIllness() && p->PatientIllness()->Type() == IllnessType::Surgery;
}
}  // namespace

void ReceptionZone::Reflect(engine::TypeBuilder<ReceptionZone>& t) {
    t.Field("_receptionDesk", &ReceptionZone::_receptionDesk)
        .Field("_zoneCanvas", &ReceptionZone::_zoneCanvas)
        .Field("_noMoreBedCanvas", &ReceptionZone::_noMoreBedCanvas)
        .Field("_bedUnlockOnboarding", &ReceptionZone::_bedUnlockOnboarding)
        .Field("_bed2", &ReceptionZone::_bed2)
        .Field("_receptionAI", &ReceptionZone::_receptionAI)
        .Method("UnlockReceptionAI", &ReceptionZone::UnlockReceptionAI);
}

std::string ReceptionZone::Key(const char* suffix) const {
    const std::string prefix = LevelManager::Instance() ? LevelManager::Instance()->LevelIndexString() : std::string();
    return prefix + suffix;
}

void ReceptionZone::Start() {
    if (engine::Prefs::HasKey(Key("Bed2Onboarding"))) _bedUnlockOnboarding = false;
    const std::string checkedIn = Key("PatientsCheckedIn");
    // A saved count is taken over; otherwise 0 is written, so the key exists from the first start
    // on.
    if (engine::Prefs::HasKey(checkedIn)) _patientsCheckedIn = engine::Prefs::GetInt(checkedIn, 0);
    else engine::Prefs::SetInt(checkedIn, 0);
}

bool ReceptionZone::PlaceWaits() const {
    auto* desk = _receptionDesk.Get();
    auto* top = desk ? desk->TopPatient() : nullptr;
    if (!top) return false;
    // Surgery patients depend on an emergency bed alone; a free ward bed does not help them, so
    // the gauge stays hidden while the ER is full.
    if (IsSurgery(top)) return ERManager::Instance() && ERManager::Instance()->ERBedCheck();
    auto* pm = PatientManager::Instance();
    return pm && (pm->BedCheck() || pm->IsBedMultipleAvailable());
}

bool ReceptionZone::NoMoreBedShown() const { return _noMoreBedCanvas && _noMoreBedCanvas->enabled(); }

void ReceptionZone::ShowSigns() {
    auto* desk = _receptionDesk.Get();
    const bool patient = desk && desk->TopPatient();
    auto sign = [&](bool on) {
        if (auto* c = _noMoreBedCanvas.Get()) c->SetEnabled(on);
    };
    if (!patient) {
        sign(false);
        DisableGauge();
    } else if (PlaceWaits()) {
        EnableGauge();
        sign(false);
    } else {
        DisableGauge();
        sign(true);
        RunBedOnboardingWhenDue();
    }
}

void ReceptionZone::RunBedOnboardingWhenDue() {
    if (!_bedUnlockOnboarding) return;
    // Hospital 1 waits for two counted check-ins; past two it still runs (a bed was free at two).
    const bool firstHospital = LevelManager::Instance() && LevelManager::Instance()->LevelIndex() == 1;
    if (firstHospital && _patientsCheckedIn < 2) return;
    // Marked as done, in Prefs and in the flag, before the shot is looked up. ShowSigns calls this
    // on every frame without a place, so otherwise a missing _bed2 or method would be tried again
    // and its error logged each time.
    engine::Prefs::SetInt(Key("Bed2Onboarding"), 1);
    _bedUnlockOnboarding = false;
    engine::Behaviour* bed2 = _bed2.Get();
    if (!bed2) return;
    const engine::MethodInfo* shot = bed2->Type() ? bed2->Type()->FindMethod("DirectCam") : nullptr;
    // The argument kind is checked as well as the name, because the call below passes a bool.
    if (!shot || shot->arg != engine::ArgKind::Bool) {
        engine::Log::Error("ReceptionZone '" + object().name() + "': _bed2 has no DirectCam(bool) to show the second bed");
        return;
    }
    shot->call(*bed2, engine::ArgValue(false));
}

void ReceptionZone::Update() {
    Zone::Update();
    ShowSigns();
    _canvasPop.Follow(*this, _zoneCanvas.Get(), _isPlayerHere);
}

bool ReceptionZone::CheckZoneCondition() {
    // With the receptionist unlocked the zone works without the player, so PlayerLeavesZone is no
    // longer reached from Zone::Update.
    if (_receptionAIUnlocked) return true;
    return GaugeZone::CheckZoneCondition();
}

void ReceptionZone::PlayerLeavesZone() {
    _playerActivateZone = false;
    ResetGauge();
}

bool ReceptionZone::CanProcessGauge() {
    if (PlaceWaits()) return true;
    // Drops the progress made so far, so a place that frees up later starts a fresh gauge.
    ResetGauge();
    return false;
}

void ReceptionZone::PerformGaugeAction() {
    ResetGauge();
    auto* desk = _receptionDesk.Get();
    auto* pm = PatientManager::Instance();
    if (!desk || !pm || !desk->TopPatient()) return;
    Bed* bed = nullptr;
    // Ward patients try a single bed first and the multi-patient bed only when there is none.
    if (IsSurgery(desk->TopPatient())) bed = ERManager::Instance() ? ERManager::Instance()->GetFreeERBed() : nullptr;
    else if (!(bed = pm->GetFreeBed())) bed = pm->GetBedMultiple();
    // The patient is still in the queue here, so leaving without a bed loses nobody and a later
    // gauge can try again.
    if (!bed) return;
    PatientControl* patient = desk->GetTopPatient();
    if (!patient) return;
    patient->SetBed(bed);
    // Walks to the bed's start point, or to the bed itself if it has none.
    patient->SetTarget(bed->PatientStart() ? bed->PatientStart() : &bed->transform());
    // Despite its name the flag is false until the first check-in of the scene and true
    // afterwards.
    if (!_isFirstTime) {
        _isFirstTime = true;
        if (auto* ai = _receptionAI.Get()) ai->RemoveOnboarding();
    }
    // Counts only while the onboarding is still due; once that has run, the stored number stays
    // put.
    if (_bedUnlockOnboarding) {
        ++_patientsCheckedIn;
        engine::Prefs::SetInt(Key("PatientsCheckedIn"), _patientsCheckedIn);
    }
    desk->PayMoney(patient->transform());
    // The sound belongs to a player standing here; check-ins by the receptionist alone are silent.
    if (_isPlayerHere)
        if (auto* audio = AudioManager::Instance()) audio->PlayMoneySFX(SFX::MONEY_CHECK_IN);
}

}  // namespace hospital
