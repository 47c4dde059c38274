#pragma once
// A pregnant patient: never turns critical; her emergency-bed treatment ends like a ward
// treatment and she leaves with the baby.
#include "engine/core/Ref.h"
#include "game/emergency/PatientER.h"

namespace hospital {

class PatientPregnant : public PatientER {
    ENGINE_TYPE(PatientPregnant, PatientER, "hospital.PatientPregnant")
public:
    static void Reflect(engine::TypeBuilder<PatientPregnant>& t);
    void DisablePatient() override;
    void SpecialMeshAnimEvent() override;
    void BackToNormal() override;
    void EnableCritical() override {}
    void DisableCritical() override {}
    void GetOnERBed(engine::Transform& startPos) override;

private:
    engine::Ref<engine::Object> _baby;
    engine::Ref<engine::Transform> _babyGroup;
    glm::vec3 _babyGroupStartPos{0.f};
    glm::quat _babyGroupStartRot{1.f, 0.f, 0.f, 0.f};
};

}  // namespace hospital
