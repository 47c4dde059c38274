#pragma once
// A frozen patient: arrives in an ice block that melts when healed.
#include "engine/core/Ref.h"
#include "game/emergency/PatientER.h"

namespace hospital {

class PatientFrozen : public PatientER {
    ENGINE_TYPE(PatientFrozen, PatientER, "hospital.PatientFrozen")
public:
    static void Reflect(engine::TypeBuilder<PatientFrozen>& t);
    void DisablePatient() override;
    void FinishGetOnBed() override;
    void BackToNormal() override;
    void TurnToHealed() override;
    void TurnToBodyBag() override;
    void GetOnERBed(engine::Transform& startPos) override;

private:
    engine::Ref<engine::Object> _iceMesh;
};

}  // namespace hospital
