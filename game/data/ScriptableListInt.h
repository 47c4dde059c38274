#pragma once
// A shared list of ints that saves itself as JSON text ({"list": [...]}) under its asset id.
// A saved text that does not read is logged and ignored: the list keeps its designers' values.
#include "engine/data/ScriptableVariable.h"
#include "game/data/ListInt.h"

namespace hospital {

class ScriptableListInt : public engine::ScriptableVariable<ListInt> {
    ENGINE_TYPE(ScriptableListInt, engine::ScriptableVariable<ListInt>, "hospital.ScriptableListInt")
public:
    void Save() override;
    void Load() override;

    // The index i with list[i] <= value < list[i + 1], else the last index (so a value below the
    // first entry gives the last index); 0 for an empty list.
    int GetClosestSmallerElementIndex(int value) const;
};

}  // namespace hospital
