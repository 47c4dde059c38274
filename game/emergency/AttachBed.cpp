/*
 * Brings the top home after a trip. TriggerBedReturn plays the animation and starts a timed wait
 * that ends in ReturnBed, which can also be called earlier from outside. _away is the gate between
 * them: the first ReturnBed or MarkHome clears it, and later calls do nothing.
 */
#include "game/emergency/AttachBed.h"

#include "engine/core/Object.h"
#include "game/emergency/BedER.h"
#include "game/emergency/ERManager.h"
#include "game/zones/BedZone.h"

namespace hospital {

void AttachBed::Reflect(engine::TypeBuilder<AttachBed>& t) {
    t.Field("_bedER", &AttachBed::_bedER)
        .Field("_anim", &AttachBed::_anim)
        .Method("ReturnBed", &AttachBed::ReturnBed)
        .Method("TurnOnRootMotion", &AttachBed::TurnOnRootMotion);
}

void AttachBed::Start() {
    if (!_bedER) _bedER.Reset(object().GetComponentInParent<BedER>());
    StartRoutine(RootMotionLater());
}

engine::Routine AttachBed::RootMotionLater() {
    co_await engine::Seconds(1.f);
    if (auto* a = _anim.Get()) a->SetApplyRootMotion(true);
}

void AttachBed::TriggerBedReturn() {
    _away = true;
    if (auto* a = _anim.Get()) {
        a->SetApplyRootMotion(false);
        a->CrossFade("Return", 0.f, 0);
    }
    // Drops a wait left from an earlier call, which could otherwise end this return too soon.
    StopRoutine(std::string("ReturnWhenAnimationEnds"));
    StartRoutine(ReturnWhenAnimationEnds(), "ReturnWhenAnimationEnds");
}

engine::Routine AttachBed::ReturnWhenAnimationEnds() {
    co_await engine::NextFrame();
    float wait = kFallbackReturnTime;
    if (auto* a = _anim.Get()) {
        const auto info = a->GetCurrentAnimatorStateInfo(0);
        // A clip of 2.4 s waits 2.4 s; another state or a zero length keeps the fallback.
        if (info.IsName("Return") && info.length > 0.f) wait = info.length;
    }
    co_await engine::Seconds(wait);
    ReturnBed();
}

void AttachBed::ReturnBed() {
    if (!_away) return;
    _away = false;
    BedER* bed = _bedER.Get();
    if (!bed) return;
    if (auto* home = bed->ERBedPos()) {
        // Parenting comes first, so that the zeroed local pose is relative to the frame and not to
        // the former carrier.
        transform().SetParent(home, false);
        transform().SetLocalPosition(glm::vec3(0.f));
        transform().SetLocalRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
    }
    // Undoes the switch-off made in BedAttachZone::PerformGaugeAction.
    if (auto* collider = bed->ERBedCollider()) collider->SetActive(true);
    if (auto* er = ERManager::Instance()) er->AddFreeERBed(bed, false);
    if (auto* zone = bed->Zone()) zone->EnableZone(false);
}

void AttachBed::TurnOnRootMotion() {
    if (auto* a = _anim.Get()) {
        a->transform().SetLocalPosition(glm::vec3(0.f));
        a->SetApplyRootMotion(true);
    }
}

}  // namespace hospital
