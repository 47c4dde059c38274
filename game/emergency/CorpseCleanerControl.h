#pragma once
// The pooled corpse cleaner: walks to an emergency bed by way of its turning point, turns to it,
// takes the body bag onto its stretcher, frees the bed and walks out, where the body and the
// cleaner go back to their pools. An emergency-room upgrade while it walks refreshes its
// destination a second later.
#include <glm/vec3.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/emergency/BedER.h"
#include "game/utilities/AgentWalk.h"

namespace hospital {

class BedER;
class PatientControl;

class CorpseCleanerControl : public engine::Behaviour {
    ENGINE_TYPE(CorpseCleanerControl, engine::Behaviour, "hospital.CorpseCleanerControl")
public:
    static void Reflect(engine::TypeBuilder<CorpseCleanerControl>& t);

    void Init();
    void GoToCorpse(BedER& bed);
    void SetTarget(engine::Transform& target);
    void StopMove();
    bool DestinationReached() const;
    void PutCorpseOnBed();
    void LeaveTheScene();
    void OnErUpgrade();

    bool IsMoving() const { return _walk.moving(); }
    PatientControl* Corpse() const { return _corpse.Get(); }
    BedER* Bed() const { return _bedER.Get(); }
    engine::Transform* Target() const { return _walk.target(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void Update() override;

private:
    engine::Routine AlignWithBed();
    engine::Routine TransferCorpse(engine::Ref<engine::Transform> corpse);
    engine::Routine WaitUpdateTargetPos();

    engine::Ref<engine::NavMeshAgent> _navMeshAgent;
    engine::Ref<engine::Animator> _anim;
    AgentWalk _walk;
    engine::Ref<engine::Transform> _corpsePos;
    engine::Ref<BedER> _bedER;
    engine::Ref<PatientControl> _corpse;
    engine::Ref<engine::ParticleSystem> _nurseStarVFX;
};

}  // namespace hospital
