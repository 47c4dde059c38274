#pragma once
// A ward bed: one patient at a time, treated while the bed's zone fills its gauge, paying into the
// bed's money stack. When it wakes it is listed free with the patient manager and its unlock flag
// (hospital prefix + the bed's name) is written as 1.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace hospital {

class BedDeliverZone;
class BedZone;
class MoneyStack;
class NurseAIControl;
class PatientControl;
class UpgradeOptionHandler;

class Bed : public engine::Behaviour {
    ENGINE_TYPE(Bed, engine::Behaviour, "hospital.Bed")
public:
    static void Reflect(engine::TypeBuilder<Bed>& t);

    virtual void InitBed();
    virtual void SetCurrentPatient(PatientControl* patient);
    // Bills = the patient's bills times the payment multiplier, truncated; nothing without a patient.
    virtual void PayMoney();

    void UpdatePaymentMultiplier(float multiplier) { _paymentMultiplier = multiplier; }
    float PaymentMultiplier() const { return _paymentMultiplier; }
    void UpdateBedMeshes(int level, int option);
    void SetNurseAI(NurseAIControl* nurse);
    void SetOptionalArrow(engine::Object* arrow);
    // Where a patient from the emergency room is delivered (none on a bed without one).
    BedDeliverZone* DeliveryZone() const { return _bedDeliverZone.Get(); }
    void TurnOnDeliverZone();
    BedDeliverZone* ReturnDeliverZone();
    void TurnOffDeliverZone();

    PatientControl* CurrentPatient() const { return _currentPatient.Get(); }
    engine::Transform* PatientStart() const { return _patientStart.Get(); }
    engine::Transform* NurseAIPos() const { return _nurseAIPos.Get(); }
    BedZone* Zone() const { return _bedZone.Get(); }
    MoneyStack* Stack() const { return _moneyStack.Get(); }
    engine::Animator* Needle() const { return _needle.Get(); }
    engine::Animator* StraitJacket() const { return _straitJacket.Get(); }
    engine::Animator* SchizoObjects() const { return _schizoObjects.Get(); }
    NurseAIControl* CurrentNurse() const { return _currentNurse.Get(); }
    NurseAIControl* AssignedNurse() const { return _assignedNurse.Get(); }
    void SetAssignedNurse(NurseAIControl* nurse);
    void ClearCurrentNurse();

    bool IsNurseAIHere = false;

protected:
    void Awake() override;
    static int Bills(int patientBills, float multiplier);

    engine::Ref<MoneyStack> _moneyStack;
    engine::Ref<engine::Transform> _patientStart;
    engine::Ref<engine::Transform> _nurseAIPos;
    engine::Ref<PatientControl> _currentPatient;
    engine::Ref<NurseAIControl> _currentNurse;
    engine::Ref<NurseAIControl> _assignedNurse;
    engine::Ref<BedZone> _bedZone;
    engine::Ref<BedDeliverZone> _bedDeliverZone;
    engine::Ref<engine::Object> _optionalArrow;
    engine::Ref<engine::Transform> _playerUnlockResetPos;
    std::vector<engine::Ref<UpgradeOptionHandler>> _listBedMeshesHandlers;
    engine::Ref<engine::Animator> _needle;
    engine::Ref<engine::Animator> _straitJacket;
    engine::Ref<engine::Animator> _schizoObjects;
    float _paymentMultiplier = 1.f;  // [Limit: >= 0] the room's income factor
};

}  // namespace hospital
