/*
 * Adds no behaviour of its own: it fixes the variable's value type to ListFloat and names the
 * type.
 */
#pragma once
// A shared multiplier table.
#include "engine/data/ScriptableVariable.h"
#include "game/data/ListFloat.h"

namespace hospital {

class ScriptableListFloat : public engine::ScriptableVariable<ListFloat> {
    ENGINE_TYPE(ScriptableListFloat, engine::ScriptableVariable<ListFloat>, "hospital.ScriptableListFloat")
};

}  // namespace hospital
