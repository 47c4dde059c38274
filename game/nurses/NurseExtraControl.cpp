/*
 * Switches a nurse at a fixed spot between treating and resting. StartTreatment and
 * FinishTreatment both cancel the turn in progress before starting their own, so two turns can't
 * write her rotation in the same frame. The animator gets random values for its clip choice, and
 * the rest pose is the rotation Awake stored.
 */
#include "game/nurses/NurseExtraControl.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace hospital {

void NurseExtraControl::Reflect(engine::TypeBuilder<NurseExtraControl>& t) {
    t.Field("_anim", &NurseExtraControl::_anim)
        .Field("_bed", &NurseExtraControl::_bed)
        .Method("StartTreatment", &NurseExtraControl::StartTreatment)
        .Method("FinishTreatment", &NurseExtraControl::FinishTreatment)
        .Method("SwitchTreatmentAnimation", &NurseExtraControl::SwitchTreatmentAnimation)
        .Method("SwitchIdleAnimation", &NurseExtraControl::SwitchIdleAnimation);
}

// A repeated call during a treatment returns at once, so the animation isn't restarted halfway.
void NurseExtraControl::StartTreatment() {
    if (_isTreating) return;
    _isTreating = true;
    StopAllRoutines();
    StartRoutine(TurnToBed());
    SwitchTreatmentAnimation();
    if (auto* a = _anim.Get()) {
        // A trigger still set from an earlier FinishTreatment could otherwise end the new
        // animation right away.
        a->ResetTrigger("treatmentFinished");
        a->SetSpeed(engine::Random::Range(1.f, 2.f));
        a->CrossFade("SurgeryTreatment", 0.f, 0);
    }
}

void NurseExtraControl::FinishTreatment() {
    _isTreating = false;
    StopAllRoutines();
    StartRoutine(TurnNeutral());
    if (auto* a = _anim.Get()) a->SetTrigger("treatmentFinished");
}

void NurseExtraControl::SwitchTreatmentAnimation() {
    if (auto* a = _anim.Get()) a->SetFloat("treatmentAnim", static_cast<float>(engine::Random::Range(0, 3)));
}

void NurseExtraControl::SwitchIdleAnimation() {
    if (auto* a = _anim.Get()) a->SetFloat("idleAnim", static_cast<float>(engine::Random::Range(0, 2)));
}

engine::Routine NurseExtraControl::TurnToBed() {
    if (!_bed) co_return;
    glm::vec3 to = _bed->position() - transform().position();
    // Dropping the height keeps her upright. A bed straight above or below her then leaves no
    // direction, and normalising a zero vector would divide by zero.
    to.y = 0.f;
    if (glm::dot(to, to) < 1e-10f) co_return;
    const glm::quat start = transform().rotation();
    const glm::quat end = glm::quatLookAtLH(glm::normalize(to), glm::vec3(0, 1, 0));
    float t = 0.f;
    while (t < 0.25f) {
        // After 0.1 s the share is 0.1 / 0.25 = 0.4 of the turn; the exact end rotation is set
        // after the loop.
        transform().SetRotation(glm::slerp(start, end, t / 0.25f));
        t += engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
    transform().SetRotation(end);
}

// Starts from whatever angle she has, so it also works when TurnToBed was cut off midway.
engine::Routine NurseExtraControl::TurnNeutral() {
    const glm::quat start = transform().rotation();
    float t = 0.f;
    while (t < 0.5f) {
        transform().SetRotation(glm::slerp(start, _startRot, t / 0.5f));
        t += engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
    transform().SetRotation(_startRot);
}

}  // namespace hospital
