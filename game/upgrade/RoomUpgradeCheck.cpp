/*
 * Keeps a room's level, option and pad index in Prefs and applies them to beds and decor.
 * UpgradeToLevel saves the new state and then sends ROOM_UPGRADE; the picker answers by previewing
 * options through SetOption and UpdateVisuals, and stores the final one with SetOptionAndSave.
 * Start reloads the same keys, and the virtual methods let a derived room add its own steps.
 */
#include "game/upgrade/RoomUpgradeCheck.h"

#include "corelib/core/KEvent.h"
#include "engine/io/Prefs.h"
#include "game/common/EventsName.h"
#include "game/managers/AudioManager.h"
#include "game/managers/LevelManager.h"
#include "game/managers/StatController.h"
#include "game/ui/UpgradeOptionHandler.h"
#include "game/unlock/ProgressionManager.h"
#include "game/unlock/UnlockZone.h"
#include "game/zones/Bed.h"

namespace hospital {

using engine::Prefs;

void RoomUpgradeCheck::Reflect(engine::TypeBuilder<RoomUpgradeCheck>& t) {
    t.Field("_upgradeZones", &RoomUpgradeCheck::_upgradeZones)
        .Field("listBed", &RoomUpgradeCheck::listBed)
        .Field("listDecor", &RoomUpgradeCheck::listDecor)
        .Field("_roomRootTransform", &RoomUpgradeCheck::_roomRootTransform)
        .Field("_upgradeVFX", &RoomUpgradeCheck::_upgradeVFX)
        .Field("_dataRoomUpgrade", &RoomUpgradeCheck::_dataRoomUpgrade)
        .Field("_upgradeEnabled", &RoomUpgradeCheck::_upgradeEnabled)
        .Method("UpgradeToLevel1", &RoomUpgradeCheck::UpgradeToLevel1)
        .Method("UpgradeToLevel2", &RoomUpgradeCheck::UpgradeToLevel2)
        .Method("SetUnlockZone", &RoomUpgradeCheck::SetUnlockZone)
        .Method("SetOption", &RoomUpgradeCheck::SetOption);
}

// The key is level string, parent name, suffix: "2" and "RoomA" would give
// "2RoomAUpgradeCheckLevel". Parent names must therefore differ within a level, and renaming one
// loses its saved state.
std::string RoomUpgradeCheck::Key(const char* suffix) const {
    const std::string prefix = LevelManager::Instance() ? LevelManager::Instance()->LevelIndexString() : std::string();
    const auto* parent = object().transform().parent();
    return prefix + (parent ? parent->object().name() : std::string()) + suffix;
}

UpgradeLevelData RoomUpgradeCheck::GetUpgradeLevelData(int level) const {
    // Without data the caller gets an empty level, so prices and option lists fall back to their
    // defaults.
    return _dataRoomUpgrade ? _dataRoomUpgrade->GetUpgradeLevelData(level) : UpgradeLevelData{};
}

void RoomUpgradeCheck::Start() {
    // A room with no _upgradeEnabled variable counts as enabled.
    if (!Enabled()) return;
    // The call is virtual, so a derived room can pick its data for the loaded level before
    // UpdateVisuals needs it.
    SetLevel(Prefs::GetInt(Key("UpgradeCheckLevel"), 0));
    _option = Prefs::GetInt(Key("UpgradeCheckOption"), 0);
    Prefs::SetInt(Key("UpgradeCheckOption"), _option);
    _unlockZoneIndex = Prefs::GetInt(Key("UnlockZoneEnabled"), 0);
    Prefs::SetInt(Key("UnlockZoneEnabled"), _unlockZoneIndex);
    UnlockCheck();
    UpdateVisuals();
    UnlockCheck();
    // Pad i sells level i + 1, so pad 0 gets the price of level 1.
    for (std::size_t i = 0; i < _upgradeZones.size(); ++i)
        if (auto* z = _upgradeZones[i].Get()) z->SetCost(GetUpgradeLevelData(static_cast<int>(i) + 1).price);
    // A mark still set here means the last session ended before the follow-up ran.
    if (Prefs::GetInt(Key("IsExternalActionAvailable"), 0) != 0) UpdateNextZoneRequirement();
}

void RoomUpgradeCheck::UpgradeToLevel(int level) {
    if (!Enabled()) return;
    SetLevel(level);
    // The new level starts on option 0, already saved, so quitting before a choice leaves a valid
    // look.
    SetOptionAndSave(0);
    // Sent after the level and option are stored, because the picker reads Level() while handling
    // it. The meshes change there too, through its first preview.
    nx::corelib::KEvent::Dispatch(EventsName::ROOM_UPGRADE, this);
    // Level 1 was bought on pad 0. A level without a pad is reported with price 0.
    const int index = level - 1;
    const int price = index >= 0 && index < static_cast<int>(_upgradeZones.size()) && _upgradeZones[static_cast<std::size_t>(index)]
                          ? _upgradeZones[static_cast<std::size_t>(index)]->Cost()
                          : 0;
    if (auto* stats = StatController::Instance()) stats->UpgradeCustomEvent("patientRoom", level, price);
}

void RoomUpgradeCheck::SetLevel(int level) {
    _level = level;
    Prefs::SetInt(Key("UpgradeCheckLevel"), _level);
}

void RoomUpgradeCheck::SetOptionAndSave(int option) {
    _option = option;
    Prefs::SetInt(Key("UpgradeCheckOption"), _option);
}

void RoomUpgradeCheck::SetUnlockZone(int index) {
    _unlockZoneIndex = index;
    Prefs::SetInt(Key("UnlockZoneEnabled"), index);
    UnlockCheck();
}

void RoomUpgradeCheck::SetExternalActionAvailability(bool available) { Prefs::SetInt(Key("IsExternalActionAvailable"), available ? 1 : 0); }

void RoomUpgradeCheck::UpdateNextZoneRequirement() {
    // Cleared before the actions run, so a later start does not repeat them.
    Prefs::SetInt(Key("IsExternalActionAvailable"), 0);
    const int index = _level - 1;
    if (index >= 0 && index < static_cast<int>(_upgradeZones.size()))
        if (auto* z = _upgradeZones[static_cast<std::size_t>(index)].Get()) z->InvokeExternalActions();
    // This step runs even when no pad matches the level, as at level 0.
    if (auto* pm = ProgressionManager::Instance()) pm->UpdateProgressSub();
}

OptionData RoomUpgradeCheck::GetUpgradeData(int level) const {
    const UpgradeLevelData data = GetUpgradeLevelData(level);
    // An option outside the level's list yields default data instead of reading past its end.
    if (_option >= 0 && _option < static_cast<int>(data.listOptions.size())) return data.listOptions[static_cast<std::size_t>(_option)];
    return OptionData{};
}

void RoomUpgradeCheck::ApplyBedsAndDecor() {
    const float income = GetUpgradeData(_level).income;
    for (auto& bed : listBed) {
        if (!bed) continue;
        bed->UpdatePaymentMultiplier(income);
        bed->UpdateBedMeshes(_level, _option);
    }
    for (std::size_t i = 0; i < listDecor.size(); ++i) {
        auto* decor = listDecor[i].Get();
        if (!decor) continue;
        // The decor index is the level itself: entry 0 shows before any upgrade, and a level
        // beyond the list hides them all.
        decor->SetActive(static_cast<int>(i) == _level);
        if (static_cast<int>(i) != _level) continue;
        for (auto* handler : decor->GetComponentsInChildren<UpgradeOptionHandler>()) handler->UpdateMeshesBasedOnOption(_option);
    }
}

void RoomUpgradeCheck::UpdateVisuals() { ApplyBedsAndDecor(); }

// The callback is moved into the routine, which keeps it alive over both waits and calls it about
// 1.6 seconds later.
void RoomUpgradeCheck::UpgradeCamera(std::function<void()> next) { StartRoutine(UpgradeCameraRoutine(std::move(next))); }

engine::Routine RoomUpgradeCheck::UpgradeCameraRoutine(std::function<void()> next) {
    co_await engine::Seconds(0.1f);
    if (auto* vfx = _upgradeVFX.Get()) vfx->Play();
    if (auto* audio = AudioManager::Instance()) audio->PlayOneShotSFX(4);
    co_await engine::Seconds(1.5f);
    if (next) next();
}

}  // namespace hospital
