#pragma once
// A guidance arrow hung above the thing the player should reach next.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace hospital {

class ArrowObject : public engine::Behaviour {
    ENGINE_TYPE(ArrowObject, engine::Behaviour, "hospital.ArrowObject")
public:
    static void Reflect(engine::TypeBuilder<ArrowObject>& t) { t.Field("_objPointingAt", &ArrowObject::_objPointingAt); }
    engine::Transform* ObjPointingAt() const { return _objPointingAt.Get(); }
    void SetObject(engine::Transform* obj) { _objPointingAt.Reset(obj); }

private:
    engine::Ref<engine::Transform> _objPointingAt;
};

}  // namespace hospital
