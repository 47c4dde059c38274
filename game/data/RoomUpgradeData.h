#pragma once
// The levels of one room upgrade.
#include <vector>

#include "game/data/UpgradeLevelData.h"

namespace hospital {

struct RoomUpgradeData {
    std::vector<UpgradeLevelData> listLevels;

    static void Reflect(engine::TypeBuilder<RoomUpgradeData>& t) { t.Field("listLevels", &RoomUpgradeData::listLevels); }
};

}  // namespace hospital
