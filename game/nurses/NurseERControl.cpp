/*
 * Gives the ward nurse's behaviour a second job: besides treating at a bed, she can take over a
 * wheeled bed and push it to a ward. IsTransferring tells the two apart on arrival at a bed. In a
 * transfer the order is StartAttaching, GetAttach, DeliverBed, AlignNurseToZone and ReturnBed,
 * with the patient changing beds before the wheeled one goes back. She is listed as free with
 * ERManager, not with the patient manager.
 */
#include "game/nurses/NurseERControl.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "corelib/core/KEvent.h"
#include "engine/core/Time.h"
#include "game/common/EventsName.h"
#include "game/emergency/AttachBed.h"
#include "game/emergency/BedAttachZone.h"
#include "game/emergency/BedDeliverZone.h"
#include "game/emergency/ERManager.h"
#include "game/emergency/PatientER.h"
#include "game/managers/PlayerManager.h"
#include "game/utilities/CustomLerp.h"
#include "game/zones/Bed.h"

namespace hospital {

namespace {
using Handler = engine::Delegate<void()>;
}

void NurseERControl::Reflect(engine::TypeBuilder<NurseERControl>& t) {
    t.Field("_attachSlot", &NurseERControl::_attachSlot).Method("FinishTreatment", &NurseERControl::FinishTreatment);
}

void NurseERControl::AddToFreeList() {
    if (auto* er = ERManager::Instance()) er->AddFreeERNurse(this);
}

// Repeats the base setup instead of calling it, because the base version would enter her in the
// patient manager's free list.
void NurseERControl::Start() {
    if (auto* agent = _agent.Get()) agent->SetUpdatePosition(false);
    FollowSpeed();
    AddToFreeList();
}

void NurseERControl::OnEnable() {
    nx::corelib::KEvent::AddListener(EventsName::ER_UPGRADE, Handler::Bind(this, &NurseERControl::OnErUpgrade));
}

void NurseERControl::OnDisable() {
    nx::corelib::KEvent::RemoveListener(EventsName::ER_UPGRADE, Handler::Bind(this, &NurseERControl::OnErUpgrade));
}

void NurseERControl::Update() {
    FollowSpeed();
    if (_anim) _anim->SetFloat("moveSpeed", _agent ? glm::length(_agent->velocity()) : 0.f);
    // During a transfer the bed loses its patient as part of the job, so an empty bed must not
    // send her away then.
    if (_goingToBed && (!_bed || !_bed->CurrentPatient()) && !IsTransferring) {
        ReturnToPost();
        return;
    }
    if (_isMoving && DestinationReached()) StopMove();
}

void NurseERControl::StopMove() {
    _isMoving = false;
    if (auto* agent = _agent.Get()) agent->SetIsStopped(true);
    // Tested before the plain bed case, since both have the same layer and a transferring nurse
    // must not start to treat.
    if (TargetLayerIs("Bed") && IsTransferring) {
        StartRoutine(TurnToBed([this] { StartAttaching(); }), "Turn");
        // The attach zone learns who has come while she is still turning; the bed itself is told
        // after the turn, in StartAttaching.
        if (_bed)
            if (auto* attach = _bed->object().GetComponentInChildren<BedAttachZone>(true)) attach->SetNurse(this);
    } else if (TargetLayerIs("Bed")) {
        StartRoutine(TurnToBed([this] { StartTreating(); }), "Turn");
    } else if (TargetLayerIs("NurseStartPos")) {
        StartRoutine(TurnOutwards(), "Turn");
    } else if (TargetLayerIs("BedDelivery")) {
        // She may stop up to about 0.22 units from the zone, so the routine slides her onto its
        // exact position and rotation.
        StartRoutine(AlignNurseToZone(), "Align");
        if (auto* zone = _bedDeliveryZone.Get()) zone->DisableZone();
    }
}

void NurseERControl::StartAttaching() {
    if (auto* bed = _bed.Get()) bed->SetNurseAI(this);
}

void NurseERControl::GetAttach(engine::Object& attachment) {
    _attachBed.Reset(&attachment);
    HoldAttachment(attachment, _attachSlot.Get());
}

void NurseERControl::DeliverBed() {
    if (auto* zone = _bedDeliveryZone.Get()) SetTarget(&zone->transform());
}

engine::Routine NurseERControl::AlignNurseToZone() {
    constexpr float kDuration = 0.25f;
    // A local copy keeps the whole routine on one zone, even if the member changes during the
    // waits.
    engine::Ref<BedDeliverZone> zone = _bedDeliveryZone;
    if (!zone) co_return;
    const glm::vec3 start = transform().position();
    const glm::quat startRotation = transform().rotation();
    float t = 0.f;
    while (t < kDuration) {
        if (!zone) co_return;
        // Goes from 0 to 1 over 0.25 s and drives position and rotation together: at t = 0.125 she
        // is halfway in both.
        const float u = std::clamp(t / kDuration, 0.f, 1.f);
        transform().SetPosition(start + (zone->transform().position() - start) * u);
        transform().SetRotation(CustomLerp::Nlerp(startRotation, zone->transform().rotation(), u));
        t += engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
    if (!zone) co_return;
    transform().SetPositionAndRotation(zone->transform().position(), zone->transform().rotation());
    // The zone sits below the ward bed in the hierarchy, and that bed is where the patient will
    // go.
    Bed* ward = zone->object().GetComponentInParent<Bed>();
    auto* patient = dynamic_cast<PatientER*>(_patientOnAttachBed.Get());
    BedDeliverZone::EndFirstDelivery();
    // With no ward bed, patient or start point there is nothing to transfer. The wheeled bed still
    // goes back and the transfer still ends, so she does not stay stuck with it.
    if (!ward || !patient || !ward->PatientStart()) {
        ReturnBed();
        StartRoutine(DelayStopTransferring(0.5f));
        co_return;
    }
    patient->SetBed(ward);
    // The wheeled bed must stay until the patient is off it, so its return waits for this
    // callback.
    patient->TransferBed(*ward->PatientStart(), [this] {
        ReturnBed();
        StartRoutine(DelayStopTransferring(0.5f));
    });
}

engine::Routine NurseERControl::DelayStopTransferring(float seconds) {
    co_await engine::Seconds(seconds);
    // If _goingToBed is still set and her bed is empty, the next Update now calls ReturnToPost,
    // which lists her as free.
    IsTransferring = false;
}

void NurseERControl::ReturnBed() {
    // The return is triggered before RemoveAttach forgets the object, as the reference is needed
    // to reach it.
    if (auto* top = _attachBed.Get())
        if (auto* attach = top->GetComponent<hospital::AttachBed>()) attach->TriggerBedReturn();
    RemoveAttach();
}

void NurseERControl::RemoveAttach() {
    _attachBed.Reset();
    if (_anim) _anim->SetBool("hasAttachment", false);
}

void NurseERControl::ReturnToPost() {
    // Also drops a waiting DelayStopTransferring, which is why IsTransferring is cleared directly
    // below.
    StopAllRoutines();
    if (auto* agent = _agent.Get()) agent->SetUpdateRotation(true);
    _isTreatmentAnimPlaying = false;
    if (_anim) _anim->SetTrigger("treatmentFinished");
    if (auto* bed = _bed.Get()) {
        bed->SetAssignedNurse(nullptr);
        _bed.Reset();
    }
    _currentPatient.Reset();
    _goingToBed = false;
    IsTransferring = false;
    SetTarget(nullptr);
    // Comes after the resets, because a job given before them would lose its bed and target.
    AddToFreeList();
}

// Ends a treatment from outside through the bed's ClearCurrentNurse. Unlike ReturnToPost it leaves
// IsTransferring untouched.
void NurseERControl::FinishTreatment() {
    StopAllRoutines();
    if (auto* agent = _agent.Get()) agent->SetUpdateRotation(true);
    _isTreatmentAnimPlaying = false;
    if (_anim) _anim->SetTrigger("treatmentFinished");
    if (auto* bed = _bed.Get()) {
        bed->ClearCurrentNurse();
        _bed.Reset();
    }
    _currentPatient.Reset();
    _goingToBed = false;
    SetTarget(nullptr);
    // Stopped in place, she is free for the next bed.
    AddToFreeList();
}

void NurseERControl::OnErUpgrade() {
    // A treating nurse no longer walks, so she is put straight at the bed's nurse position, which
    // the upgrade may have moved. A walking one gets a new destination instead.
    if (_isTreatmentAnimPlaying) {
        if (auto* bed = _bed.Get(); bed && bed->NurseAIPos()) transform().SetPosition(bed->NurseAIPos()->position());
    } else if (_isMoving) {
        StartRoutine(WaitUpdateTargetPos());
    }
}

engine::Routine NurseERControl::WaitUpdateTargetPos() {
    co_await engine::Seconds(1.f);
    // The destination was a copy of the target's position, so it is read again from the same
    // target after the second has passed.
    if (auto* agent = _agent.Get(); agent && _target) agent->SetDestination(_target->position());
}

}  // namespace hospital
