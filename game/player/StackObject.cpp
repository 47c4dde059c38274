/*
 * Flies a stackable object to a slot or tosses it out to a point. The way in is a routine that
 * chases the slot and then runs the callback; the way out is a tween, which is killed when a new
 * pickup starts.
 */
#include "game/player/StackObject.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/tween/Tweening.h"
#include "game/utilities/CustomLerp.h"

namespace hospital {

void StackObject::Reflect(engine::TypeBuilder<StackObject>& t) { t.Field("_objType", &StackObject::_objType); }

void StackObject::TriggerMoveToPlayer(engine::Transform& slot, std::function<void()> callback) {
    // A jump still under way would fight the routine over the position.
    _tween.Kill(false);
    StartRoutine(MoveToSlot(engine::Ref<engine::Transform>(&slot), std::move(callback)));
}

engine::Routine StackObject::MoveToSlot(engine::Ref<engine::Transform> slot, std::function<void()> callback) {
    constexpr float kDuration = 0.2f;
    engine::Transform& self = transform();
    const glm::vec3 start = self.position();
    const glm::quat startRotation = self.rotation();
    // The apex is fixed at the start, while the end point follows the moving slot.
    const glm::vec3 apex = CustomLerp::GetMidPoint(start, slot ? slot->position() : start, 2.f);
    float elapsed = 0.f;
    while (elapsed < kDuration) {
        // If the slot vanishes in flight, the object stays where it is and the callback never
        // runs.
        if (!slot) co_return;
        float u = std::clamp(elapsed / kDuration, 0.f, 1.f);
        self.SetPosition(CustomLerp::QuadraticLerp(start, apex, slot->position(), u));
        self.SetRotation(CustomLerp::Nlerp(startRotation, slot->rotation(), u));
        elapsed += engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
    if (!slot) co_return;
    self.SetPositionAndRotation(slot->position(), slot->rotation());
    if (callback) callback();
}

void StackObject::JumpOut(glm::vec3 slotPos, float duration) {
    _tween = engine::Tweening::Jump(transform(), slotPos, 2.f, 1, duration).SetEase(engine::Ease::OutQuad);
}

}  // namespace hospital
