#pragma once
// An arrow object placed in the scene, switched on and off by scene or animation bindings.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace hospital {

class ObjectArrowControl : public engine::Behaviour {
    ENGINE_TYPE(ObjectArrowControl, engine::Behaviour, "hospital.ObjectArrowControl")
public:
    static void Reflect(engine::TypeBuilder<ObjectArrowControl>& t) {
        t.Field("_arrow", &ObjectArrowControl::_arrow)
            .Method("TurnOnArrow", &ObjectArrowControl::TurnOnArrow)
            .Method("TurnOffArrow", &ObjectArrowControl::TurnOffArrow);
    }
    void TurnOnArrow() {
        if (auto* a = _arrow.Get(); a && !a->activeSelf()) a->SetActive(true);
    }
    void TurnOffArrow() {
        if (auto* a = _arrow.Get(); a && a->activeSelf()) a->SetActive(false);
    }

private:
    engine::Ref<engine::Object> _arrow;
};

}  // namespace hospital
