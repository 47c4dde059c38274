#pragma once
// Marks the next thing to reach; a scene or animation binding hides it once reached.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace hospital {

class IsNextObject : public engine::Behaviour {
    ENGINE_TYPE(IsNextObject, engine::Behaviour, "hospital.IsNextObject")
public:
    static void Reflect(engine::TypeBuilder<IsNextObject>& t) {
        t.Field("_arrowControl", &IsNextObject::_arrowControl).Method("TurnOffArrow", &IsNextObject::TurnOffArrow);
    }
    void TurnOffArrow() { object().SetActive(false); }

private:
    engine::Ref<engine::Transform> _arrowControl;  // kept for the scenes that set it
};

}  // namespace hospital
