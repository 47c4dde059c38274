/*
 * Drives the corpse cleaner as a chain of walks, where the layer of the target just reached
 * decides the next step. GoToCorpse sets the first target, Update notices the arrival and StopMove
 * chooses what follows. At the bed the routines run in order: AlignWithBed, PutCorpseOnBed,
 * TransferCorpse, LeaveTheScene. _bedER and _corpse carry the job between the steps, and Init must
 * come before GoToCorpse because it resets the walk.
 */
#include "game/emergency/CorpseCleanerControl.h"

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "corelib/core/KEvent.h"
#include "engine/core/Time.h"
#include "game/common/EventsName.h"
#include "game/emergency/BedER.h"
#include "game/emergency/ERManager.h"
#include "game/managers/PoolManager.h"
#include "game/patients/PatientControl.h"

namespace hospital {

namespace {
using Handler = engine::Delegate<void()>;
}

void CorpseCleanerControl::Reflect(engine::TypeBuilder<CorpseCleanerControl>& t) {
    t.Field("_navMeshAgent", &CorpseCleanerControl::_navMeshAgent)
        .Field("_anim", &CorpseCleanerControl::_anim)
        .Field("_corpsePos", &CorpseCleanerControl::_corpsePos)
        .Field("_nurseStarVFX", &CorpseCleanerControl::_nurseStarVFX);
}

void CorpseCleanerControl::OnEnable() {
    // The agent does not move the transform itself; FixedUpdate does so through _walk.Follow.
    if (auto* agent = _navMeshAgent.Get()) agent->SetUpdatePosition(false);
    nx::corelib::KEvent::AddListener(EventsName::ER_UPGRADE, Handler::Bind(this, &CorpseCleanerControl::OnErUpgrade));
}

void CorpseCleanerControl::OnDisable() {
    if (auto* agent = _navMeshAgent.Get()) agent->SetEnabled(false);
    nx::corelib::KEvent::RemoveListener(EventsName::ER_UPGRADE, Handler::Bind(this, &CorpseCleanerControl::OnErUpgrade));
}

// Call this once the object stands at its spawn point, since the agent is warped to the current
// position. A cleaner reused from the pool also needs its agent enabled again, because OnDisable
// switched it off.
void CorpseCleanerControl::Init() {
    _walk.Reset();
    if (auto* agent = _navMeshAgent.Get()) {
        agent->SetEnabled(true);
        agent->SetUpdatePosition(false);
        agent->Warp(transform().position());
    }
    if (auto* p = _nurseStarVFX.Get()) p->Play();
}

void CorpseCleanerControl::GoToCorpse(BedER& bed) {
    _bedER.Reset(&bed);
    // The body is remembered here because the bed's current patient is cleared as soon as the
    // cleaner has been sent.
    _corpse.Reset(bed.CurrentPatient());
    // Without a turning point the walk goes straight to the bed's own transform.
    SetTarget(bed.ERTurn() ? *bed.ERTurn() : bed.transform());
}

void CorpseCleanerControl::SetTarget(engine::Transform& target) { _walk.SetTarget(_navMeshAgent.Get(), target); }

void CorpseCleanerControl::FixedUpdate() { _walk.Follow(transform(), _navMeshAgent.Get()); }

bool CorpseCleanerControl::DestinationReached() const { return _walk.Reached(transform()); }

void CorpseCleanerControl::Update() {
    auto* agent = _navMeshAgent.Get();
    if (_anim) _anim->SetFloat("moving", agent && agent->enabled() ? glm::length(agent->velocity()) : 0.f);
    if (_walk.moving() && DestinationReached()) StopMove();
}

void CorpseCleanerControl::StopMove() {
    _walk.Stop(_navMeshAgent.Get());
    // The layer is read after Stop, so the walk must still know its target then. A full trip goes
    // through "ERTurn", then "Bed", then "CorpseClean" at the exit.
    if (_walk.TargetLayerIs("ERTurn")) {
        if (auto* bed = _bedER.Get(); bed && bed->ERStop()) SetTarget(*bed->ERStop());
    } else if (_walk.TargetLayerIs("Bed")) {
        StartRoutine(AlignWithBed(), "Align");
    } else if (_walk.TargetLayerIs("CorpseClean")) {
        // The body is released before the cleaner, so the pooled cleaner keeps no reference to an
        // old patient.
        if (auto* corpse = _corpse.Get()) corpse->DisablePatient();
        _corpse.Reset();
        if (auto* pool = PoolManager::Instance()) pool->ReturnObject(object());
        else object().SetActive(false);
    }
}

engine::Routine CorpseCleanerControl::AlignWithBed() {
    // The agent's own steering would fight the turn, so it is held off until the final rotation is
    // set.
    if (auto* agent = _navMeshAgent.Get()) agent->SetUpdateRotation(false);
    engine::Ref<engine::Transform> target(_walk.target());
    const glm::quat start = transform().rotation();
    // If the target is gone, start and end are equal and the cleaner keeps its heading.
    const glm::quat end = target ? target->rotation() : start;
    float t = 0.f;
    while (t < 0.1f) {
        transform().SetRotation(glm::slerp(start, end, t / 0.1f));
        t += engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
    transform().SetRotation(end);
    if (auto* agent = _navMeshAgent.Get()) agent->SetUpdateRotation(true);
    PutCorpseOnBed();
}

void CorpseCleanerControl::PutCorpseOnBed() {
    auto* corpse = _corpse.Get();
    if (!corpse || !_corpsePos) {
        // With no body to carry the cleaner still leaves by the normal way, so that the bed is
        // freed.
        LeaveTheScene();
        return;
    }
    corpse->transform().SetParent(_corpsePos.Get(), true);
    StartRoutine(TransferCorpse(engine::Ref<engine::Transform>(&corpse->transform())), "Transfer");
}

engine::Routine CorpseCleanerControl::TransferCorpse(engine::Ref<engine::Transform> corpse) {
    constexpr float kDuration = 0.5f;
    const glm::vec3 start = corpse ? corpse->localPosition() : glm::vec3(0.f);
    float elapsed = 0.f;
    while (elapsed < kDuration) {
        // Leaving the loop, not the routine, lets LeaveTheScene run even if the body vanishes on
        // the way.
        if (!corpse) break;
        corpse->SetLocalPosition(start * (1.f - std::clamp(elapsed / kDuration, 0.f, 1.f)));
        elapsed += engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
    if (corpse) {
        // The loop stops short of the full distance, so the position is set exactly here; the
        // rotation changes only now, in one step.
        corpse->SetLocalPosition(glm::vec3(0.f));
        corpse->SetLocalRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
    }
    LeaveTheScene();
}

void CorpseCleanerControl::LeaveTheScene() {
    auto* er = ERManager::Instance();
    if (auto* bed = _bedER.Get()) {
        // The bed is freed before the walk out begins, so it can be used while the cleaner is
        // still on its way.
        if (er) er->AddFreeERBed(bed, false);
        bed->SetBedClean();
    }
    if (er && er->CorpseCleanerEndPoint()) SetTarget(*er->CorpseCleanerEndPoint());
}

void CorpseCleanerControl::OnErUpgrade() {
    if (_walk.moving()) StartRoutine(WaitUpdateTargetPos());
}

engine::Routine CorpseCleanerControl::WaitUpdateTargetPos() {
    co_await engine::Seconds(1.f);
    _walk.Replan(_navMeshAgent.Get());
}

}  // namespace hospital
