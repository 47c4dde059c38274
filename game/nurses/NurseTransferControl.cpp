/*
 * Walks a nurse through moving a patient's wheeled bed: to the patient, to the delivery zone, to
 * the return zone, then free again. Callers start the first legs with GoToPatientBed, GetAttach
 * and DeliverBed; StopMove reacts to each arrival by the target's layer, and the walk back is
 * started by the callback given to the patient's transfer. The zones and the patient must be set
 * before the delivery leg ends, since AlignNurseToZone reads them.
 */
#include "game/nurses/NurseTransferControl.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/Time.h"
#include "game/emergency/BedDeliverZone.h"
#include "game/emergency/BedER.h"
#include "game/emergency/BedReturnZone.h"
#include "game/emergency/ERManager.h"
#include "game/emergency/PatientER.h"
#include "game/utilities/CustomLerp.h"
#include "game/zones/Bed.h"

namespace hospital {

void NurseTransferControl::Reflect(engine::TypeBuilder<NurseTransferControl>& t) {
    t.Field("_attachSlot", &NurseTransferControl::_attachSlot);
}

void NurseTransferControl::Start() {
    if (auto* agent = _agent.Get()) agent->SetUpdatePosition(false);
    if (auto* er = ERManager::Instance()) er->AddFreeTransferNurse(this);
}

void NurseTransferControl::Update() {
    if (_anim) _anim->SetFloat("moveSpeed", _agent ? glm::length(_agent->velocity()) : 0.f);
    if (_isMoving && DestinationReached()) StopMove();
}

// Prefers the bed's own standing place for nurses and falls back to the bed itself. StopMove
// reports her arrival at the bed only if the chosen target is on the "Bed" layer.
void NurseTransferControl::GoToPatientBed(BedER& bed) {
    _bed.Reset(&bed);
    SetTarget(bed.NurseAIPos() ? bed.NurseAIPos() : &bed.transform());
}

void NurseTransferControl::GetAttach(engine::Object& attachment) {
    _attachment.Reset(&attachment);
    HoldAttachment(attachment, _attachSlot.Get());
}

void NurseTransferControl::DeliverBed() {
    if (auto* zone = _bedDeliveryZone.Get()) SetTarget(&zone->transform());
}

void NurseTransferControl::StopMove() {
    _isMoving = false;
    if (auto* agent = _agent.Get()) agent->SetIsStopped(true);
    if (TargetLayerIs("Bed")) {
        // The bed learns of her through the callback given to the turn, not on arrival.
        StartRoutine(TurnToBed([this] {
            if (auto* bed = _bed.Get()) bed->IsNurseAIHere = true;
        }), "Turn");
    } else if (TargetLayerIs("NurseStartPos")) {
        StartRoutine(TurnOutwards(), "Turn");
    } else if (TargetLayerIs("BedDelivery")) {
        StartRoutine(AlignNurseToZone(), "Align");
        if (auto* zone = _bedDeliveryZone.Get()) zone->DisableZone();
    } else if (TargetLayerIs("BedReturn")) {
        // ReturnToPost doesn't touch the attachment, so the animator flag and the reference are
        // cleared here.
        ReturnToPost();
        if (_anim) _anim->SetBool("hasAttachment", false);
        _attachment.Reset();
    }
}

engine::Routine NurseTransferControl::AlignNurseToZone() {
    constexpr float kDuration = 0.25f;
    // A local copy keeps this alignment on one zone even if SetBedDeliverZone is called meanwhile.
    engine::Ref<BedDeliverZone> zone = _bedDeliveryZone;
    if (!zone) co_return;
    const glm::vec3 start = transform().position();
    const glm::quat startRotation = transform().rotation();
    float t = 0.f;
    while (t < kDuration) {
        if (!zone) co_return;
        const float u = std::clamp(t / kDuration, 0.f, 1.f);
        // From x = 2 to x = 4, after 0.1 s u is 0.4 and x is 2.8.
        transform().SetPosition(start + (zone->transform().position() - start) * u);
        transform().SetRotation(CustomLerp::Nlerp(startRotation, zone->transform().rotation(), u));
        t += engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
    if (!zone) co_return;
    transform().SetPositionAndRotation(zone->transform().position(), zone->transform().rotation());
    Bed* ward = zone->object().GetComponentInParent<Bed>();
    auto* patient = dynamic_cast<PatientER*>(_patientOnAttachment.Get());
    // The zone must lie under a ward bed with a patient start, and the patient must be an
    // emergency patient. Otherwise no transfer begins, and with it no walk back.
    if (!ward || !patient || !ward->PatientStart()) co_return;
    patient->SetBed(ward);
    patient->TransferBed(*ward->PatientStart(), [this] {
        if (auto* back = _bedReturnZone.Get()) SetTarget(&back->transform());
    });
}

void NurseTransferControl::ReturnToPost() {
    // Stops a turn still running, whose callback could otherwise set IsNurseAIHere again after it
    // is cleared below.
    StopAllRoutines();
    if (auto* agent = _agent.Get()) agent->SetUpdateRotation(true);
    if (auto* bed = _bed.Get()) {
        bed->IsNurseAIHere = false;
        _bed.Reset();
    }
    if (auto* er = ERManager::Instance()) er->AddFreeTransferNurse(this);
    SetTarget(nullptr);
}

}  // namespace hospital
