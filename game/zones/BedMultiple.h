#pragma once
// A bed that treats a group: up to _maxPatientCount patients registered by the check-in, treated
// together and paid once. It is not listed free: the patient manager asks whether it has room.
#include <vector>

#include <glm/vec3.hpp>

#include "game/zones/Bed.h"

namespace hospital {

class BedMultipleZone;

class BedMultiple : public Bed {
    ENGINE_TYPE(BedMultiple, Bed, "hospital.BedMultiple")
public:
    static void Reflect(engine::TypeBuilder<BedMultiple>& t);

    void InitBed() override;
    // Bills = the first patient's bills times the group factor, truncated; needs a patient.
    void PayMoney() override;

    void AddRegisteredPatient() { ++_registeredPatientCount; }
    void ResetRegisteredPatient() { _registeredPatientCount = 0; }
    bool IsBedMultipleAvailable() const { return _registeredPatientCount < _maxPatientCount; }
    int RegisteredPatientCount() const { return _registeredPatientCount; }
    int MaxPatientCount() const { return _maxPatientCount; }
    void AddPatient(PatientControl* patient);
    glm::vec3 PatientStartRandomArea() const;
    void DoAllPatientLookAtTarget(engine::Transform& target);
    void RemoveAllPatients() { _listCurrentPatient.clear(); }
    const std::vector<engine::Ref<PatientControl>>& ListCurrentPatient() const { return _listCurrentPatient; }
    bool HasPatients() const;

private:
    float _patientStartArea = 0.5f;  // [Units: m] half the side of the start square
    int _maxPatientCount = 1;        // [Limit: >= 1]
    std::vector<engine::Ref<PatientControl>> _listCurrentPatient;
    engine::Ref<BedMultipleZone> _bedMultipleZone;
    float _patientCountMultiplier = 1.f;  // [Limit: >= 0]
    int _registeredPatientCount = 0;
};

}  // namespace hospital
