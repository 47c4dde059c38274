/*
 * Runs the pharmacy queue, picks shelves for sales and refills, and counts refills toward a nurse
 * unlock. _patientsToQueue holds the line in order, with PatientNum as each one's place, while
 * _patientsInQueue records by slot who has been registered there. AddToReserveQueue has to number
 * a patient before MovePatientToQueue and AddToPharmacyQueue can use that number. SellDrug then
 * takes a drug, releases the head and moves the rest up.
 */
#include "game/pharmacy/PharmacyManager.h"

#include "engine/core/Random.h"
#include "engine/io/Prefs.h"
#include "game/hud/ArrowManager.h"
#include "game/hud/UIManager.h"
#include "game/managers/LevelManager.h"
#include "game/nurses/NurseMedControl.h"
#include "game/patients/PatientControl.h"
#include "game/pharmacy/DrugShelf.h"
#include "game/unlock/UnlockCheck.h"
#include "game/utilities/RefList.h"

namespace hospital {

void PharmacyManager::Reflect(engine::TypeBuilder<PharmacyManager>& t) {
    t.Field("_unlockedPharmacy", &PharmacyManager::_unlockedPharmacy)
        .Field("_pharmacyMoneyStack", &PharmacyManager::_pharmacyMoneyStack)
        .Field("_pharmacyQueueSlots", &PharmacyManager::_pharmacyQueueSlots)
        .Field("_drugZone", &PharmacyManager::_drugZone)
        .Field("_drugShelves", &PharmacyManager::_drugShelves)
        .Field("_refillToUnlockNurseTransfer", &PharmacyManager::_refillToUnlockNurseTransfer)
        .Field("_medRefillNurse", &PharmacyManager::_medRefillNurse)
        .Field("_medRefillNurseRequirement", &PharmacyManager::_medRefillNurseRequirement)
        .Field("PharmacyUpgradeLevel", &PharmacyManager::PharmacyUpgradeLevel)
        .Method("UnlockPharmacy", &PharmacyManager::UnlockPharmacy);
}

std::string PharmacyManager::Key(const char* suffix) const {
    return (LevelManager::Instance() ? LevelManager::Instance()->LevelIndexString() : std::string()) + suffix;
}

void PharmacyManager::Start() {
    _patientsInQueue.assign(_pharmacyQueueSlots.size(), engine::Ref<PatientControl>());
    RefillTimes = engine::Prefs::GetInt(Key("RefillTimes"), 0);
    // The unlock keeps its own count; loading the hospital adds no step to it.
    auto* unlock = _medRefillNurse.Get();
    if (!unlock) return;
    unlock->ReqInit();
    // With a stored key the unlock is just shown; without one the event fires again if the saved
    // refills already reach the threshold.
    if (engine::Prefs::HasKey(unlock->Key())) unlock->object().SetActive(true);
    else if (RefillTimes >= _refillToUnlockNurseTransfer) _medRefillNurseRequirement.Invoke();
}

void PharmacyManager::Update() {
    DrugShelf* shelf = CheckDrugLeftSingle();
    // Set only when it changes: a steady frame allocates nothing.
    if (_shelfNeedRefill.Get() != shelf) _shelfNeedRefill.Reset(shelf);
    if (!shelf) return;
    // At most one nurse is sent per frame. The shelf stays empty until a box is unloaded, so
    // another free nurse may follow to the same shelf.
    NurseMedControl* nurse = reflist::TakeHead(_freeMedRefillNurses);
    if (!nurse) return;
    auto* zone = shelf->DeliveryZoneTransform();
    nurse->SetShelfTarget(zone);
    // A nurse who still holds a box goes straight to the shelf and skips the pick-up.
    if (nurse->IsCarryingStack()) {
        nurse->SetTarget(zone);
        nurse->MovingToShelf = true;
    } else {
        nurse->SetTarget(_drugZone.Get());
    }
}

// ---- Queue ----

void PharmacyManager::AddToReserveQueue(PatientControl* patient) {
    if (!patient) return;
    _patientsToQueue.emplace_back(patient);
    // _queueIndex is the next free place, and it may run past the number of slots.
    patient->PatientNum = _queueIndex++;
}

void PharmacyManager::MovePatientToQueue(PatientControl* patient) {
    // Anyone numbered past the last slot gets no target yet: with 5 slots, number 5 waits until
    // MoveQueueUp makes it 4.
    if (!patient || patient->PatientNum < 0 || patient->PatientNum >= static_cast<int>(_pharmacyQueueSlots.size())) return;
    patient->SetTarget(_pharmacyQueueSlots[static_cast<std::size_t>(patient->PatientNum)].Get());
}

void PharmacyManager::AddToPharmacyQueue(PatientControl* patient) {
    if (!patient) return;
    const int n = patient->PatientNum;
    if (n < 0 || n >= static_cast<int>(_patientsInQueue.size())) return;
    _patientsInQueue[static_cast<std::size_t>(n)].Reset(patient);
}

bool PharmacyManager::PatientInQueueCheck() const { return !_patientsInQueue.empty() && _patientsInQueue.front(); }

PatientControl* PharmacyManager::GetTopOfQueue() {
    if (_patientsInQueue.empty()) return nullptr;
    PatientControl* top = _patientsInQueue.front().Get();
    // Both lists drop their head together, which keeps a patient's index in the line equal to its
    // PatientNum.
    _patientsInQueue.front().Reset();
    if (!_patientsToQueue.empty()) _patientsToQueue.erase(_patientsToQueue.begin());
    MoveQueueUp();
    return top;
}

void PharmacyManager::MoveQueueUp() {
    for (std::size_t i = 0; i < _patientsToQueue.size(); ++i) {
        auto* p = _patientsToQueue[i].Get();
        if (!p) continue;
        --p->PatientNum;
        if (i < _pharmacyQueueSlots.size()) p->SetTarget(_pharmacyQueueSlots[i].Get());
    }
    if (_queueIndex > 0) --_queueIndex;
    // The last place falls free: with numbers 0, 1 and 2, serving 0 leaves 0 and 1, _queueIndex
    // becomes 2 and slot 2 is cleared. Slot 0 stays empty until AddToPharmacyQueue files the new
    // head.
    if (_queueIndex < static_cast<int>(_patientsInQueue.size())) _patientsInQueue[static_cast<std::size_t>(_queueIndex)].Reset();
}

// PatientInQueueCheck should hold before a sale, as the drug is taken before the head is looked
// up.
void PharmacyManager::SellDrug() {
    std::vector<DrugShelf*> stocked;
    for (auto& s : _drugShelves)
        if (s && !s->NeedRestock()) stocked.push_back(s.Get());
    if (stocked.empty()) return;
    stocked[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(stocked.size())))]->RemoveDrug();
    if (PatientControl* patient = GetTopOfQueue()) patient->BuyDrugs();
}

