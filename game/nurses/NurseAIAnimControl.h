#pragma once
// A nurse's treatment animations and their events: the state named by the illness, the pill's
// arc to the bed, the bed's needle and strait jacket, the water.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"

namespace hospital {

class NurseAIControl;

class NurseAIAnimControl : public engine::Behaviour {
    ENGINE_TYPE(NurseAIAnimControl, engine::Behaviour, "hospital.NurseAIAnimControl")
public:
    static void Reflect(engine::TypeBuilder<NurseAIAnimControl>& t);

    void PlayTreatmentAnimation();
    void FinishTreatmentAnimation();
    void PillJump();
    void HideNeedle();
    void HideJacket();
    void CancelTreatment();
    void ElectricDischarge() {}
    void PourWater();
    void JumpToPatient(engine::Transform& obj);

protected:
    void Awake() override;

private:
    NurseAIControl* Control() const;

    engine::Ref<engine::Animator> _anim;
    engine::Ref<engine::Transform> _pill;
    std::vector<engine::Ref<engine::Object>> _treatmentObjects;
    engine::Ref<engine::ParticleSystem> _waterParticles;
};

}  // namespace hospital
