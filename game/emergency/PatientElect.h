/*
 * Declares the overrides that trade the inherited _meshBase for _skeletonMesh and back; none of
 * them leaves both visible.
 */
#pragma once
// An electrocuted patient: the skeleton look flashes with its electric effect.
#include "engine/core/Ref.h"
#include "game/emergency/PatientER.h"
#include "engine/fx/ParticleSystem.h"

namespace hospital {

class PatientElect : public PatientER {
    ENGINE_TYPE(PatientElect, PatientER, "hospital.PatientElect")
public:
    static void Reflect(engine::TypeBuilder<PatientElect>& t);
    void DisablePatient() override;
    void SpecialMeshAnimEvent() override;
    void BackToNormal() override;
    void TurnToHealed() override;
    void PatientDie() override;
    void TurnToBodyBag() override;
    void FinishRollToBed() override;

private:
    engine::Ref<engine::Object> _skeletonMesh;
    // Played by SpecialMeshAnimEvent and stopped by BackToNormal, which healing and disabling also
    // call.
    engine::Ref<engine::ParticleSystem> _electricVFX;
};

}  // namespace hospital
