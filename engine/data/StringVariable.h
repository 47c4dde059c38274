#pragma once
// A shared std::string variable (see ScriptableVariable).
#include <string>

#include "engine/data/ScriptableVariable.h"

namespace engine {

class StringVariable : public ScriptableVariable<std::string> {
    ENGINE_TYPE(StringVariable, ScriptableVariable<std::string>, "engine.data.StringVariable")
};

}  // namespace engine
