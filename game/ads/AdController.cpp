#include "game/ads/AdController.h"

#include "engine/core/Time.h"
#include "game/managers/PlayerManager.h"
#include "game/managers/StatController.h"
#include "game/unlock/UnlockZone.h"
#include "game/unlock/ZoneManager.h"
#include "sdk/services/ads/AdsHelper.h"

namespace hospital {

using Halvern::DudozaDed::Ads::AdsHelper;

void AdController::Reflect(engine::TypeBuilder<AdController>& t) {
    t.Field("_zoneSpawnInterval", &AdController::_zoneSpawnInterval)
        .Field("IsZoneTimerActive", &AdController::IsZoneTimerActive)
        .Method("ActivateAllAd", &AdController::ActivateAllAd)
        .Method("ActivatePopUp", &AdController::ActivatePopUp);
}

void AdController::ActivatePopUp() {
    IsMoneyTimerActive = true;
    IsBoostTimerActive = true;
    IsZoneTimerActive = true;
}

void AdController::Update() {
    if (!_isAdActive) return;
    if (IsZoneTimerActive) {
        if (_zoneSpawnTimer > _zoneSpawnInterval) {
            _zoneSpawnTimer = 0.f;
            IsZoneTimerActive = false;
            // Nothing switched: no pad leaves an ad look to re-arm the timer, so it is re-armed here.
            if (!SpawnZoneAdReward()) IsZoneTimerActive = true;
        } else {
            _zoneSpawnTimer += engine::Time::deltaTime();
        }
    }
}

bool AdController::SpawnZoneAdReward() {
    auto* zm = ZoneManager::Instance();
    auto* pm = PlayerManager::Instance();
    if (!zm || !pm) return false;
    UnlockZone* zone = zm->GetMostExpensive();
    if (!zone || pm->TotalMoney() >= zone->CurrentCost()) return false;
    zone->AdSwitch();
    return true;
}

void AdController::GetZoneReward(Placement placement, std::function<void()> unlockCallback,
                                 std::function<void()> failCallback) {
    const float location = static_cast<float>(placement);
    AdsHelper::RewardedVideo::Show(placement, engine::Delegate<void(bool)>::Owned(this, [=](bool ok) {
        auto* stats = StatController::Instance();
        if (ok) {
            if (stats) {
                stats->AdCustomEvent(1, location);
                stats->AdShownRVCustomEvent("best_upgrade", "completed");
            }
            if (unlockCallback) unlockCallback();
        } else {
            if (stats) stats->AdShownRVCustomEvent("best_upgrade", "closed");
            if (failCallback) failCallback();
        }
    }));
}

void AdController::GetUpgradeReward(Placement placement, std::function<void()> unlockCallback, std::string upgradePlacement,
                                    std::function<void()> failCallback) {
    const float location = static_cast<float>(placement);
    AdsHelper::RewardedVideo::Show(placement, engine::Delegate<void(bool)>::Owned(this, [=](bool ok) {
        auto* stats = StatController::Instance();
        if (ok) {
            if (stats) {
                stats->AdCustomEvent(1, location);
                stats->AdShownRVCustomEvent(upgradePlacement, "completed");
            }
            if (unlockCallback) unlockCallback();
        } else {
            if (stats) stats->AdShownRVCustomEvent(upgradePlacement, "closed");
            if (failCallback) failCallback();
        }
    }));
}

}  // namespace hospital
