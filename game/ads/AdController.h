#pragma once
// The hospital scene's one meeting point with advertising: rewarded videos for the unlock pads,
// the room upgrades and the star reward, and the zone offer that switches the most expensive pad
// the player cannot afford to its ad look, paced by its own timer while the ads are active.
//
// A zone offer that finds nothing to switch re-arms its timer, so later offers still come.
#include <functional>

#include "game/common/Singleton.h"
#include "sdk/services/ads/ERewardedPlacement.h"

namespace hospital {

class AdController : public Singleton<AdController> {
    ENGINE_TYPE(AdController, Singleton<AdController>, "hospital.AdController")
public:
    using Placement = Halvern::DudozaDed::Ads::ERewardedPlacement;
    static void Reflect(engine::TypeBuilder<AdController>& t);

    void GetZoneReward(Placement placement, std::function<void()> unlockCallback, std::function<void()> failCallback = {});
    void GetUpgradeReward(Placement placement, std::function<void()> unlockCallback, std::string upgradePlacement,
                          std::function<void()> failCallback);
    // Switches the most expensive pad on sale to its ad look when the money cannot pay it; true
    // when a pad was switched.
    bool SpawnZoneAdReward();

    void ActivateAllAd() { _isAdActive = true; }
    void ActivatePopUp();
    bool IsAdActive() const { return _isAdActive; }
    float ZoneSpawnTimer() const { return _zoneSpawnTimer; }

    bool IsMoneyTimerActive = false;
    bool IsBoostTimerActive = false;
    bool IsZoneTimerActive = false;

protected:
    void Update() override;

private:
    bool _isAdActive = false;
    float _zoneSpawnTimer = 0.f;
    float _zoneSpawnInterval = 180.f;  // [Units: s]
};

}  // namespace hospital
