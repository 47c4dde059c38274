#pragma once
// The detachable wheeled top of an emergency bed. Handed back after a delivery it plays its
// "Return" animation and comes home to its frame, which frees the emergency bed.
//
// Each trip frees the bed exactly once: the return animation's event, the return zone or, when
// the scene binds neither, the end of the return animation's length (1 s without that state).
#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/emergency/BedER.h"

namespace hospital {

class BedER;

class AttachBed : public engine::Behaviour {
    ENGINE_TYPE(AttachBed, engine::Behaviour, "hospital.AttachBed")
public:
    static constexpr float kFallbackReturnTime = 1.f;
    static void Reflect(engine::TypeBuilder<AttachBed>& t);

    void TriggerBedReturn();
    void ReturnBed();
    void TurnOnRootMotion();
    // The top was taken off its frame; it is owed one return.
    void MarkAway() { _away = true; }
    // The return zone brought it home; nothing more is owed.
    void MarkHome() { _away = false; }
    bool IsAway() const { return _away; }
    BedER* Frame() const { return _bedER.Get(); }

protected:
    void Start() override;

private:
    engine::Routine RootMotionLater();
    engine::Routine ReturnWhenAnimationEnds();

    engine::Ref<BedER> _bedER;
    engine::Ref<engine::Animator> _anim;
    bool _away = false;
};

}  // namespace hospital
