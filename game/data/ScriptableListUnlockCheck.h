#pragma once
// A shared list of unlock checks (never saved: its entries are scene objects).
#include "engine/data/ScriptableVariable.h"
#include "game/data/ListUnlockCheck.h"

namespace hospital {

class ScriptableListUnlockCheck : public engine::ScriptableVariable<ListUnlockCheck> {
    ENGINE_TYPE(ScriptableListUnlockCheck, engine::ScriptableVariable<ListUnlockCheck>, "hospital.ScriptableListUnlockCheck")
public:
    // The entry at index, or none outside the list.
    UnlockCheck* GetUnlockCheckAtIndex(int index) const {
        const auto& l = _value.list;
        return index >= 0 && index < static_cast<int>(l.size()) ? l[static_cast<std::size_t>(index)].Get() : nullptr;
    }
};

}  // namespace hospital
