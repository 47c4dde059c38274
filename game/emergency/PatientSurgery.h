#pragma once
// An operating-room patient: walks in through the reception, lies on an emergency-room bed
// without timers, is healed there and then wheeled to a ward bed.
#include "engine/core/Ref.h"
#include "game/emergency/PatientER.h"

namespace hospital {

class PatientSurgery : public PatientER {
    ENGINE_TYPE(PatientSurgery, PatientER, "hospital.PatientSurgery")
public:
    static void Reflect(engine::TypeBuilder<PatientSurgery>& t);
    void ActivateNavMeshAgent() override;
    void DisablePatient() override;
    void FinishGetOnBed() override;
    void TurnToHealed() override;
    void EnableCritical() override {}
    void DisableCritical() override {}
};

}  // namespace hospital
