/*
 * Runs a nurse as a small state machine made of _isMoving, _goingToBed and
 * _isTreatmentAnimPlaying. GoToPatientBed sets a target, Update notices the arrival, StopMove
 * picks a turn by the target's layer, and the turn's callback starts the treatment. ReturnToPost
 * is the common way out of any of these stages and makes her available again. The routines run
 * across frames, so they check again what may have changed meanwhile.
 */
#include "game/nurses/NurseAIControl.h"

#include <algorithm>
#include <limits>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/MathUtil.h"
#include "engine/core/Time.h"
#include "engine/scene/LayerMask.h"
#include "game/data/IllnessManager.h"
#include "game/managers/GameManager.h"
#include "game/managers/PatientManager.h"
#include "game/managers/PlayerManager.h"
#include "game/managers/UpgradeManager.h"
#include "game/nurses/NurseAIAnimControl.h"
#include "game/patients/PatientControl.h"
#include "game/utilities/CustomLerp.h"
#include "game/zones/Bed.h"

namespace hospital {

void NurseAIControl::Reflect(engine::TypeBuilder<NurseAIControl>& t) {
    t.Field("_agent", &NurseAIControl::_agent)
        .Field("_anim", &NurseAIControl::_anim)
        .Field("_nurseAIAnimControl", &NurseAIControl::_nurseAIAnimControl)
        .Field("_treatmentSpeed", &NurseAIControl::_treatmentSpeed)
        .Field("_sleepingVFX", &NurseAIControl::_sleepingVFX)
        .Method("ReturnToPost", &NurseAIControl::ReturnToPost);
}

float NurseAIControl::TreatmentSpeedMultiplier() const {
    const float interaction = GameManager::Instance() ? GameManager::Instance()->InteractionSpeedMultiplier() : 1.f;
    // Three independent factors: with a base speed of 1, a slow illness (0.33) and an interaction
    // speed of 2, the result is 0.66.
    return _treatmentSpeed * _treatmentSpeedMultiplier * interaction;
}

bool NurseAIControl::TargetLayerIs(const char* layer) const {
    return _target && _target->object().layer() == engine::LayerMask::NameToLayer(layer);
}

void NurseAIControl::FollowSpeed() {
    auto* pm = PlayerManager::Instance();
    auto* um = UpgradeManager::Instance();
    if (auto* agent = _agent.Get())
        agent->SetSpeed((pm ? pm->NurseMoveSpeed : 2.88f) * (um ? um->StaffMoveSpeedMultiplier() : 1.f));
}

void NurseAIControl::Start() {
    // The agent plans the path but must not move the transform itself; FixedUpdate does that with
    // smoothing, and the two would otherwise fight over the position.
    if (auto* agent = _agent.Get()) agent->SetUpdatePosition(false);
    FollowSpeed();
    if (auto* pm = PatientManager::Instance()) pm->AddFreeNurse(this);
}

void NurseAIControl::FixedUpdate() {
    if (!_isMoving) return;
    auto* agent = _agent.Get();
    if (!agent || !agent->enabled()) return;
    transform().SetPosition(engine::Mathf::SmoothDamp(transform().position(), agent->nextPosition(), _velocity, 0.1f,
                                                      std::numeric_limits<float>::infinity(), engine::Time::deltaTime()));
}

void NurseAIControl::Update() {
    FollowSpeed();
    if (_anim) _anim->SetFloat("moveSpeed", _agent ? glm::length(_agent->velocity()) : 0.f);
    // _goingToBed stays true during the treatment as well, so this also ends a treatment once the
    // patient has left the bed. It comes before the arrival test, so she does not start turning to
    // an empty bed.
    if (_goingToBed && (!_bed || !_bed->CurrentPatient())) {
        ReturnToPost();
        return;
    }
    if (_isMoving && DestinationReached()) StopMove();
}

void NurseAIControl::GoToPatientBed(Bed& bed) {
    _goingToBed = true;
    _bed.Reset(&bed);
    // Beds without a place for the nurse are approached at their own origin. StopMove looks at the
    // layer of whichever transform is chosen here.
    SetTarget(bed.NurseAIPos() ? bed.NurseAIPos() : &bed.transform());
}

void NurseAIControl::SetTarget(engine::Transform* target) {
    auto* agent = _agent.Get();
    // Null means stop and rest. _target keeps its old value, which does no harm because arrival is
    // tested while _isMoving is set.
    if (!target) {
        _isMoving = false;
        if (agent) agent->SetIsStopped(true);
        if (_sleepingVFX) _sleepingVFX->Play();
        return;
    }
    _target.Reset(target);
    if (agent) {
        agent->SetDestination(target->position());
        agent->SetIsStopped(false);
    }
    _isMoving = true;
    if (_sleepingVFX) _sleepingVFX->Stop();
}

bool NurseAIControl::DestinationReached() const {
    if (!_target) return false;
    const glm::vec3 d = _target->position() - transform().position();
    // Compares squared lengths, so the radius is about 0.22 units (0.22 * 0.22 = 0.048). Height
    // counts too, because the difference is not flattened.
    return glm::dot(d, d) < 0.05f;
}

void NurseAIControl::StopMove() {
    _isMoving = false;
    if (auto* agent = _agent.Get()) agent->SetIsStopped(true);
    // The layer of the target object decides what follows the walk; on other layers she just
    // stops.
    if (TargetLayerIs("Bed")) StartRoutine(TurnToBed(), "Turn");
    else if (TargetLayerIs("NurseStartPos")) StartRoutine(TurnOutwards(), "Turn");
}

engine::Routine NurseAIControl::TurnToBed() {
    co_await TurnToBed([this] { StartTreating(); });
}

engine::Routine NurseAIControl::TurnToBed(std::function<void()> then) {
    if (!_bed) co_return;
    glm::vec3 to = _bed->transform().position() - transform().position();
    to.y = 0.f;
    // A direction of almost zero length cannot be normalized, so a nurse standing on the bed's
    // origin keeps her rotation.
    const glm::quat end = glm::dot(to, to) > 1e-10f ? glm::quatLookAtLH(glm::normalize(to), glm::vec3(0, 1, 0))
                                                    : transform().rotation();
    co_await Turn(end, 0.25f, std::move(then));
}

engine::Routine NurseAIControl::TurnOutwards() {
    // The end is a fixed yaw of 180 degrees in the world, not half a turn from where she faces
    // now.
    co_await Turn(glm::angleAxis(glm::radians(180.f), glm::vec3(0, 1, 0)), 1.f, {});
}

engine::Routine NurseAIControl::Turn(glm::quat end, float duration, std::function<void()> then) {
    auto* agent = _agent.Get();
    // The agent would overwrite the rotation during the turn. It gets control back at the end, or
    // in ReturnToPost if the turn is cut short there.
    if (agent) agent->SetUpdateRotation(false);
    const glm::quat start = transform().rotation();
    float t = 0.f;
    while (t < duration) {
        transform().SetRotation(glm::slerp(start, end, t / duration));
        t += engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
    // The loop ends before the fraction reaches 1, so the exact end rotation is set here.
    transform().SetRotation(end);
    if (auto* a = _agent.Get()) a->SetUpdateRotation(true);
    // Runs last because the callback may call ReturnToPost, which stops all routines, this one
    // included.
    if (then) then();
}

void NurseAIControl::StartTreating() {
    auto* bed = _bed.Get();
    // The patient may have left during the quarter second of turning.
    if (!bed || !bed->CurrentPatient()) {
        ReturnToPost();
        return;
    }
    bed->SetNurseAI(this);
    _currentPatient.Reset(bed->CurrentPatient());
    // Must be stored before the next two steps: the speed depends on it, and the animation control
    // reads it back through IllnessToTreat.
    _illnessToTreat = _currentPatient->PatientIllness();
    SetTreatmentSpeed();
    if (!_isTreatmentAnimPlaying) {
        _isTreatmentAnimPlaying = true;
        if (_nurseAIAnimControl) _nurseAIAnimControl->PlayTreatmentAnimation();
    }
}

void NurseAIControl::SetTreatmentSpeed() {
    const auto& illness = _illnessToTreat;
    // ER and surgery cases take about three times as long (factor 0.33). The Dead illness is told
    // apart by comparing pointers, so it has to be the manager's own shared object.
    const bool slow = illness && (illness->Type() == IllnessType::ER || illness->Type() == IllnessType::Surgery) &&
                      illness != IllnessManager::Dead();
    auto* pm = PlayerManager::Instance();
    _treatmentSpeedMultiplier = slow ? 0.33f : (pm ? pm->BasePlayerTreatmentSpeedMultiplier : 1.f);
}

void NurseAIControl::ReturnToPost() {
    // Comes first, so that no pending turn can still call StartTreating after the bed has been
    // given up.
    StopAllRoutines();
    if (auto* agent = _agent.Get()) agent->SetUpdateRotation(true);
    _isTreatmentAnimPlaying = false;
    if (_anim) _anim->SetTrigger("treatmentFinished");
    if (auto* bed = _bed.Get()) {
        // The bed may already be assigned to another nurse, whose claim must stay.
        if (bed->AssignedNurse() == this) bed->SetAssignedNurse(nullptr);
        _bed.Reset();
    }
    _currentPatient.Reset();
    if (auto* pm = PatientManager::Instance()) pm->AddFreeNurse(this);
    _goingToBed = false;
    SetTarget(nullptr);
}

void NurseAIControl::HoldAttachment(engine::Object& attachment, engine::Transform* slot) {
    if (slot) attachment.transform().SetParent(slot, true);
    StartRoutine(AlignAttachmentToNurse(engine::Ref<engine::Object>(&attachment)));
    if (_anim) _anim->SetBool("hasAttachment", true);
}

engine::Routine NurseAIControl::AlignAttachmentToNurse(engine::Ref<engine::Object> obj) {
    constexpr float kDuration = 0.1f;
    if (!obj) co_return;
    // Read after the change of parent, so the offset is relative to the slot and shrinks to zero
    // there.
    const glm::vec3 start = obj->transform().localPosition();
    const glm::quat startRotation = obj->transform().localRotation();
    const glm::quat identity(1.f, 0.f, 0.f, 0.f);
    float t = 0.f;
    while (t < kDuration) {
        // The object may disappear between two frames, so the reference is tested again after each
        // wait.
        if (!obj) co_return;
        const float u = std::clamp(t / kDuration, 0.f, 1.f);
        // Halfway, at t = 0.05, u is 0.5 and half of the starting offset is left.
        obj->transform().SetLocalPosition(start * (1.f - u));
        obj->transform().SetLocalRotation(CustomLerp::Nlerp(startRotation, identity, u));
        t += engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
    if (!obj) co_return;
    obj->transform().SetLocalPosition(glm::vec3(0.f));
    obj->transform().SetLocalRotation(identity);
}

}  // namespace hospital
