/*
 * Plays the visible side of a treatment on the nurse's animator, the bed's props and her own
 * effects. PlayTreatmentAnimation starts the state; the other reflected methods can then be called
 * by name, for instance from animation events. Bed and illness are fetched from the NurseAIControl
 * on the same object at the moment of each call, so nothing here has to be kept in step with it.
 */
#include "game/nurses/NurseAIAnimControl.h"

#include "engine/core/Random.h"
#include "game/common/PillArc.h"
#include "game/managers/GameManager.h"
#include "game/nurses/NurseAIControl.h"
#include "game/zones/Bed.h"

namespace hospital {

namespace {
// Without a game manager the animations run at normal speed.
float Interaction() { return GameManager::Instance() ? GameManager::Instance()->InteractionSpeedMultiplier() : 1.f; }
}  // namespace

void NurseAIAnimControl::Reflect(engine::TypeBuilder<NurseAIAnimControl>& t) {
    t.Field("_pill", &NurseAIAnimControl::_pill)
        .Field("_treatmentObjects", &NurseAIAnimControl::_treatmentObjects)
        .Field("_waterParticles", &NurseAIAnimControl::_waterParticles)
        .Method("FinishTreatmentAnimation", &NurseAIAnimControl::FinishTreatmentAnimation)
        .Method("PillJump", &NurseAIAnimControl::PillJump)
        .Method("HideNeedle", &NurseAIAnimControl::HideNeedle)
        .Method("HideJacket", &NurseAIAnimControl::HideJacket)
        .Method("CancelTreatment", &NurseAIAnimControl::CancelTreatment)
        .Method("ElectricDischarge", &NurseAIAnimControl::ElectricDischarge)
        .Method("PourWater", &NurseAIAnimControl::PourWater);
}

NurseAIControl* NurseAIAnimControl::Control() const { return object().GetComponent<NurseAIControl>(); }

void NurseAIAnimControl::Awake() { _anim.Reset(object().GetComponent<engine::Animator>()); }

void NurseAIAnimControl::PlayTreatmentAnimation() {
    auto* anim = _anim.Get();
    auto* control = Control();
    if (!anim || !control) return;
    // NurseAIControl sets this trigger whenever she is freed, even if no treatment was playing. A
    // leftover one could end the new animation at once.
    anim->ResetTrigger("treatmentFinished");
    const auto& illness = control->IllnessToTreat();
    if (illness && illness->Type() == IllnessType::Pain)
        anim->SetFloat("basicTreatmentIndex", static_cast<float>(engine::Random::Range(0, 2)));
    // The illness's treatment text is used directly as the animator state name, entered on layer 0
    // without a blend. An illness with no text leaves the animator as it is.
    if (illness && !illness->Treatment().empty()) anim->CrossFadeInFixedTime(illness->Treatment(), 0.f, 0);
}

void NurseAIAnimControl::FinishTreatmentAnimation() {
    if (auto* anim = _anim.Get()) anim->SetTrigger("treatmentFinished");
}

void NurseAIAnimControl::PillJump() {
    if (_pill) JumpToPatient(*_pill);
}

void NurseAIAnimControl::JumpToPatient(engine::Transform& obj) {
    auto* control = Control();
    Bed* bed = control ? control->GetBed() : nullptr;
    if (!bed) return;
    const float speed = Interaction();
    // A higher interaction speed shortens the flight: at 2 the pill lands after 0.4 s instead of
    // 0.8 s. Zero or less gives a duration of 0 and avoids the division.
    StartRoutine(PillArc(engine::Ref<engine::Transform>(&obj), bed->transform().position(), speed > 0.f ? 0.8f / speed : 0.f));
}

void NurseAIAnimControl::HideNeedle() {
    auto* control = Control();
    Bed* bed = control ? control->GetBed() : nullptr;
    // No nurse control, no bed or no needle all end up as null here, and the call does nothing.
    if (auto* needle = bed ? bed->Needle() : nullptr) {
        needle->SetSpeed(Interaction());
        needle->Play("Action");
    }
}

void NurseAIAnimControl::HideJacket() {
    auto* control = Control();
    Bed* bed = control ? control->GetBed() : nullptr;
    if (auto* jacket = bed ? bed->StraitJacket() : nullptr) {
        jacket->SetSpeed(Interaction());
        jacket->Play("Action");
    }
}

void NurseAIAnimControl::CancelTreatment() {
    // Hides the props but leaves the animator and a flying pill alone.
    for (auto& o : _treatmentObjects)
        if (o) o->SetActive(false);
}

void NurseAIAnimControl::PourWater() {
    if (auto* p = _waterParticles.Get()) p->Play();
}

}  // namespace hospital
