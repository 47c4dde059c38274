#pragma once
// The ambulance nurse: meets each arriving ambulance, takes the patient onto her stretcher,
// wheels it to the emergency bed she reserved, lets it roll onto the bed and walks back to her
// post, free again as soon as she sets off. If no bed is left when she is sent, the ambulance
// stays waiting for the next check.
#include <glm/vec3.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/emergency/BedER.h"
#include "game/utilities/AgentWalk.h"

namespace hospital {

class BedER;
class PatientControl;

class NurseAmbulanceControl : public engine::Behaviour {
    ENGINE_TYPE(NurseAmbulanceControl, engine::Behaviour, "hospital.NurseAmbulanceControl")
public:
    static void Reflect(engine::TypeBuilder<NurseAmbulanceControl>& t);

    void GoToAmbulance();
    void SetTarget(engine::Transform& target);
    void StopMove();
    void GetPatient();
    void ReturnToPost();
    bool DestinationReached() const;
    void OnErUpgrade();

    PatientControl* CurrentPatient() const { return _currentPatient.Get(); }
    BedER* Bed() const { return _bed.Get(); }
    bool IsMoving() const { return _walk.moving(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void Update() override;

private:
    engine::Routine MoveToBed();
    engine::Routine AlignWithBed();
    engine::Routine ResumeRotation();
    engine::Routine TurnOutwards();
    engine::Routine WaitUpdateTargetPos();

    engine::Ref<engine::NavMeshAgent> _navMeshAgent;
    engine::Ref<engine::Animator> _anim;
    AgentWalk _walk;
    engine::Ref<engine::Transform> _startPos;
    engine::Ref<engine::Transform> _patientPos;
    engine::Ref<engine::Transform> _ambulancePickUp;
    engine::Ref<PatientControl> _currentPatient;
    engine::Ref<BedER> _bed;
    engine::Ref<engine::Object> _emergencyLight;
};

}  // namespace hospital
