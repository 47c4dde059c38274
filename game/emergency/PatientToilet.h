#pragma once
// A patient stuck in a toilet: the toilet comes off when healed.
#include "engine/core/Ref.h"
#include "game/emergency/PatientER.h"

namespace hospital {

class PatientToilet : public PatientER {
    ENGINE_TYPE(PatientToilet, PatientER, "hospital.PatientToilet")
public:
    static void Reflect(engine::TypeBuilder<PatientToilet>& t);
    void DisablePatient() override;
    void FinishGetOnBed() override;
    void BackToNormal() override;
    void TurnToHealed() override;
    void TurnToBodyBag() override;
    void GetOnERBed(engine::Transform& startPos) override;

private:
    engine::Ref<engine::Object> _toiletMesh;
};

}  // namespace hospital
