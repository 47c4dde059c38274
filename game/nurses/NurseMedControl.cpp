/*
 * Carries medicine boxes from a pick-up zone to a shelf, choosing the next step by the layer of
 * the target just reached. Update watches for arrival and calls StopMove, which sends her on from
 * the pick-up to the shelf or hands the box over there. Carried boxes form a stack: _stackList,
 * _stackIndex and the height of the slot cursor change together in GetStack and RemoveTopStack and
 * must stay in step. Boxes fly to and from her in routines that run beside her walk.
 */
#include "game/nurses/NurseMedControl.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/Time.h"
#include "game/managers/PoolManager.h"
#include "game/pharmacy/DrugDeliverZone.h"
#include "game/pharmacy/DrugZone.h"
#include "game/pharmacy/PharmacyManager.h"
#include "game/utilities/CustomLerp.h"

namespace hospital {

void NurseMedControl::Reflect(engine::TypeBuilder<NurseMedControl>& t) {
    t.Field("_yOffset", &NurseMedControl::_yOffset)
        .Field("_stackSlot", &NurseMedControl::_stackSlot)
        .Field("_stackSlotCursor", &NurseMedControl::_stackSlotCursor);
}

void NurseMedControl::Start() {
    if (auto* agent = _agent.Get()) agent->SetUpdatePosition(false);
    FollowSpeed();
    StartRoutine(DelayAddFreeNurse());
}

// The manager is looked up after the one-second wait, so one that appears during that second is
// still found.
engine::Routine NurseMedControl::DelayAddFreeNurse() {
    co_await engine::Seconds(1.f);
    if (auto* pharmacy = PharmacyManager::Instance()) pharmacy->AddFreeMedRefillNurse(this);
}

void NurseMedControl::Update() {
    FollowSpeed();
    if (_anim) {
        _anim->SetFloat("moveSpeed", _agent ? glm::length(_agent->velocity()) : 0.f);
        _anim->SetBool("isCarryingStack", IsCarryingStack());
    }
    if (!_isMoving) return;
    auto* pharmacy = PharmacyManager::Instance();
    // Without a pharmacy manager no shelf counts as empty, so she gives up the walk here too. The
    // box stays in _stackList.
    if (MovingToShelf && !(pharmacy && pharmacy->EmptyShelf())) {
        ReturnToPost();
        return;
    }
    if (DestinationReached()) StopMove();
}

// The branches exclude one another: the shelf target set in the first one is not tested against
// the later layers in the same call. _isMoving is cleared first because SetTarget may start a new
// walk.
void NurseMedControl::StopMove() {
    _isMoving = false;
    if (auto* agent = _agent.Get()) agent->SetIsStopped(true);
    if (TargetLayerIs("DrugZone")) {
        if (auto* zone = _target->object().GetComponent<DrugZone>()) zone->NurseGetDrug(*this);
        if (_shelfTarget) SetTarget(_shelfTarget.Get());
        MovingToShelf = true;
    } else if (TargetLayerIs("DrugDeliveryZone")) {
        auto* zone = _target->object().GetComponent<DrugDeliverZone>();
        // A shelf filled meanwhile takes nothing: she keeps the box for the next one.
        if (!zone || !zone->NurseDeliverDrug(*this)) ReturnToPost();
    } else if (TargetLayerIs("NurseStartPos")) {
        StartRoutine(TurnOutwards(), "Turn");
    }
}

void NurseMedControl::MoveCursor(float dy) {
    if (auto* cursor = _stackSlotCursor.Get()) {
        glm::vec3 p = cursor->localPosition();
        p.y += dy;
        cursor->SetLocalPosition(p);
    }
}

// Count and cursor change at once, not on landing, so IsCarryingStack is true while the box is
// still in the air. With a _yOffset of 0.75, two boxes raise the cursor by 1.5.
void NurseMedControl::GetStack(engine::Object& box) {
    StartRoutine(MoveStackObjToPlayer(engine::Ref<engine::Object>(&box), _stackSlotCursor));
    _stackList.emplace_back(&box);
    ++_stackIndex;
    MoveCursor(_yOffset);
}

engine::Routine NurseMedControl::MoveStackObjToPlayer(engine::Ref<engine::Object> box, engine::Ref<engine::Transform> slot) {
    constexpr float kDuration = 0.2f;
    if (!box) co_return;
    engine::Transform& t = box->transform();
    const glm::vec3 start = t.position();
    const glm::quat startRotation = t.rotation();
    const glm::vec3 end0 = slot ? slot->position() : start;
    const glm::vec3 apex = CustomLerp::GetMidPoint(start, end0, 5.f);
    float elapsed = 0.f;
    while (elapsed < kDuration) {
        // The box or the slot may be destroyed between frames, and t refers into the box, so both
        // are tested before t is used again.
        if (!box || !slot) co_return;
        const float u = std::clamp(elapsed / kDuration, 0.f, 1.f);
        // The middle point of the curve is fixed at the start, but the slot is read again each
        // frame, so the box still reaches her while she walks.
        t.SetPosition(CustomLerp::QuadraticLerp(start, apex, slot->position(), u));
        t.SetRotation(CustomLerp::Nlerp(startRotation, slot->rotation(), u));
        elapsed += engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
    if (!box || !slot) co_return;
    t.SetPositionAndRotation(slot->position(), slot->rotation());
    FinishTakeStack(*box);
}

// The parent is the stack slot and not the cursor, so later cursor moves don't drag along the
// boxes already stacked.
void NurseMedControl::FinishTakeStack(engine::Object& box) {
    if (auto* slot = _stackSlot.Get()) box.transform().SetParent(slot, true);
    box.transform().SetLocalRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
}

// Takes the last box added. With an empty stack nothing happens and the callback isn't called; if
// the box object is already gone, the stack still shrinks and the callback runs at once.
void NurseMedControl::RemoveTopStack(engine::Transform& target, std::function<void()> callback) {
    if (_stackList.empty()) return;
    engine::Ref<engine::Object> box = _stackList.back();
    _stackList.pop_back();
    --_stackIndex;
    MoveCursor(-_yOffset);
    if (box) StartRoutine(MoveStackObjToTarget(box, engine::Ref<engine::Transform>(&target), std::move(callback)));
    else if (callback) callback();
}

engine::Routine NurseMedControl::MoveStackObjToTarget(engine::Ref<engine::Object> box, engine::Ref<engine::Transform> target,
                                                      std::function<void()> callback) {
    constexpr float kDuration = 0.25f;
    engine::Transform& t = box->transform();
    const glm::vec3 start = t.position();
    const glm::vec3 apex = CustomLerp::GetMidPoint(start, target ? target->position() : start, 10.f);
    float elapsed = 0.f;
    while (elapsed < kDuration) {
        // Leaves the loop instead of the routine, so the callback below still runs when the box or
        // its target disappears in flight.
        if (!box || !target) break;
        t.SetPosition(CustomLerp::QuadraticLerp(start, apex, target->position(), std::clamp(elapsed / kDuration, 0.f, 1.f)));
        elapsed += engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
    if (callback) callback();
    if (box)
        if (auto* pool = PoolManager::Instance()) pool->ReturnObject(*box);
}

// Old target and shelf flag are cleared before she is listed, so whoever takes her from the list
// finds no leftover errand. Carried boxes are left alone.
void NurseMedControl::ReturnToPost() {
    if (auto* agent = _agent.Get()) agent->SetUpdateRotation(true);
    SetTarget(nullptr);
    MovingToShelf = false;
    if (auto* pharmacy = PharmacyManager::Instance()) pharmacy->AddFreeMedRefillNurse(this);
}

}  // namespace hospital
