/*
 * Keeps the bed's flags, icons and zone in step with the emergency manager's lists. InitBed
 * registers the bed and SetCurrentPatient fills or clears it. For a death, SetCorpse closes the
 * zone, PatientFinishDying opens it again and SetBedClean restores the icons.
 */
#include "game/emergency/BedER.h"

#include "engine/io/Prefs.h"
#include "game/emergency/ERManager.h"
#include "game/emergency/PatientER.h"
#include "game/hud/ArrowManager.h"
#include "game/managers/LevelManager.h"
#include "game/zones/BedZone.h"

namespace hospital {

void BedER::Reflect(engine::TypeBuilder<BedER>& t) {
    t.Field("_eRStop", &BedER::_eRStop)
        .Field("_eRTurn", &BedER::_eRTurn)
        .Field("_eRBedPos", &BedER::_eRBedPos)
        .Field("_eRBedCollider", &BedER::_eRBedCollider)
        .Field("_deathTimer", &BedER::_deathTimer)
        .Field("_crossIcon", &BedER::_crossIcon)
        .Field("_cleanIcon", &BedER::_cleanIcon)
        .Field("_cleanFinishVFX", &BedER::_cleanFinishVFX)
        .Field("_unlockActions", &BedER::_unlockActions)
        .Method("PatientFinishDying", &BedER::PatientFinishDying)
        .Method("PlayBedCleanVFX", &BedER::PlayBedCleanVFX);
}

void BedER::InitBed() {
    auto* er = ERManager::Instance();
    if (er) er->AddFreeERBed(this, true);
    const std::string prefix = LevelManager::Instance() ? LevelManager::Instance()->LevelIndexString() : std::string();
    // The key is the level prefix plus the object's name, so beds of one hospital need different
    // names: "2" and "BedA" give "2BedA".
    engine::Prefs::SetInt(prefix + object().name(), 1);
    if (er) er->IncreaseERBedCount();
}

void BedER::OnEnable() { _unlockActions.Invoke(); }

void BedER::SetCurrentPatient(PatientControl* patient) {
    Bed::SetCurrentPatient(patient);
    // The cast gives null for a patient of another kind, so the bed can be occupied while
    // CurrentPatientER is null.
    if (patient) _currentPatientER.Reset(dynamic_cast<PatientER*>(patient));
    else _currentPatientER.Reset();
}

void BedER::SetCorpse() {
    _hasCorpse = true;
    if (auto* o = _crossIcon.Get()) o->SetActive(false);
    if (auto* o = _cleanIcon.Get()) o->SetActive(true);
    if (auto* zone = Zone()) {
        // Gauge and zone stay off until PatientFinishDying, so the corpse cannot be cleared before
        // then.
        zone->DisableGauge();
        zone->ForceDisableZone();
    }
    if (auto* er = ERManager::Instance()) er->RemoveOccupiedERBed(this);
}

void BedER::PatientFinishDying() {
    if (auto* zone = Zone()) {
        zone->EnableGauge();
        zone->ForceEnableZone();
    }
}

// Resets the flag, icons and arrow only; it does not put the bed on the manager's free list.
void BedER::SetBedClean() {
    _hasCorpse = false;
    if (auto* o = _crossIcon.Get()) o->SetActive(true);
    if (auto* o = _cleanIcon.Get()) o->SetActive(false);
    if (_optionalArrow) {
        if (auto* arrows = ArrowManager::Instance()) arrows->RemoveOptionalArrow(_optionalArrow.Get());
        _optionalArrow.Reset();
    }
}

void BedER::PlayBedCleanVFX() {
    if (auto* p = _cleanFinishVFX.Get()) p->Play();
}

}  // namespace hospital
