/*
 * The level lives in Prefs and is copied to the pharmacy manager on wake and on each SetLevel. The
 * pads are set only on wake, so SetLevel leaves them as they are. UpgradeCamera is a separate step
 * that neither reads nor changes the level.
 */
#include "game/unlock/PharmacyUpgradeCheck.h"

#include "engine/core/Log.h"
#include "engine/io/Prefs.h"
#include "game/managers/AudioManager.h"
#include "game/managers/LevelManager.h"
#include "game/managers/PlayerManager.h"
#include "game/pharmacy/PharmacyManager.h"

namespace hospital {

void PharmacyUpgradeCheck::Reflect(engine::TypeBuilder<PharmacyUpgradeCheck>& t) {
    t.Field("_upgradeZones", &PharmacyUpgradeCheck::_upgradeZones)
        .Field("_upgradeCam", &PharmacyUpgradeCheck::_upgradeCam)
        .Field("_upgradeVFX", &PharmacyUpgradeCheck::_upgradeVFX)
        .Method("SetLevel", &PharmacyUpgradeCheck::SetLevel)
        .Method("UpgradeCamera", &PharmacyUpgradeCheck::UpgradeCamera);
}

// With prefix "2" and a parent named "Shop" the key is "2ShopUpgradeCheck". A missing level
// manager or parent leaves its part empty. Renaming the parent loses the stored level.
std::string PharmacyUpgradeCheck::BuildKey() const {
    const std::string prefix = LevelManager::Instance() ? LevelManager::Instance()->LevelIndexString() : std::string();
    const auto* parent = object().transform().parent();
    return prefix + (parent ? parent->object().name() : std::string()) + "UpgradeCheck";
}

void PharmacyUpgradeCheck::Awake() {
    _keyName = BuildKey();
    _level = engine::Prefs::GetInt(_keyName, 0);
    engine::Prefs::SetInt(_keyName, _level);
    Publish();
    DisplayZones();
}

void PharmacyUpgradeCheck::DisplayZones() {
    const int n = static_cast<int>(_upgradeZones.size());
    // With 3 pads and level 1, pad 0 is hidden, pad 1 is shown and pad 2 keeps its scene state.
    if (_level < 0 || _level == n) return;
    int shown = _level;
    if (shown > n) {
        engine::Log::Warning("PharmacyUpgradeCheck on '" + object().name() + "': stored level " + std::to_string(_level) +
                             " is above its " + std::to_string(n) + " upgrade pads; the last pad is shown");
        // With 3 pads and a stored level of 5, shown becomes 2. With no pads it becomes -1, which
        // the next test catches.
        shown = n - 1;
    }
    if (shown < 0) return;
    for (int i = 0; i < shown; ++i)
        if (auto* z = _upgradeZones[static_cast<std::size_t>(i)].Get()) z->SetActive(false);
    if (auto* z = _upgradeZones[static_cast<std::size_t>(shown)].Get()) z->SetActive(true);
}

void PharmacyUpgradeCheck::SetLevel(int level) {
    _level = level;
    // Bound actions may run before the object has woken.
    if (_keyName.empty()) _keyName = BuildKey();
    // A level set before waking survives, because Awake reads it back from this key.
    engine::Prefs::SetInt(_keyName, _level);
    Publish();
}

void PharmacyUpgradeCheck::Publish() {
    if (auto* pharmacy = PharmacyManager::Instance()) pharmacy->PharmacyUpgradeLevel = _level;
}

void PharmacyUpgradeCheck::UpgradeCamera() { StartRoutine(UpgradeCameraRoutine()); }

// The player is without control for 1.75 s: 0.25 s before the effect and sound, then 1.5 s to
// watch them.
engine::Routine PharmacyUpgradeCheck::UpgradeCameraRoutine() {
    if (auto* cam = _upgradeCam.Get()) cam->SetActive(true);
    if (auto* pm = PlayerManager::Instance()) pm->TakeAwayControl();
    co_await engine::Seconds(0.25f);
    if (auto* vfx = _upgradeVFX.Get()) vfx->Play();
    if (auto* audio = AudioManager::Instance()) audio->PlayOneShotSFX(4);
    co_await engine::Seconds(1.5f);
    if (auto* cam = _upgradeCam.Get()) cam->SetActive(false);
    if (auto* pm = PlayerManager::Instance()) pm->GiveBackControl();
}

}  // namespace hospital
