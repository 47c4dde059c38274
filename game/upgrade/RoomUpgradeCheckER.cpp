/*
 * Extends the room upgrade with places that depend on the level. SetLevel picks the info for the
 * level, and UpdateVisuals then moves the camera root and beds to it, so the level must be set
 * first. _levelER is a separate number with its own saved key.
 */
#include "game/upgrade/RoomUpgradeCheckER.h"

#include "corelib/core/KEvent.h"
#include "engine/io/Prefs.h"
#include "game/common/EventsName.h"
#include "game/unlock/ExpansionChanges.h"
#include "game/upgrade/UpgradeERInfo.h"

namespace hospital {

void UpgradeERInfo::Reflect(engine::TypeBuilder<UpgradeERInfo>& t) {
    t.Field("camRootTransform", &UpgradeERInfo::camRootTransform)
        .Field("bedTransforms", &UpgradeERInfo::bedTransforms)
        .Field("expansionChanges", &UpgradeERInfo::expansionChanges);
}

void RoomUpgradeCheckER::Reflect(engine::TypeBuilder<RoomUpgradeCheckER>& t) {
    t.Field("_ERBeds", &RoomUpgradeCheckER::_ERBeds)
        .Field("_upgradeERInfos", &RoomUpgradeCheckER::_upgradeERInfos)
        .Method("SetLevelER", &RoomUpgradeCheckER::SetLevelER)
        .Method("SetLevelER0", &RoomUpgradeCheckER::SetLevelER0)
        .Method("SetLevelER1", &RoomUpgradeCheckER::SetLevelER1);
}

void RoomUpgradeCheckER::Start() {
    // The base start already calls the overridden SetLevel and UpdateVisuals, and runs UnlockCheck
    // before _levelER is loaded; hence the further check below.
    RoomUpgradeCheck::Start();
    _levelER = engine::Prefs::GetInt(Key("UpgradeCheckLevelER"), 0);
    engine::Prefs::SetInt(Key("UpgradeCheckLevelER"), _levelER);
    UnlockCheck();
}

void RoomUpgradeCheckER::SetLevel(int level) {
    RoomUpgradeCheck::SetLevel(level);
    if (_upgradeERInfos.empty()) {
        _upgradeERInfo.Reset();
        return;
    }
    const bool inRange = level >= 0 && level < static_cast<int>(_upgradeERInfos.size());
    // A level outside the list uses info 0: with two infos, level 5 gets the first.
    _upgradeERInfo = _upgradeERInfos[inRange ? static_cast<std::size_t>(level) : 0];
}

void RoomUpgradeCheckER::UpgradeToLevel(int level) {
    RoomUpgradeCheck::UpgradeToLevel(level);
    // Follows the base call, so listeners find the level saved and ROOM_UPGRADE already handled.
    nx::corelib::KEvent::Dispatch(EventsName::ER_UPGRADE);
}

void RoomUpgradeCheckER::UpdateVisuals() {
    ApplyBedsAndDecor();
    auto* info = _upgradeERInfo.Get();
    if (!info) return;
    if (auto* root = _roomRootTransform.Get(); root && info->camRootTransform) root->SetPosition(info->camRootTransform->position());
    // Starts at 1 because level 0 adds no expansion. Level 2 enables 1 and 2, which also restores
    // them after a load.
    for (int i = 1; i < static_cast<int>(_upgradeERInfos.size()) && i <= _level; ++i)
        if (auto* e = _upgradeERInfos[static_cast<std::size_t>(i)].Get(); e && e->expansionChanges) e->expansionChanges->EnableZone();
    for (std::size_t i = 0; i < _ERBeds.size(); ++i) {
        auto* bed = _ERBeds[i].Get();
        if (!bed || info->bedTransforms.empty()) continue;
        // A bed without a place of its own takes the first: with three beds and two places, the
        // third bed goes to place 0.
        auto& place = info->bedTransforms[i < info->bedTransforms.size() ? i : 0];
        if (place) bed->SetPosition(place->position());
    }
}

void RoomUpgradeCheckER::SetLevelER(int n) {
    _levelER = n;
    engine::Prefs::SetInt(Key("UpgradeCheckLevelER"), n);
    UnlockCheck();
}

}  // namespace hospital
