#pragma once
// A shared int variable (see ScriptableVariable).
#include <string>

#include "engine/data/ScriptableVariable.h"

namespace engine {

class IntVariable : public ScriptableVariable<int> {
    ENGINE_TYPE(IntVariable, ScriptableVariable<int>, "engine.data.IntVariable")
};

}  // namespace engine
