#pragma once
// A patient missing a limb: healing grows the limb back and gives it the healed material.
#include "engine/core/Ref.h"
#include "game/emergency/PatientER.h"

namespace hospital {

class PatientNoLimb : public PatientER {
    ENGINE_TYPE(PatientNoLimb, PatientER, "hospital.PatientNoLimb")
public:
    static void Reflect(engine::TypeBuilder<PatientNoLimb>& t);
    void TurnToHealed() override;
    void GetOnERBed(engine::Transform& startPos) override;

private:
    engine::Ref<engine::Object> _missingLimb;
    engine::Ref<engine::Object> _missingLimbScaleLerp;
    engine::Ref<engine::Material> _healedMaterial;
};

}  // namespace hospital
