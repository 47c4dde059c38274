#pragma once
// A hired ward nurse: waits where she stopped until the patient manager sends her to a bed, walks
// there on the navigation mesh, turns to the bed and treats its patient while the bed's zone fills
// its gauge, then is free again where she stands.
//
// Her position follows the agent's next position by critically damped smoothing (0.1 s) in each
// physics step; her walking speed is re-read every frame from the nurses' speed and the staff
// upgrade. A nurse whose bed loses its patient before she treats is free again at once.
#include <functional>
#include <memory>

#include <glm/vec3.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/data/Illness.h"
#include "game/nurses/IUpgradeable.h"

namespace hospital {

class Bed;
class NurseAIAnimControl;
class PatientControl;

class NurseAIControl : public engine::Behaviour, public IUpgradeable {
    ENGINE_TYPE(NurseAIControl, engine::Behaviour, "hospital.NurseAIControl")
public:
    static void Reflect(engine::TypeBuilder<NurseAIControl>& t);

    void GoToPatientBed(Bed& bed);
    void SetTarget(engine::Transform* target);
    virtual void ReturnToPost();
    virtual void StopMove();
    bool DestinationReached() const;
    void StartTreating();
    void SetTreatmentSpeed();
    // Speeds follow the staff multipliers every frame; levels themselves change nothing here.
    void UpgradeMoveSpeed(int) override {}
    virtual void UpgradeTreatmentSpeed(int) {}

    float TreatmentSpeedMultiplier() const;
    Bed* GetBed() const { return _bed.Get(); }
    const std::shared_ptr<Illness>& IllnessToTreat() const { return _illnessToTreat; }
    bool IsTreatmentAnimPlaying() const { return _isTreatmentAnimPlaying; }
    bool IsMoving() const { return _isMoving; }
    bool GoingToBed() const { return _goingToBed; }

protected:
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void FollowSpeed();
    bool TargetLayerIs(const char* layer) const;

    engine::Ref<engine::NavMeshAgent> _agent;
    engine::Ref<engine::Animator> _anim;
    engine::Ref<NurseAIAnimControl> _nurseAIAnimControl;
    engine::Ref<engine::Transform> _target;
    bool _isMoving = false;
    glm::vec3 _velocity{0.f};
    float _treatmentSpeed = 1.f;  // [Limit: >= 0]
    float _treatmentSpeedMultiplier = 1.f;
    bool _goingToBed = false;
    engine::Ref<PatientControl> _currentPatient;
    engine::Ref<Bed> _bed;
    std::shared_ptr<Illness> _illnessToTreat;
    bool _isTreatmentAnimPlaying = false;
    engine::Ref<engine::ParticleSystem> _sleepingVFX;

    // Turns over 0.25 s to face the bed (flat), then runs `then`.
    engine::Routine TurnToBed(std::function<void()> then);
    engine::Routine TurnToBed();
    engine::Routine TurnOutwards();
    engine::Routine Turn(glm::quat end, float duration, std::function<void()> then);
    // The wheeled bed she takes goes under the slot and slides into place there over 0.1 s.
    void HoldAttachment(engine::Object& attachment, engine::Transform* slot);
    engine::Routine AlignAttachmentToNurse(engine::Ref<engine::Object> obj);
};

}  // namespace hospital
