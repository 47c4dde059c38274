#pragma once
// A shared float variable (see ScriptableVariable).
#include <string>

#include "engine/data/ScriptableVariable.h"

namespace engine {

class FloatVariable : public ScriptableVariable<float> {
    ENGINE_TYPE(FloatVariable, ScriptableVariable<float>, "engine.data.FloatVariable")
};

}  // namespace engine
