#pragma once
// A surgery-assistant nurse: scenery beside a bed that turns to it and plays a random treatment
// animation at a random speed while the bed is treated, then turns back to rest.
#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace hospital {

class NurseExtraControl : public engine::Behaviour {
    ENGINE_TYPE(NurseExtraControl, engine::Behaviour, "hospital.NurseExtraControl")
public:
    static void Reflect(engine::TypeBuilder<NurseExtraControl>& t);

    void StartTreatment();
    void FinishTreatment();
    void SwitchTreatmentAnimation();
    void SwitchIdleAnimation();
    bool IsTreating() const { return _isTreating; }

protected:
    void Awake() override { _startRot = transform().rotation(); }

private:
    engine::Routine TurnToBed();
    engine::Routine TurnNeutral();

    engine::Ref<engine::Animator> _anim;
    engine::Ref<engine::Transform> _bed;
    glm::quat _startRot{1.f, 0.f, 0.f, 0.f};
    bool _isTreating = false;
};

}  // namespace hospital
