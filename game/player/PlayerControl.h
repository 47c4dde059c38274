#pragma once
// The doctor: moved by the on-screen joystick along camera-relative axes, counting how long he has
// stood in zone volumes (zones react after STAND_TIME), and treating the patient of the bed whose
// zone he stands in.
//
// Only trigger volumes on the layer "Zone" count. The standing flag is raised only while the
// joystick is pushed, so a doctor who stopped inside a volume stays counted, and a doctor reset by
// a zone must move inside the volume again. Any push of the joystick gives full speed; a push
// below a tenth of its range does not count as moving. Without control he stands still and his
// standing timer keeps its value.
#include <memory>

#include <glm/vec3.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Joystick.h"
#include "game/data/Illness.h"
#include "game/player/PlayerAnimControl.h"

namespace hospital {

class PlayerControl : public engine::Behaviour {
    ENGINE_TYPE(PlayerControl, engine::Behaviour, "hospital.PlayerControl")
public:
    static constexpr float STAND_TIME = 0.5f;
    static constexpr const char* kZoneLayer = "Zone";

    static void Reflect(engine::TypeBuilder<PlayerControl>& t);

    engine::Animator* Anim() const { return _anim.Get(); }
    bool IsMoving() const { return _isMoving; }
    engine::Transform* StackSlot() const { return _stackSlot.Get(); }
    engine::Transform* StackSlotCursor() const { return _stackSlotCursor.Get(); }
    engine::Transform* AttachSlot() const { return _attachSlot.Get(); }
    bool CanActivateZone() const { return _canActivateZone; }
    bool IsStandingInZone() const { return _isStandingInZone; }
    float StandTimer() const { return _standTimer; }
    engine::Transform* BedTransform() const { return _bedTransform.Get(); }
    const std::shared_ptr<Illness>& IllnessToTreat() const { return _illnessToTreat; }
    bool IsTreatingPatient() const { return _isTreatingPatient; }
    bool IsTreatmentAnimPlaying() const { return _isTreatmentAnimPlaying; }

    void ResetStandTimer();
    void FinishTreatment();
    void PlayerBoostSwitch(bool isBoostOn);
    void SetTreatmentSpeed();
    void StopTurningToBed();

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

protected:
    void Awake() override;
    void FixedUpdate() override;
    void Update() override;

private:
    static bool IsZoneVolume(const engine::Collider& c);
    void StopTreatment();
    bool BedZoneForcedOff() const;
    void LookAtBed();
    engine::Routine TurnToBed();

    engine::Ref<engine::Rigidbody> _rgbd;
    engine::Ref<engine::Joystick> _joystick;
    engine::Ref<engine::Animator> _anim;
    engine::Ref<PlayerAnimControl> _playerAnimControl;
    glm::vec3 _forward{0.f, 0.f, 1.f};
    glm::vec3 _right{1.f, 0.f, 0.f};
    bool _isMoving = false;
    engine::Ref<engine::Transform> _stackSlot;
    engine::Ref<engine::Transform> _stackSlotCursor;
    engine::Ref<engine::Transform> _attachSlot;
    float _standTimer = 0.f;
    bool _isStandingInZone = false;
    bool _canActivateZone = false;
    engine::Ref<engine::Transform> _bedTransform;
    glm::vec3 _bedPositionToLookAt{0.f};
    bool _isTreatingPatient = false;
    bool _isTurningToBed = false;
    std::shared_ptr<Illness> _illnessToTreat;
    bool _isTreatmentAnimPlaying = false;
    engine::Ref<engine::Object> _boostObject;
    engine::RoutineHandle _turnRoutine;
};

}  // namespace hospital
