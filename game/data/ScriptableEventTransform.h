#pragma once
// A shared event that carries a transform.
#include "engine/core/Transform.h"
#include "engine/data/ScriptableEvent.h"

namespace hospital {

class ScriptableEventTransform : public engine::ScriptableEvent<engine::Transform*> {
    ENGINE_TYPE(ScriptableEventTransform, engine::ScriptableEvent<engine::Transform*>, "hospital.ScriptableEventTransform")
};

}  // namespace hospital
