/*
 * Restores, stores and applies the level that sets a nurse's walking speed. Awake builds the
 * storage key before anything reads or writes it, then passes the stored level to SetLevelLocal;
 * SetLevel adds the range check and the statistics event for a purchase, so restoring a level
 * reports nothing.
 */
#include "game/nurses/NurseUpgradeCheck.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/io/Prefs.h"
#include "game/managers/LevelManager.h"
#include "game/managers/StatController.h"
#include "game/nurses/NurseAIControl.h"

namespace hospital {

void NurseUpgradeCheck::Reflect(engine::TypeBuilder<NurseUpgradeCheck>& t) {
    t.Field("_upgradeZones", &NurseUpgradeCheck::_upgradeZones)
        .Field("_nurseAIControl", &NurseUpgradeCheck::_nurseAIControl)
        .Method("SetLevel", &NurseUpgradeCheck::SetLevel);
}

void NurseUpgradeCheck::Awake() {
    const engine::Transform* parent = transform().parent();
    const std::string prefix = LevelManager::Instance() ? LevelManager::Instance()->LevelIndexString() : std::string();
    // Parents with the same name in one hospital share a key, and renaming a parent loses its
    // stored level.
    _keyName = prefix + (parent ? parent->object().name() : std::string()) + kKeySuffix;
    SetLevelLocal(engine::Prefs::HasKey(_keyName) ? engine::Prefs::GetInt(_keyName, 0) : 0);
}

void NurseUpgradeCheck::SetLevelLocal(int level) {
    _level = level;
    engine::Prefs::SetInt(_keyName, level);
    if (auto* nurse = _nurseAIControl.Get()) nurse->UpgradeMoveSpeed(level);
}

void NurseUpgradeCheck::SetLevel(int level) {
    const int zones = static_cast<int>(_upgradeZones.size());
    // With three zones, levels 1 to 3 pass and level 3 reads index 2; 0 and 4 stop here before
    // anything is stored.
    if (level < 1 || level > zones) {
        engine::Log::Error("NurseUpgradeCheck '" + _keyName + "': level " + std::to_string(level) + " is outside its " +
                           std::to_string(zones) + " upgrade zones");
        return;
    }
    SetLevelLocal(level);
    const Zone* zone = _upgradeZones[static_cast<std::size_t>(level - 1)].Get();
    if (auto* stats = StatController::Instance()) stats->UpgradeCustomEvent("nurse", level, zone ? zone->Cost() : 0);
}

}  // namespace hospital
