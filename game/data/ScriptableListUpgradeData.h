#pragma once
// A shared room-upgrade table.
#include "engine/data/ScriptableVariable.h"
#include "game/data/RoomUpgradeData.h"

namespace hospital {

class ScriptableListUpgradeData : public engine::ScriptableVariable<RoomUpgradeData> {
    ENGINE_TYPE(ScriptableListUpgradeData, engine::ScriptableVariable<RoomUpgradeData>, "hospital.ScriptableListUpgradeData")
public:
    // The level's entry, or an empty level (price 0, no options) outside the table.
    UpgradeLevelData GetUpgradeLevelData(int level) const {
        const auto& levels = _value.listLevels;
        if (level >= 0 && level < static_cast<int>(levels.size())) return levels[static_cast<std::size_t>(level)];
        return UpgradeLevelData{};
    }
};

}  // namespace hospital
