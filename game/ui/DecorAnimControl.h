/*
 * Turns start and finish calls into two opposite animator triggers and remembers in between that a
 * treatment runs.
 */
#pragma once
// A decoration beside a bed that plays along while a treatment runs; a second start in a row
// changes nothing.
#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/common/AnimationHashParam.h"

namespace hospital {

class DecorAnimControl : public engine::Behaviour {
    ENGINE_TYPE(DecorAnimControl, engine::Behaviour, "hospital.DecorAnimControl")
public:
    static void Reflect(engine::TypeBuilder<DecorAnimControl>& t) {
        t.Field("_anim", &DecorAnimControl::_anim)
            .Method("StartTreatment", &DecorAnimControl::StartTreatment)
            .Method("FinishTreatment", &DecorAnimControl::FinishTreatment);
    }
    void StartTreatment() {
        if (_isTreating) return;
        // The flag is set even without an animator, so IsTreating follows the calls and not the
        // animation.
        _isTreating = true;
        if (auto* a = _anim.Get()) {
            // A trigger stays set until a transition uses it. A leftover finish would end the new
            // animation at once, so the opposite one is cleared first.
            a->ResetTrigger(AnimationHashParam::TREATMENT_FINISHED);
            a->SetTrigger(AnimationHashParam::TREATMENT_START);
        }
    }
    // Unlike the start, this has no guard: a finish without a start still fires its trigger.
    void FinishTreatment() {
        _isTreating = false;
        if (auto* a = _anim.Get()) {
            a->ResetTrigger(AnimationHashParam::TREATMENT_START);
            a->SetTrigger(AnimationHashParam::TREATMENT_FINISHED);
        }
    }
    bool IsTreating() const { return _isTreating; }

private:
    engine::Ref<engine::Animator> _anim;
    bool _isTreating = false;
};

}  // namespace hospital
