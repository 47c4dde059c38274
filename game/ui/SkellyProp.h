/*
 * Mirrors trigger enter and exit events in the animator's "isPlayerHere" bool. The collider is not
 * examined, so an object other than the player sets it too. No state is kept here, and without an
 * animator the events do nothing.
 */
#pragma once
// A decoration that reacts while anything stands in its trigger volume.
#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace hospital {

class SkellyProp : public engine::Behaviour {
    ENGINE_TYPE(SkellyProp, engine::Behaviour, "hospital.SkellyProp")
public:
    static void Reflect(engine::TypeBuilder<SkellyProp>& t) { t.Field("_anim", &SkellyProp::_anim); }
    void OnTriggerEnter(engine::Collider&) override {
        if (auto* a = _anim.Get()) a->SetBool("isPlayerHere", true);
    }
    void OnTriggerExit(engine::Collider&) override {
        if (auto* a = _anim.Get()) a->SetBool("isPlayerHere", false);
    }

private:
    engine::Ref<engine::Animator> _anim;
};

}  // namespace hospital
