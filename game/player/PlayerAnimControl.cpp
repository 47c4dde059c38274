/*
 * Plays the doctor's treatment on his animator and answers its animation events.
 * PlayTreatmentAnimation picks a state from the bed and illness held by the PlayerControl on the
 * same object, and remembers its name for the finishing sound. While the state plays, its events
 * call the small handlers, which start sounds, throw the pill or move a prop on the bed.
 * FinishTreatmentAnimation and CancelTreatment both raise the finished flag, but only cancelling
 * restores the animator's speed and hides the treatment objects.
 */
#include "game/player/PlayerAnimControl.h"

#include "engine/core/Random.h"
#include "game/common/PillArc.h"
#include "game/common/SFX.h"
#include "game/managers/AudioManager.h"
#include "game/managers/UpgradeManager.h"
#include "game/player/PlayerControl.h"
#include "game/zones/Bed.h"
#include "game/zones/BedMultiple.h"

namespace hospital {

namespace {
// Falls back to 1, the normal speed, while there is no upgrade manager.
float TreatmentSpeed() {
    auto* um = UpgradeManager::Instance();
    return um ? um->TreatmentSpeedMultiplier() : 1.f;
}
}  // namespace

void PlayerAnimControl::Reflect(engine::TypeBuilder<PlayerAnimControl>& t) {
    t.Field("_pill", &PlayerAnimControl::_pill)
        .Field("_treatmentObjects", &PlayerAnimControl::_treatmentObjects)
        .Field("_waterParticles", &PlayerAnimControl::_waterParticles)
        .Method("BasicWrite", &PlayerAnimControl::BasicWrite)
        .Method("PillJump", &PlayerAnimControl::PillJump)
        .Method("ThrowSFX", &PlayerAnimControl::ThrowSFX)
        .Method("HideNeedle", &PlayerAnimControl::HideNeedle)
        .Method("HideJacket", &PlayerAnimControl::HideJacket)
        .Method("ElectricDischarge", &PlayerAnimControl::ElectricDischarge)
        .Method("PregnantCheer", &PlayerAnimControl::PregnantCheer)
        .Method("PlaySuckSFX", &PlayerAnimControl::PlaySuckSFX)
        .Method("ChainsawSound", &PlayerAnimControl::ChainsawSound)
        .Method("LighterOpen", &PlayerAnimControl::LighterOpen)
        .Method("LighterBurn", &PlayerAnimControl::LighterBurn)
        .Method("HammerBonk", &PlayerAnimControl::HammerBonk)
        .Method("CreamSplat", &PlayerAnimControl::CreamSplat)
        .Method("PluckSFX", &PlayerAnimControl::PluckSFX)
        .Method("AxeChop", &PlayerAnimControl::AxeChop)
        .Method("PourWater", &PlayerAnimControl::PourWater)
        .Method("ScalpelSFX", &PlayerAnimControl::ScalpelSFX)
        .Method("TalkingSFX", &PlayerAnimControl::TalkingSFX);
}

PlayerControl* PlayerAnimControl::Control() const { return object().GetComponent<PlayerControl>(); }

void PlayerAnimControl::Awake() {
    _anim.Reset(object().GetComponent<engine::Animator>());
}

void PlayerAnimControl::PlayTreatmentAnimation() {
    auto* control = Control();
    auto* anim = _anim.Get();
    if (!control || !anim) return;
    const auto& illness = control->IllnessToTreat();
    // Only pain picks a random index; for other illnesses the parameter keeps its last value.
    if (illness && illness->Type() == IllnessType::Pain)
        anim->SetFloat("basicTreatmentIndex", static_cast<float>(engine::Random::Range(0, 2)));
    // Finishing and cancelling leave this flag raised, so it must be lowered before the next
    // treatment starts.
    anim->SetBool("isTreatmentFinished", false);
    anim->SetSpeed(TreatmentSpeed());
    // A bed for several patients overrides the illness: the doctor plays the whiteboard state and
    // the patients are turned to him.
    auto* bed = control->BedTransform() ? control->BedTransform()->object().GetComponent<BedMultiple>() : nullptr;
    if (bed) {
        _treatment = "WhiteboardTreatment";
        bed->DoAllPatientLookAtTarget(control->transform());
    } else {
        // Without an illness the name is empty, and the cross-fade below is skipped.
        _treatment = illness ? illness->Treatment() : std::string();
    }
    // The state starts on layer 1 with a fade of zero length, so it takes over without blending.
    if (!_treatment.empty()) anim->CrossFadeInFixedTime(_treatment, 0.f, 1);
}

void PlayerAnimControl::FinishTreatmentAnimation() {
    auto* audio = AudioManager::Instance();
    if (audio) {
        // A looping sound, such as the chainsaw, has no end of its own and must be stopped here.
        if (audio->IsSFXLooping()) audio->StopTreatmentAudio();
        // _treatment still names the state started last, which is how cleaning a corpse gets its
        // own sound.
        audio->PlayOneShotSFX(_treatment == "CorpseCleaning" ? SFX::CLEAN_FINISH : SFX::TREATMENT_FINISH);
    }
    if (auto* anim = _anim.Get()) anim->SetBool("isTreatmentFinished", true);
}

void PlayerAnimControl::CancelTreatment() {
    if (auto* anim = _anim.Get()) {
        anim->SetBool("isTreatmentFinished", true);
        // The speed was set on the whole animator, so without this walking would keep the
        // treatment's pace.
        anim->SetSpeed(1.f);
    }
    for (auto& o : _treatmentObjects)
        if (o) o->SetActive(false);
}

void PlayerAnimControl::JumpToPatient(engine::Transform& obj) {
    auto* control = Control();
    auto* bed = control ? control->BedTransform() : nullptr;
    if (!bed) return;
    // The flight lasts 0.8 seconds at normal speed and 0.4 at a multiplier of 2, in step with the
    // animation, which is scaled by the same multiplier.
    const float speed = TreatmentSpeed();
    // A treatment speed of 0 would make the flight endless; it then lands at once.
    StartRoutine(PillArc(engine::Ref<engine::Transform>(&obj), bed->position(), speed > 0.f ? 0.8f / speed : 0.f));
}

// The event handlers share this. A sound started with loop set plays on until the treatment is
// finished or stopped.
void PlayerAnimControl::Treatment(int sfx, bool loop) {
    if (auto* audio = AudioManager::Instance()) audio->PlayTreatmentSFX(sfx, loop);
}

void PlayerAnimControl::BasicWrite() { Treatment(SFX::TREATMENT_WRITING, false); }
void PlayerAnimControl::PillJump() {
    Treatment(SFX::TREATMENT_THROW, false);
    // The throw is heard even when no pill is assigned.
    if (_pill) JumpToPatient(*_pill);
}
void PlayerAnimControl::ThrowSFX() { Treatment(SFX::TREATMENT_THROW, false); }
void PlayerAnimControl::HideNeedle() {
    Treatment(SFX::TREATMENT_SHOT, false);
    PlayBedProp(&Bed::Needle);
}
void PlayerAnimControl::HideJacket() {
    Treatment(SFX::TREATMENT_SHOT, false);
    PlayBedProp(&Bed::StraitJacket);
}

// Takes the Bed getter of the wanted prop, so that needle and jacket share one path. If the
// control, the bed or the prop is missing, nothing moves, though the caller's sound has already
// been started. The prop runs at the treatment speed to match the doctor's own animation.
void PlayerAnimControl::PlayBedProp(engine::Animator* (Bed::*prop)() const) {
    auto* control = Control();
    auto* bedTransform = control ? control->BedTransform() : nullptr;
    auto* bed = bedTransform ? bedTransform->object().GetComponent<Bed>() : nullptr;
    if (auto* anim = bed ? (bed->*prop)() : nullptr) {
        anim->SetSpeed(TreatmentSpeed());
        anim->Play("Action");
    }
}
void PlayerAnimControl::ElectricDischarge() { Treatment(SFX::ELECTRIC_CHARGE, false); }
void PlayerAnimControl::PregnantCheer() { Treatment(SFX::TREATMENT_CHEER, true); }
void PlayerAnimControl::PlaySuckSFX() { Treatment(SFX::CLEAN_SUCK, false); }
void PlayerAnimControl::ChainsawSound() { Treatment(SFX::TREATMENT_CHAINSAW, true); }
void PlayerAnimControl::LighterOpen() { Treatment(SFX::TREATMENT_LIGHTER_OPEN, false); }
void PlayerAnimControl::LighterBurn() { Treatment(SFX::TREATMENT_LIGHTER_BURN, true); }
void PlayerAnimControl::HammerBonk() { Treatment(SFX::TREATMENT_HAMMER, false); }
void PlayerAnimControl::CreamSplat() { Treatment(SFX::TREATMENT_CREAM, false); }
void PlayerAnimControl::PluckSFX() { Treatment(SFX::TREATMENT_MUSHROOM, false); }
void PlayerAnimControl::AxeChop() { Treatment(SFX::TREATMENT_TREE, false); }
void PlayerAnimControl::PourWater() {
    Treatment(SFX::TREATMENT_SPLASH, false);
    if (auto* p = _waterParticles.Get()) p->Play();
}
void PlayerAnimControl::ScalpelSFX() { Treatment(SFX::TREATMENT_SURGERY, false); }
void PlayerAnimControl::TalkingSFX() { Treatment(SFX::TREATMENT_TALKING, true); }

}  // namespace hospital
