/*
 * Handles a bed shared by a group. Places are counted by registration, while the patients
 * themselves are listed separately through AddPatient, so the count can run ahead of the list.
 * Both must be cleared before the bed can take a new group.
 */
#include "game/zones/BedMultiple.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/Prefs.h"
#include "game/managers/LevelManager.h"
#include "game/patients/PatientControl.h"
#include "game/zones/BedMultipleZone.h"
#include "game/zones/MoneyStack.h"

namespace hospital {

void BedMultiple::Reflect(engine::TypeBuilder<BedMultiple>& t) {
    t.Field("_patientStartArea", &BedMultiple::_patientStartArea)
        .Field("_maxPatientCount", &BedMultiple::_maxPatientCount)
        .Field("_bedMultipleZone", &BedMultiple::_bedMultipleZone)
        .Field("_patientCountMultiplier", &BedMultiple::_patientCountMultiplier);
}

// Replaces the base version without calling it, so the bed writes its unlock flag but does not
// join the free beds.
void BedMultiple::InitBed() {
    const std::string prefix = LevelManager::Instance() ? LevelManager::Instance()->LevelIndexString() : std::string();
    engine::Prefs::SetInt(prefix + object().name(), 1);
}

bool BedMultiple::HasPatients() const {
    for (auto& p : _listCurrentPatient)
        if (p) return true;
    return false;
}

// Pays once, from the first patient that still exists: four patients with 10 bills each and a
// factor of 2.5 pay 25.
void BedMultiple::PayMoney() {
    PatientControl* first = nullptr;
    for (auto& p : _listCurrentPatient)
        if ((first = p.Get())) break;
    if (!first || !_moneyStack) return;
    _moneyStack->ProduceMoney(Bills(first->Money(), _patientCountMultiplier), transform());
}

// Does not check for room; callers ask IsBedMultipleAvailable when registering.
void BedMultiple::AddPatient(PatientControl* patient) { _listCurrentPatient.emplace_back(patient); }

// Shifts x and z independently and keeps the height, so 0.5 gives a square 1 m wide. Without a
// start point the bed's own position is the centre.
glm::vec3 BedMultiple::PatientStartRandomArea() const {
    glm::vec3 p = _patientStart ? _patientStart->position() : transform().position();
    p.x += engine::Random::Range(-_patientStartArea, _patientStartArea);
    p.z += engine::Random::Range(-_patientStartArea, _patientStartArea);
    return p;
}

void BedMultiple::DoAllPatientLookAtTarget(engine::Transform& target) {
    for (auto& p : _listCurrentPatient)
        if (p) p->TurnToTarget(target);
}

}  // namespace hospital
