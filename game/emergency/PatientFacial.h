#pragma once
// A facial-surgery patient: walks in like a ward patient, lies on an operating bed, never turns
// critical; healing shows the corrected feature.
#include "engine/core/Ref.h"
#include "game/emergency/PatientER.h"

namespace hospital {

class PatientFacial : public PatientER {
    ENGINE_TYPE(PatientFacial, PatientER, "hospital.PatientFacial")
public:
    static void Reflect(engine::TypeBuilder<PatientFacial>& t);
    void ActivateNavMeshAgent() override;
    void DisablePatient() override;
    void FinishGetOnBed() override;
    void TurnToHealed() override;
    void EnableCritical() override {}
    void DisableCritical() override {}

private:
    engine::Ref<engine::Object> _meshFeature;
};

}  // namespace hospital
