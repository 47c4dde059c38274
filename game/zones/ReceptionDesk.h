#pragma once
// A reception desk's queue: slot 0 is at the desk. Patients are assigned slots in arrival order;
// when the head is checked in, everyone behind walks one slot forward, and the head slot stays
// empty until the next patient stands in it.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace hospital {

class MoneyStack;
class PatientControl;

class ReceptionDesk : public engine::Behaviour {
    ENGINE_TYPE(ReceptionDesk, engine::Behaviour, "hospital.ReceptionDesk")
public:
    static void Reflect(engine::TypeBuilder<ReceptionDesk>& t);

    bool ReceptionQueueFullCheck() const;
    void AddPatientToDesk(PatientControl* patient);
    void MovePatientToDesk(PatientControl* patient);
    void AddPatientToQueue(PatientControl* patient);
    bool PatientInQueueCheck() const { return TopPatient() != nullptr; }
    PatientControl* TopPatient() const;
    PatientControl* GetTopPatient();
    void MovePatientsUp();
    void PayMoney(engine::Transform& patient);

    int QueueIndex() const { return _queueIndex; }
    int SlotCount() const { return static_cast<int>(_patientQueueSlots.size()); }

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Ref<MoneyStack> _moneyStack;
    int _moneyBills = 0;
    std::vector<engine::Ref<engine::Transform>> _patientQueueSlots;
    std::vector<engine::Ref<PatientControl>> _patientQueue;
    int _queueIndex = 0;
    std::vector<engine::Ref<PatientControl>> _patientsToQueue;
};

}  // namespace hospital
