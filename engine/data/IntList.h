#pragma once
// A shared list of ints (see ScriptableList).
#include "engine/data/ScriptableList.h"

namespace engine {

class IntList : public ScriptableList<int> {
    ENGINE_TYPE(IntList, ScriptableList<int>, "engine.data.IntList")
};

}  // namespace engine
