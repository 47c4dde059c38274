#pragma once
// Relays the patient animations' events to the patient. The emergency relays find nothing on an
// ordinary patient and do nothing.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace hospital {

class PatientControl;

class PatientAnimControl : public engine::Behaviour {
    ENGINE_TYPE(PatientAnimControl, engine::Behaviour, "hospital.PatientAnimControl")
public:
    static void Reflect(engine::TypeBuilder<PatientAnimControl>& t);

    void FinishGetOnBed();
    void FinishGetOutOfBed();
    void FinishGetOffChair();
    void SpecialMesh();
    void BackToNormal();
    void HideSchizoObjects();
    void HideBedSchizoObjects();
    void SplatBlood() {}
    void FinishRollOnBed();
    void FinishDying();
    void TurnToDead();

private:
    engine::Ref<PatientControl> _patientControl;
};

}  // namespace hospital
