#pragma once
// The hospital scene's one meeting point with advertising. On its own timers, while the ads are
// active, it offers a money pop-up and a speed-boost pop-up on the floor, switches the most
// expensive pad the player cannot afford to its ad look, and asks for interstitials after a short
// countdown; it loads and shows the bottom banner, runs the speed boost (movement x2 for 180 s,
// resumed after a restart through "SpeedBoostTimerLeft") and serves the rewarded videos of the
// pads, the room upgrades and the star reward.
//
// A zone offer that finds nothing to switch re-arms its timer; a user without ads has the
// interstitial check logged once, not every frame; a declined panel is closed by its close button
// and pays nothing once its pop-up is gone; the money amount gives up when no pad is on sale; a
// pop-up that finds no area, or no free place in it, goes back to its pool after a few tries.
// The development keys (O, P, B) answer only in development builds.
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/PopUpType.h"
#include "game/common/Singleton.h"
#include "sdk/foundation/log/LogClassPrinter.h"
#include "sdk/services/ads/EInterstitialPlacement.h"
#include "sdk/services/ads/ERewardedPlacement.h"

namespace hospital {

class AdPoint;
class AdPopUpZone;
class PopUpReward;

class AdController : public Singleton<AdController> {
    ENGINE_TYPE(AdController, Singleton<AdController>, "hospital.AdController")
public:
    using Placement = Halvern::DudozaDed::Ads::ERewardedPlacement;
    using InterPlacementType = Halvern::DudozaDed::Ads::EInterstitialPlacement;
    static constexpr float SPEED_BOOST_MULT = 2.f;
    static constexpr float INTER_COUNTDOWN = 0.1f;
    static constexpr const char* kSpeedBoostTimerLeft = "SpeedBoostTimerLeft";
    static void Reflect(engine::TypeBuilder<AdController>& t);

    float SpeedBoost() const { return _speedBoost; }
    bool FirstAd() const { return _firstAd; }
    void SetFirstAd(bool on) { _firstAd = on; }
    float InterSpawnTimer() const { return _interSpawnTimer; }
    float InterSpawnInterval() const { return _interSpawnInterval; }
    float MoneySpawnInterval() const { return _moneySpawnInterval; }
    float BoostSpawnInterval() const { return _boostSpawnInterval; }
    float SpeedBoostTimer() const { return _speedBoostTimer; }
    int MostExpensiveAmount() const { return _mostExpensiveAmount; }
    bool IsAdActive() const { return _isAdActive; }
    float ZoneSpawnTimer() const { return _zoneSpawnTimer; }
    PopUpReward* CurrentPopUp() const { return _currentPopUp.Get(); }

    void OpenPopUp(PopUpReward* popup);
    void ClosePopUp();
    void GetPopUpReward();
    void GetZoneReward(Placement placement, std::function<void()> unlockCallback, std::function<void()> failCallback = {});
    void GetUpgradeReward(Placement placement, std::function<void()> unlockCallback, std::string upgradePlacement,
                          std::function<void()> failCallback);
    void SpawnPopUp(PopUpType type);
    void PopUpTimer();
    // True when a pad was switched to its ad look.
    bool SpawnZoneAdReward();
    void ShowInterstitial();

    void ImmediatelyShowAd();
    void CallInterstitial();
    void ToggleAd();
    void ActivateBanner();
    void ActivatePopUp();
    void ActivateInterstitial();
    void ActivateAllAd() { _isAdActive = true; }
    void ReturnAdPoint(AdPoint* adPoint);
    glm::vec3 SpawnPointVariation();

    bool IsMoneyTimerActive = false;
    bool IsBoostTimerActive = false;
    bool IsZoneTimerActive = false;
    bool CanShowInter = false;
    bool IsInterTimerActive = false;
    InterPlacementType InterPlacement = InterPlacementType::Unknown;
    engine::Ref<AdPopUpZone> PopUpArea;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine ShowBanner();
    engine::Routine FirstZoneReward();
    engine::Routine MostExpensive();
    engine::Routine SpeedBoostCountDown(float duration);
    engine::Routine CountDownInterstitial();
    void StartBoost(float duration);
    void ShowPanel(const engine::Ref<engine::Object>& panel, bool on);

    Halvern::Util::LogClassPrinter _logPrinter{"AdController", "#ffebcd"};
    bool _isAdActive = false;
    float _moneySpawnTimer = 0.f;
    float _moneySpawnInterval = 90.f;
    engine::Ref<engine::Object> _moneyPopUp;
    engine::Ref<engine::Object> _moneyUnavailable;
    engine::Ref<engine::ui::Text> _moneyText;
    int _mostExpensiveAmount = 0;
    float _boostSpawnTimer = 0.f;
    float _boostSpawnInterval = 60.f;
    engine::Ref<engine::Object> _boostPopUp;
    engine::Ref<engine::Object> _boostUnavailable;
    float _speedBoost = 1.f;
    float _speedBoostDuration = 180.f;  // [Units: s]
    float _speedBoostTimer = 0.f;
    engine::Ref<engine::ui::Text> _speedBoostTimerText;
    engine::Ref<engine::Object> _speedBoostTimerUI;
    engine::Ref<engine::ui::Image> _speedBoostTimerImage;
    engine::Ref<PopUpReward> _currentPopUp;
    float _varMin = 0.1f;
    float _varMax = 0.5f;
    float _zoneSpawnTimer = 0.f;
    float _zoneSpawnInterval = 180.f;  // [Units: s]
    float _interSpawnTimer = 0.f;
    float _interSpawnInterval = 30.f;
    engine::Ref<engine::Object> _interCounter;
    engine::Ref<engine::ui::Text> _interCounterText;
    engine::Ref<engine::ui::Image> _interCounterFill;
    float _interFillTime = 0.1f;
    bool _firstAd = false;
    bool _loggedNoAds = false;
};

}  // namespace hospital
