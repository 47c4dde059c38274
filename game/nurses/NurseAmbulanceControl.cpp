/*
 * Carries one patient per trip through a chain of walks. AgentWalk holds the target and moves her;
 * on arrival StopMove reads the target's layer and starts the next leg: pick-up point, turning
 * point, stop at the bed, then the post. The bed is reserved in GoToAmbulance before she leaves
 * and kept in _bed for the whole trip. ERManager keeps the lists of free nurses and beds, and
 * hears when the ambulance may leave.
 */
#include "game/nurses/NurseAmbulanceControl.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "corelib/core/KEvent.h"
#include "engine/core/Time.h"
#include "game/common/EventsName.h"
#include "game/emergency/BedER.h"
#include "game/emergency/ERManager.h"
#include "game/emergency/PatientER.h"

namespace hospital {

namespace {
using Handler = engine::Delegate<void()>;
}

void NurseAmbulanceControl::Reflect(engine::TypeBuilder<NurseAmbulanceControl>& t) {
    t.Field("_navMeshAgent", &NurseAmbulanceControl::_navMeshAgent)
        .Field("_anim", &NurseAmbulanceControl::_anim)
        .Field("_startPos", &NurseAmbulanceControl::_startPos)
        .Field("_patientPos", &NurseAmbulanceControl::_patientPos)
        .Field("_ambulancePickUp", &NurseAmbulanceControl::_ambulancePickUp)
        .Field("_emergencyLight", &NurseAmbulanceControl::_emergencyLight);
}

void NurseAmbulanceControl::Awake() {
    // AgentWalk moves the transform in FixedUpdate, so the agent must not write the position as
    // well.
    if (auto* agent = _navMeshAgent.Get()) agent->SetUpdatePosition(false);
    if (auto* er = ERManager::Instance()) er->AddFreeAmbulanceNurse(this);
}

void NurseAmbulanceControl::OnEnable() {
    nx::corelib::KEvent::AddListener(EventsName::ER_UPGRADE, Handler::Bind(this, &NurseAmbulanceControl::OnErUpgrade));
}

void NurseAmbulanceControl::OnDisable() {
    nx::corelib::KEvent::RemoveListener(EventsName::ER_UPGRADE, Handler::Bind(this, &NurseAmbulanceControl::OnErUpgrade));
}

void NurseAmbulanceControl::SetTarget(engine::Transform& target) { _walk.SetTarget(_navMeshAgent.Get(), target); }

void NurseAmbulanceControl::FixedUpdate() { _walk.Follow(transform(), _navMeshAgent.Get()); }

bool NurseAmbulanceControl::DestinationReached() const { return _walk.Reached(transform()); }

void NurseAmbulanceControl::Update() {
    if (_anim) _anim->SetFloat("moving", _navMeshAgent ? glm::length(_navMeshAgent->velocity()) : 0.f);
    if (_walk.moving() && DestinationReached()) StopMove();
}

void NurseAmbulanceControl::GoToAmbulance() {
    auto* er = ERManager::Instance();
    // Taking the bed first means she does not fetch a patient who has nowhere to go.
    _bed.Reset(er ? er->GetFreeERBed() : nullptr);
    if (!_bed) {
        if (er) {
            // She goes back to the free list, and the manager learns that this ambulance still
            // waits.
            er->AddFreeAmbulanceNurse(this);
            er->AmbulanceNotServed();
        }
        return;
    }
    // She can be sent while still walking to her post or turning there. This stops the old turn
    // and the delayed ResumeRotation, so rotation is handed back to the agent right below.
    StopAllRoutines();
    if (auto* agent = _navMeshAgent.Get()) agent->SetUpdateRotation(true);
    if (_ambulancePickUp) SetTarget(*_ambulancePickUp);
    if (auto* light = _emergencyLight.Get()) light->SetActive(true);
}

void NurseAmbulanceControl::StopMove() {
    _walk.Stop(_navMeshAgent.Get());
    // The target does not change when she stops, so its layer still tells which leg has just
    // ended.
    if (_walk.TargetLayerIs("Ambulance")) GetPatient();
    else if (_walk.TargetLayerIs("ERTurn")) {
        // The turning point is a corner on the way: without a pause she goes on to the bed's stop,
        // whose layer should lead to AlignWithBed.
        if (auto* bed = _bed.Get(); bed && bed->ERStop()) SetTarget(*bed->ERStop());
    } else if (_walk.TargetLayerIs("Bed")) StartRoutine(AlignWithBed(), "Align");
    else if (_walk.TargetLayerIs("NurseStartPos")) StartRoutine(TurnOutwards(), "Turn");
}

void NurseAmbulanceControl::GetPatient() {
    auto* er = ERManager::Instance();
    _currentPatient.Reset(er ? er->GetERPatient() : nullptr);
    // The manager's patient may be null or of another kind; both give null here and count as
    // nothing to carry.
    auto* patient = dynamic_cast<PatientER*>(_currentPatient.Get());
    if (!patient || !_patientPos) {
        // Nothing to carry: the bed goes back and the ambulance leaves empty.
        if (er && _bed) er->AddFreeERBed(_bed.Get(), true);
        if (er) er->AmbulanceLeave();
        ReturnToPost();
        return;
    }
    // The patient is put on the stretcher and told his bed before GetOnERBed starts, so that step
    // begins from the right place.
    patient->transform().SetPositionAndRotation(_patientPos->position(), _patientPos->rotation());
    patient->SetBed(_bed.Get());
    patient->GetOnERBed(*_patientPos);
    StartRoutine(MoveToBed(), "MoveToBed");
}

engine::Routine NurseAmbulanceControl::MoveToBed() {
    // Gives the patient 0.8 s to get onto the stretcher before the ambulance leaves and she moves
    // off.
    co_await engine::Seconds(0.8f);
    if (auto* er = ERManager::Instance()) er->AmbulanceLeave();
    if (auto* bed = _bed.Get(); bed && bed->ERTurn()) SetTarget(*bed->ERTurn());
}

engine::Routine NurseAmbulanceControl::AlignWithBed() {
    if (auto* agent = _navMeshAgent.Get()) agent->SetUpdateRotation(false);
    const glm::quat start = transform().rotation();
    // Takes the rotation of the stop point she has reached, so the stretcher lines up with the
    // bed. Without a target she stays as she is.
    const glm::quat end = _walk.target() ? _walk.target()->rotation() : start;
    float t = 0.f;
    while (t < 0.1f) {
        // At t = 0.05 she has made half of the turn; the exact end is set after the loop.
        transform().SetRotation(glm::slerp(start, end, t / 0.1f));
        t += engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
    transform().SetRotation(end);
    auto* patient = dynamic_cast<PatientER*>(_currentPatient.Get());
    BedER* bed = _bed.Get();
    if (!patient || !bed || !bed->PatientStart()) {
        ReturnToPost();
        co_return;
    }
    // The callback runs later, when she may already have a new bed in _bed. This copy still names
    // the bed the patient was moved to.
    engine::Ref<BedER> reserved(bed);
    patient->TransferBed(*bed->PatientStart(), [this, reserved] {
        // She is released at the end of the transfer, and the bed is then entered as occupied. The
        // reference is tested again because the bed may be gone by then.
        ReturnToPost();
        if (auto* er = ERManager::Instance(); er && reserved) er->AddOccupiedERBed(reserved.Get());
    });
}

void NurseAmbulanceControl::ReturnToPost() {
    // Rotation by the agent resumes after one second, so at first she walks off without turning
    // and backs away from the bed.
    StartRoutine(ResumeRotation());
    if (auto* light = _emergencyLight.Get()) light->SetActive(false);
    if (auto* er = ERManager::Instance()) er->AddFreeAmbulanceNurse(this);
    if (_startPos) SetTarget(*_startPos);
}

engine::Routine NurseAmbulanceControl::ResumeRotation() {
    co_await engine::Seconds(1.f);
    if (auto* agent = _navMeshAgent.Get()) agent->SetUpdateRotation(true);
}

engine::Routine NurseAmbulanceControl::TurnOutwards() {
    const glm::quat start = transform().rotation();
    const glm::quat end = _startPos ? _startPos->rotation() : start;
    float t = 0.f;
    while (t < 1.f) {
        // The turn lasts one second, so t is also the fraction and needs no division.
        transform().SetRotation(glm::slerp(start, end, t));
        t += engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
    // Ends exactly on the post's rotation, then lets the agent steer again for the next trip.
    transform().SetRotation(end);
    if (auto* agent = _navMeshAgent.Get()) agent->SetUpdateRotation(true);
}

void NurseAmbulanceControl::OnErUpgrade() {
    // Standing still she has no path to correct. When walking, she replans after a second, once
    // the upgraded rooms have had time to change.
    if (_walk.moving()) StartRoutine(WaitUpdateTargetPos());
}

engine::Routine NurseAmbulanceControl::WaitUpdateTargetPos() {
    co_await engine::Seconds(1.f);
    _walk.Replan(_navMeshAgent.Get());
}

}  // namespace hospital
