#pragma once
// A shared bool variable (see ScriptableVariable).
#include <string>

#include "engine/data/ScriptableVariable.h"

namespace engine {

class BoolVariable : public ScriptableVariable<bool> {
    ENGINE_TYPE(BoolVariable, ScriptableVariable<bool>, "engine.data.BoolVariable")
};

}  // namespace engine
