#pragma once
// Speed and treatment multipliers from the upgrade levels: each level variable indexes its table;
// a level outside the table gives the table's first entry, an empty or missing table gives 1.
// Computed once when the manager wakes and again whenever a level variable changes while it is
// enabled. The income multiplier stays 1.
#include "engine/core/Ref.h"
#include "engine/data/IntVariable.h"
#include "game/common/Singleton.h"
#include "game/data/ScriptableListFloat.h"

namespace hospital {

class UpgradeManager : public Singleton<UpgradeManager> {
    ENGINE_TYPE(UpgradeManager, Singleton<UpgradeManager>, "hospital.UpgradeManager")
public:
    static void Reflect(engine::TypeBuilder<UpgradeManager>& t);

    float MoveSpeedMultiplier() const { return _moveSpeedMultiplier; }
    float TreatmentSpeedMultiplier() const { return _treatmentSpeedMultiplier; }
    float StaffMoveSpeedMultiplier() const { return _moveSpeedStaffMultiplier; }
    float StaffTreatmentSpeedMultiplier() const { return _treatmentSpeedStaffMultiplier; }
    float IncomeMultiplier() const { return _incomeMultiplier; }

    // table[level] for 0 <= level < length, else table[0]; 1 for an empty or missing table.
    static float Lookup(const engine::IntVariable* level, const ScriptableListFloat* table);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSpeedChanged(int);
    void OnTreatmentSpeedChanged(int);
    void OnSpeedStaffChanged(int);
    void OnTreatmentSpeedStaffChanged(int);

    engine::Ref<engine::IntVariable> curLvSpeed;
    engine::Ref<engine::IntVariable> curLvTreatmentSpeed;
    engine::Ref<engine::IntVariable> curLvSpeedStaff;
    engine::Ref<engine::IntVariable> curLvTreatmentSpeedStaff;
    engine::Ref<ScriptableListFloat> lvSpeedData;
    engine::Ref<ScriptableListFloat> lvTreatmentSpeedData;
    engine::Ref<ScriptableListFloat> lvSpeedDataStaff;
    engine::Ref<ScriptableListFloat> lvTreatmentSpeedDataStaff;
    float _moveSpeedMultiplier = 1.f;
    float _treatmentSpeedMultiplier = 1.f;
    float _moveSpeedStaffMultiplier = 1.f;
    float _treatmentSpeedStaffMultiplier = 1.f;
    float _incomeMultiplier = 1.f;
};

}  // namespace hospital