// ---- Shelves and nurses ----

void PharmacyManager::AddFreeMedRefillNurse(NurseMedControl* nurse) { reflist::Add(_freeMedRefillNurses, nurse); }

// One stocked shelf is enough for true, whatever the name says.
bool PharmacyManager::CheckDrugLeftAll() const {
    for (auto& s : _drugShelves)
        if (s && !s->NeedRestock()) return true;
    return false;
}

DrugShelf* PharmacyManager::CheckDrugLeftSingle() const {
    for (auto& s : _drugShelves)
        if (s && s->NeedRestock()) return s.Get();
    return nullptr;
}

void PharmacyManager::CountRefill() {
    ++RefillTimes;
    engine::Prefs::SetInt(Key("RefillTimes"), RefillTimes);
    if (RefillTimes >= _refillToUnlockNurseTransfer) UpdateMedRefillNurse();
}

void PharmacyManager::UpdateMedRefillNurse() {
    auto* unlock = _medRefillNurse.Get();
    // Once the unlock's object is active, later refills add no further step.
    if (!unlock || unlock->object().activeSelf()) return;
    unlock->RequirementUpdate();
    _medRefillNurseRequirement.Invoke();
}

// A negative level counts as none.
int PharmacyManager::DrugUpgrade() const { return PharmacyUpgradeLevel > 0 ? PharmacyUpgradeLevel : 0; }
float PharmacyManager::SellDrugUpgrade() const { return 0.25f * static_cast<float>(DrugUpgrade()); }

void PharmacyManager::DisplayPharmacyOnboarding() {
    // The arrow marks the second shelf, so with fewer than two none appears.
    if (_drugShelves.size() < 2 || !_drugShelves[1]) return;
    if (auto* arrows = ArrowManager::Instance()) _onboardingArrow.Reset(arrows->CreateOptionalArrow(_drugShelves[1]->transform()));
}

void PharmacyManager::RemovePharmacyOnboarding() {
    if (_onboardingArrow)
        if (auto* arrows = ArrowManager::Instance()) arrows->RemoveOptionalArrow(_onboardingArrow.Get());
    _onboardingArrow.Reset();
    if (auto* ui = UIManager::Instance()) ui->HideOnboardingText();
}

}  // namespace hospital
