#pragma once
// A shared event that carries an instigator and a target.
#include "engine/data/ScriptableEvent.h"
#include "game/data/TransformTarget.h"

namespace hospital {

class ScriptableEventTransformTarget : public engine::ScriptableEvent<TransformTarget> {
    ENGINE_TYPE(ScriptableEventTransformTarget, engine::ScriptableEvent<TransformTarget>, "hospital.ScriptableEventTransformTarget")
};

}  // namespace hospital
