#pragma once
// The doctor's treatment animations: plays the treatment state of the illness being treated,
// answers the animations' events with their sounds and props, and throws the pill.
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"

namespace hospital {

class Bed;
class PlayerControl;

class PlayerAnimControl : public engine::Behaviour {
    ENGINE_TYPE(PlayerAnimControl, engine::Behaviour, "hospital.PlayerAnimControl")
public:
    static void Reflect(engine::TypeBuilder<PlayerAnimControl>& t);

    void PlayTreatmentAnimation();
    void FinishTreatmentAnimation();
    void CancelTreatment();
    // The pill's arc to the bed; it comes back to its start scale at its parent's origin.
    void JumpToPatient(engine::Transform& obj);
    const std::string& CurrentTreatment() const { return _treatment; }

    // Animation events.
    void BasicWrite();
    void PillJump();
    void ThrowSFX();
    void HideNeedle();
    void HideJacket();
    void ElectricDischarge();
    void PregnantCheer();
    void PlaySuckSFX();
    void ChainsawSound();
    void LighterOpen();
    void LighterBurn();
    void HammerBonk();
    void CreamSplat();
    void PluckSFX();
    void AxeChop();
    void PourWater();
    void ScalpelSFX();
    void TalkingSFX();

protected:
    void Awake() override;

private:
    PlayerControl* Control() const;
    static void Treatment(int sfx, bool loop);
    void PlayBedProp(engine::Animator* (Bed::*prop)() const);

    engine::Ref<engine::Animator> _anim;
    engine::Ref<engine::Transform> _pill;
    std::vector<engine::Ref<engine::Object>> _treatmentObjects;
    std::string _treatment;
    engine::Ref<engine::ParticleSystem> _waterParticles;
};

}  // namespace hospital
