#pragma once
// One level of a room upgrade: its price and its options.
#include <vector>

#include "game/data/OptionData.h"

namespace hospital {

struct UpgradeLevelData {
    int price = 0;
    std::vector<OptionData> listOptions;

    static void Reflect(engine::TypeBuilder<UpgradeLevelData>& t) {
        t.Field("price", &UpgradeLevelData::price).Field("listOptions", &UpgradeLevelData::listOptions);
    }
};

}  // namespace hospital
