#pragma once
// One hospital's upgrade prices: entry n is the price of level n; a negative entry ends the row.
#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "game/data/ScriptableListInt.h"

namespace hospital {

class UpgradePriceData : public engine::Asset {
    ENGINE_TYPE(UpgradePriceData, engine::Asset, "hospital.UpgradePriceData")
public:
    static void Reflect(engine::TypeBuilder<UpgradePriceData>& t) {
        t.Field("spdPrice", &UpgradePriceData::spdPrice)
            .Field("treatmentSpeedPrice", &UpgradePriceData::treatmentSpeedPrice)
            .Field("spdPriceStaff", &UpgradePriceData::spdPriceStaff)
            .Field("treatmentSpeedPriceStaff", &UpgradePriceData::treatmentSpeedPriceStaff)
            .Field("employPriceStaff", &UpgradePriceData::employPriceStaff);
    }
    engine::Ref<ScriptableListInt> spdPrice, treatmentSpeedPrice, spdPriceStaff, treatmentSpeedPriceStaff, employPriceStaff;
};

}  // namespace hospital
