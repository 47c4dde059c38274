#pragma once
// One hospital's upgrade values: entry n is the value at level n; the last index is the top level.
#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "game/data/ScriptableListFloat.h"
#include "game/data/ScriptableListInt.h"

namespace hospital {

class UpgradeData : public engine::Asset {
    ENGINE_TYPE(UpgradeData, engine::Asset, "hospital.UpgradeData")
public:
    static void Reflect(engine::TypeBuilder<UpgradeData>& t) {
        t.Field("lvSpeedData", &UpgradeData::lvSpeedData)
            .Field("lvTreatmentSpeedData", &UpgradeData::lvTreatmentSpeedData)
            .Field("lvSpeedDataStaff", &UpgradeData::lvSpeedDataStaff)
            .Field("lvTreatmentSpeedDataStaff", &UpgradeData::lvTreatmentSpeedDataStaff)
            .Field("lvEmployDataStaff", &UpgradeData::lvEmployDataStaff);
    }
    engine::Ref<ScriptableListFloat> lvSpeedData, lvTreatmentSpeedData, lvSpeedDataStaff, lvTreatmentSpeedDataStaff;
    engine::Ref<ScriptableListInt> lvEmployDataStaff;
};

}  // namespace hospital
