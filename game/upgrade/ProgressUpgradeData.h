/*
 * Groups references to integer variables instead of holding the numbers, so code that uses the
 * same asset reads and changes the same levels.
 */
#pragma once
// One hospital's upgrade levels (0 = not bought), shared with the economy and the office.
#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "engine/data/IntVariable.h"

namespace hospital {

class ProgressUpgradeData : public engine::Asset {
    ENGINE_TYPE(ProgressUpgradeData, engine::Asset, "hospital.ProgressUpgradeData")
public:
    static void Reflect(engine::TypeBuilder<ProgressUpgradeData>& t) {
        // These text names are separate from the member names; renaming a member does not rename
        // its registered field.
        t.Field("curLvSpeed", &ProgressUpgradeData::curLvSpeed)
            .Field("curLvTreatmentSpeed", &ProgressUpgradeData::curLvTreatmentSpeed)
            .Field("curLvSpeedStaff", &ProgressUpgradeData::curLvSpeedStaff)
            .Field("curLvTreatmentSpeedStaff", &ProgressUpgradeData::curLvTreatmentSpeedStaff)
            .Field("curLvEmployStaff", &ProgressUpgradeData::curLvEmployStaff);
    }
    // Each Ref starts out empty, so check it before reading a level.
    engine::Ref<engine::IntVariable> curLvSpeed, curLvTreatmentSpeed, curLvSpeedStaff, curLvTreatmentSpeedStaff, curLvEmployStaff;
};

}  // namespace hospital
