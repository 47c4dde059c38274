#pragma once
// A carried money or medicine object: it flies to a slot and jumps out of a stack.
#include <functional>

#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/EnumName.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenHandle.h"

namespace hospital {

class StackObject : public engine::Behaviour {
    ENGINE_TYPE(StackObject, engine::Behaviour, "hospital.StackObject")
public:
    enum class ObjType { Money = 0, Medicine = 1 };

    static void Reflect(engine::TypeBuilder<StackObject>& t);

    ObjType ObjectType() const { return _objType; }
    void SetObjectType(ObjType t) { _objType = t; }
    // Kills a running jump without completing it, then flies to the slot (0.2 s, apex 2, turning
    // to the slot's rotation); on arrival snaps onto the slot and calls back.
    void TriggerMoveToPlayer(engine::Transform& slot, std::function<void()> callback = {});
    // A jump to slotPos: power 2, one jump, ease-out-quad.
    void JumpOut(glm::vec3 slotPos, float duration);

private:
    engine::Routine MoveToSlot(engine::Ref<engine::Transform> slot, std::function<void()> callback);

    engine::TweenHandle _tween;
    ObjType _objType = ObjType::Money;
};

}  // namespace hospital

ENGINE_ENUM_NAMES(hospital::StackObject::ObjType, {hospital::StackObject::ObjType::Money, "Money"},
                  {hospital::StackObject::ObjType::Medicine, "Medicine"})
