#pragma once
// A shared event that carries a transform and a number.
#include "engine/data/ScriptableEvent.h"
#include "game/data/TransformInt.h"

namespace hospital {

class ScriptableEventTransformInt : public engine::ScriptableEvent<TransformInt> {
    ENGINE_TYPE(ScriptableEventTransformInt, engine::ScriptableEvent<TransformInt>, "hospital.ScriptableEventTransformInt")
};

}  // namespace hospital
