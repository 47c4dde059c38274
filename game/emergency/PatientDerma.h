#pragma once
// A burned patient: healing swaps the ill look for the healed one at once.
#include "engine/core/Ref.h"
#include "game/emergency/PatientER.h"

namespace hospital {

class PatientDerma : public PatientER {
    ENGINE_TYPE(PatientDerma, PatientER, "hospital.PatientDerma")
public:
    static void Reflect(engine::TypeBuilder<PatientDerma>& t);
    void BackToNormal() override;
    void TurnToHealed() override;
};

}  // namespace hospital
