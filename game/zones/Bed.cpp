/*
 * Keeps what belongs to one bed: its patient, nurse, meshes, delivery zone and money. Waking
 * registers the bed through InitBed; after that other code sets the patient and nurse, and
 * PayMoney reads the patient still set at that moment. A nurse is first assigned, then becomes
 * current on arrival.
 */
#include "game/zones/Bed.h"

#include <cmath>

#include "engine/io/Prefs.h"
#include "game/common/Tweens.h"
#include "game/emergency/BedDeliverZone.h"
#include "game/managers/LevelManager.h"
#include "game/managers/PatientManager.h"
#include "game/nurses/NurseAIControl.h"
#include "game/patients/PatientControl.h"
#include "game/ui/UpgradeOptionHandler.h"
#include "game/zones/BedZone.h"
#include "game/zones/MoneyStack.h"

namespace hospital {

void Bed::Reflect(engine::TypeBuilder<Bed>& t) {
    t.Field("_moneyStack", &Bed::_moneyStack)
        .Field("_patientStart", &Bed::_patientStart)
        .Field("_nurseAIPos", &Bed::_nurseAIPos)
        .Field("_bedZone", &Bed::_bedZone)
        .Field("_bedDeliverZone", &Bed::_bedDeliverZone)
        .Field("_playerUnlockResetPos", &Bed::_playerUnlockResetPos)
        .Field("_listBedMeshesHandlers", &Bed::_listBedMeshesHandlers)
        .Field("_needle", &Bed::_needle)
        .Field("_straitJacket", &Bed::_straitJacket)
        .Field("_schizoObjects", &Bed::_schizoObjects)
        .Field("_paymentMultiplier", &Bed::_paymentMultiplier)
        .Method("UpdatePaymentMultiplier", &Bed::UpdatePaymentMultiplier)
        .Method("SetOptionalArrow", &Bed::SetOptionalArrow);
}

void Bed::Awake() { InitBed(); }

// Virtual, so a derived bed can replace the registration that Awake starts.
void Bed::InitBed() {
    if (auto* pm = PatientManager::Instance()) pm->AddFreeBed(this);
    // Without a level manager the key is the bed's name alone. Beds that share a prefix and a name
    // share one flag.
    const std::string prefix = LevelManager::Instance() ? LevelManager::Instance()->LevelIndexString() : std::string();
    engine::Prefs::SetInt(prefix + object().name(), 1);
}

void Bed::SetCurrentPatient(PatientControl* patient) { _currentPatient.Reset(patient); }

// Drops the fraction instead of rounding: 5 bills at 1.5 make 7.5 and pay 7.
int Bed::Bills(int patientBills, float multiplier) {
    return static_cast<int>(std::trunc(static_cast<double>(patientBills) * multiplier));
}

void Bed::PayMoney() {
    auto* patient = _currentPatient.Get();
    if (!patient || !_moneyStack) return;
    _moneyStack->ProduceMoney(Bills(patient->Money(), _paymentMultiplier), transform());
}

// Shows the handler whose index equals level and hides the others; a level outside the list hides
// them all. The option and the punch animation are applied only to the shown one, after it is
// active.
void Bed::UpdateBedMeshes(int level, int option) {
    for (std::size_t i = 0; i < _listBedMeshesHandlers.size(); ++i) {
        auto* handler = _listBedMeshesHandlers[i].Get();
        if (!handler) continue;
        const bool shown = static_cast<int>(i) == level;
        handler->object().SetActive(shown);
        if (!shown) continue;
        handler->UpdateMeshesBasedOnOption(option);
        Tweens::RoomUpgradeMeshPunchScale(handler->transform());
    }
}

// Arrival ends the assignment, so the nurse moves from assigned to current.
void Bed::SetNurseAI(NurseAIControl* nurse) {
    IsNurseAIHere = true;
    _currentNurse.Reset(nurse);
    _assignedNurse.Reset();
}

void Bed::SetAssignedNurse(NurseAIControl* nurse) { _assignedNurse.Reset(nurse); }

// Leaves _assignedNurse alone, so a nurse already on the way keeps the bed.
void Bed::ClearCurrentNurse() {
    _currentNurse.Reset();
    IsNurseAIHere = false;
}

void Bed::SetOptionalArrow(engine::Object* arrow) { _optionalArrow.Reset(arrow); }

void Bed::TurnOnDeliverZone() {
    if (auto* zone = _bedDeliverZone.Get()) {
        // Set before the zone is enabled, so the permission is in place when EnableZone runs.
        zone->CanCreateArrow = true;
        zone->EnableZone();
    }
}

// Not a plain getter: it also withdraws the permission for an arrow. DeliveryZone returns the same
// zone without that effect.
BedDeliverZone* Bed::ReturnDeliverZone() {
    if (auto* zone = _bedDeliverZone.Get()) zone->CanCreateArrow = false;
    return _bedDeliverZone.Get();
}

void Bed::TurnOffDeliverZone() {
    if (auto* zone = _bedDeliverZone.Get()) zone->DisableZone();
}

}  // namespace hospital
