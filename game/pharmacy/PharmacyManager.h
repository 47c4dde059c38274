#pragma once
// The pharmacy: the queue at its counter, its shelves, the sale and the dispatch of medicine
// nurses to empty shelves (one a frame, first in first out). Refills are counted under the
// hospital prefix + "RefillTimes"; from RefillToUnlockNurseTransfer on, each refill counts one
// step toward the medicine nurse's unlock while it is still hidden, then runs the scene's check
// that reveals it. Loading the hospital counts none: it shows the unlock again once revealed (on
// sale, or bought with the nurse at work), and reveals it when the count was reached but the
// reveal never ended.
#include <vector>

#include "engine/core/ActionList.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/common/Singleton.h"
#include "game/zones/MoneyStack.h"

namespace hospital {

class DrugShelf;
class MoneyStack;
class NurseMedControl;
class PatientControl;
class UnlockCheck;

class PharmacyManager : public Singleton<PharmacyManager> {
    ENGINE_TYPE(PharmacyManager, Singleton<PharmacyManager>, "hospital.PharmacyManager")
public:
    static void Reflect(engine::TypeBuilder<PharmacyManager>& t);

    void UnlockPharmacy() { _unlockedPharmacy = true; }
    bool UnlockedPharmacy() const { return _unlockedPharmacy; }
    MoneyStack* PharmacyMoneyStack() const { return _pharmacyMoneyStack.Get(); }

    bool PharmacyQueueFullCheck() const { return _queueIndex >= static_cast<int>(_pharmacyQueueSlots.size()); }
    void AddToReserveQueue(PatientControl* patient);
    void MovePatientToQueue(PatientControl* patient);
    void AddToPharmacyQueue(PatientControl* patient);
    bool PatientInQueueCheck() const;
    PatientControl* GetTopOfQueue();
    void MoveQueueUp();
    void SellDrug();
    int QueueIndex() const { return _queueIndex; }

    void AddFreeMedRefillNurse(NurseMedControl* nurse);
    int FreeMedRefillNurseCount() const { return static_cast<int>(_freeMedRefillNurses.size()); }
    bool CheckDrugLeftAll() const;
    bool HasDrugLeft() const { return CheckDrugLeftAll(); }
    DrugShelf* CheckDrugLeftSingle() const;
    bool EmptyShelf() const { return CheckDrugLeftSingle() != nullptr; }
    const std::vector<engine::Ref<DrugShelf>>& Shelves() const { return _drugShelves; }

    void UpdateMedRefillNurse();
    UnlockCheck* MedRefillNurseUnlock() const { return _medRefillNurse.Get(); }
    void CountRefill();
    int RefillToUnlockNurseTransfer() const { return _refillToUnlockNurseTransfer; }
    int DrugUpgrade() const;
    float SellDrugUpgrade() const;

    void DisplayPharmacyOnboarding();
    void RemovePharmacyOnboarding();
    engine::Object* OnboardingArrow() const { return _onboardingArrow.Get(); }

    int RefillTimes = 0;
    int PharmacyUpgradeLevel = -1;  // written by the pharmacy's upgrade; -1 until it wakes

protected:
    void Start() override;
    void Update() override;

private:
    std::string Key(const char* suffix) const;

    bool _unlockedPharmacy = false;
    engine::Ref<MoneyStack> _pharmacyMoneyStack;
    std::vector<engine::Ref<engine::Transform>> _pharmacyQueueSlots;
    int _queueIndex = 0;
    std::vector<engine::Ref<PatientControl>> _patientsInQueue;
    std::vector<engine::Ref<PatientControl>> _patientsToQueue;
    engine::Ref<engine::Transform> _drugZone;
    std::vector<engine::Ref<DrugShelf>> _drugShelves;
    std::vector<engine::Ref<NurseMedControl>> _freeMedRefillNurses;
    engine::Ref<DrugShelf> _shelfNeedRefill;
    int _refillToUnlockNurseTransfer = 9;
    engine::Ref<UnlockCheck> _medRefillNurse;
    // Run after each counted step (the scene binds the unlock's requirement check).
    engine::ActionList _medRefillNurseRequirement;
    engine::Ref<engine::Object> _onboardingArrow;
};

}  // namespace hospital
