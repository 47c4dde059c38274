/*
 * Turns four upgrade levels into cached multipliers, so that readers get a plain float without a
 * table search. Each level variable has its own handler, which runs Lookup on that variable and
 * its table and stores the result. Awake calls all four once for the starting values; between
 * OnEnable and OnDisable the variables' change events call them.
 */
#include "game/managers/UpgradeManager.h"

namespace hospital {

namespace {
using Handler = engine::Delegate<void(int)>;
}

void UpgradeManager::Reflect(engine::TypeBuilder<UpgradeManager>& t) {
    t.Field("curLvSpeed", &UpgradeManager::curLvSpeed)
        .Field("curLvTreatmentSpeed", &UpgradeManager::curLvTreatmentSpeed)
        .Field("curLvSpeedStaff", &UpgradeManager::curLvSpeedStaff)
        .Field("curLvTreatmentSpeedStaff", &UpgradeManager::curLvTreatmentSpeedStaff)
        .Field("lvSpeedData", &UpgradeManager::lvSpeedData)
        .Field("lvTreatmentSpeedData", &UpgradeManager::lvTreatmentSpeedData)
        .Field("lvSpeedDataStaff", &UpgradeManager::lvSpeedDataStaff)
        .Field("lvTreatmentSpeedDataStaff", &UpgradeManager::lvTreatmentSpeedDataStaff);
}

// With the table {1, 1.2, 1.5}, level 2 gives 1.5, while level 3 or -1 gives 1: a level past the
// end drops to the first entry and is not held at the last. A missing level variable counts as
// level 0. The empty test must stay first, since both results below rely on list[0] existing.
float UpgradeManager::Lookup(const engine::IntVariable* level, const ScriptableListFloat* table) {
    if (!table || table->Value().list.empty()) return 1.f;
    const auto& list = table->Value().list;
    const int lv = level ? level->Value() : 0;
    return lv >= 0 && lv < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(lv)] : list[0];
}

void UpgradeManager::Awake() {
    Singleton::Awake();
    if (IsDuplicate()) return;
    // The handlers ignore their argument and read the level variable themselves, so the 0 passed
    // here is only a filler and not a level.
    OnSpeedChanged(0);
    OnTreatmentSpeedChanged(0);
    OnSpeedStaffChanged(0);
    OnTreatmentSpeedStaffChanged(0);
}

void UpgradeManager::OnSpeedChanged(int) { _moveSpeedMultiplier = Lookup(curLvSpeed.Get(), lvSpeedData.Get()); }
void UpgradeManager::OnTreatmentSpeedChanged(int) {
    _treatmentSpeedMultiplier = Lookup(curLvTreatmentSpeed.Get(), lvTreatmentSpeedData.Get());
}
void UpgradeManager::OnSpeedStaffChanged(int) {
    _moveSpeedStaffMultiplier = Lookup(curLvSpeedStaff.Get(), lvSpeedDataStaff.Get());
}
void UpgradeManager::OnTreatmentSpeedStaffChanged(int) {
    _treatmentSpeedStaffMultiplier = Lookup(curLvTreatmentSpeedStaff.Get(), lvTreatmentSpeedDataStaff.Get());
}

// Subscribing does not recompute anything: the cached values stand until a variable next reports a
// change. A variable that is not assigned is skipped, and its multiplier keeps the value from
// Awake.
void UpgradeManager::OnEnable() {
    if (auto* v = curLvSpeed.Get()) v->OnValueChanged.Add(Handler::Bind(this, &UpgradeManager::OnSpeedChanged));
    if (auto* v = curLvTreatmentSpeed.Get()) v->OnValueChanged.Add(Handler::Bind(this, &UpgradeManager::OnTreatmentSpeedChanged));
    if (auto* v = curLvSpeedStaff.Get()) v->OnValueChanged.Add(Handler::Bind(this, &UpgradeManager::OnSpeedStaffChanged));
    if (auto* v = curLvTreatmentSpeedStaff.Get())
        v->OnValueChanged.Add(Handler::Bind(this, &UpgradeManager::OnTreatmentSpeedStaffChanged));
}

// Each removal binds a fresh handler and relies on it matching the one added for the same object
// and method. The variable and method pairs must therefore stay the same as in OnEnable, or a
// handler would remain subscribed.
void UpgradeManager::OnDisable() {
    if (auto* v = curLvSpeed.Get()) v->OnValueChanged.Remove(Handler::Bind(this, &UpgradeManager::OnSpeedChanged));
    if (auto* v = curLvTreatmentSpeed.Get()) v->OnValueChanged.Remove(Handler::Bind(this, &UpgradeManager::OnTreatmentSpeedChanged));
    if (auto* v = curLvSpeedStaff.Get()) v->OnValueChanged.Remove(Handler::Bind(this, &UpgradeManager::OnSpeedStaffChanged));
    if (auto* v = curLvTreatmentSpeedStaff.Get())
        v->OnValueChanged.Remove(Handler::Bind(this, &UpgradeManager::OnTreatmentSpeedStaffChanged));
}

}  // namespace hospital
