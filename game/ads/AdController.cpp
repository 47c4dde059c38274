/*
 * Decides when the hospital offers an ad and what the player gets for watching it. Update runs
 * separate timers for the money pop-up, the boost pop-up, the zone offer and the interstitial;
 * each one lowers its own flag when it fires and counts again only once the flag is raised.
 * Rewarded videos go through AdsHelper with a callback that pays or reports a refusal, so the
 * reward code runs after the method that asked has returned. Waits are engine routines, and the
 * boost's remaining time is written to Prefs so that Start can pick it up. Nothing is timed until
 * ActivateAllAd or ToggleAd turns _isAdActive on.
 */
#include "game/ads/AdController.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/io/Prefs.h"
#include "game/ads/AdPoint.h"
#include "game/ads/AdPopUpZone.h"
#include "game/ads/PopUpReward.h"
#include "game/managers/PlayerManager.h"
#include "game/managers/PoolManager.h"
#include "game/managers/StatController.h"
#include "game/unlock/UnlockZone.h"
#include "game/unlock/ZoneManager.h"
#include "sdk/foundation/log/FuncLogPrinter.h"
#include "sdk/foundation/settings/BuildSetting.h"
#include "sdk/foundation/statics/DataBase.h"
#include "sdk/foundation/statics/RemoteConfig.h"
#include "sdk/services/ads/AdsHelper.h"

namespace hospital {

using Halvern::DudozaDed::Ads::AdsHelper;

// The strings are the names seen from outside, so a C++ member can be renamed as long as its
// string stays. The three spawn intervals for money, boost and interstitials are not listed,
// because Start sets them from the remote settings.
void AdController::Reflect(engine::TypeBuilder<AdController>& t) {
    t.Field("_moneyPopUp", &AdController::_moneyPopUp)
        .Field("_moneyUnavailable", &AdController::_moneyUnavailable)
        .Field("_moneyText", &AdController::_moneyText)
        .Field("_boostPopUp", &AdController::_boostPopUp)
        .Field("_boostUnavailable", &AdController::_boostUnavailable)
        .Field("_speedBoostDuration", &AdController::_speedBoostDuration)
        .Field("_speedBoostTimerText", &AdController::_speedBoostTimerText)
        .Field("_speedBoostTimerUI", &AdController::_speedBoostTimerUI)
        .Field("_speedBoostTimerImage", &AdController::_speedBoostTimerImage)
        .Field("_varMin", &AdController::_varMin)
        .Field("_varMax", &AdController::_varMax)
        .Field("_zoneSpawnInterval", &AdController::_zoneSpawnInterval)
        .Field("_interCounter", &AdController::_interCounter)
        .Field("_interCounterText", &AdController::_interCounterText)
        .Field("_interCounterFill", &AdController::_interCounterFill)
        .Field("IsZoneTimerActive", &AdController::IsZoneTimerActive)
        .Method("ImmediatelyShowAd", &AdController::ImmediatelyShowAd)
        .Method("CallInterstitial", &AdController::CallInterstitial)
        .Method("ToggleAd", &AdController::ToggleAd)
        .Method("ActivateBanner", &AdController::ActivateBanner)
        .Method("ActivatePopUp", &AdController::ActivatePopUp)
        .Method("ActivateInterstitial", &AdController::ActivateInterstitial)
        .Method("ActivateAllAd", &AdController::ActivateAllAd)
        .Method("ReturnAdPoint", &AdController::ReturnAdPoint)
        .Method("GetPopUpReward", &AdController::GetPopUpReward)
        .Method("ClosePopUp", &AdController::ClosePopUp);
}

void AdController::Start() {
    // A missing row and a value that does not parse both end in 30 seconds; a value of "45" gives
    // 45.
    const auto* row = Halvern::Statics::DataBase::Get<Halvern::Statics::RemoteConfig>(Halvern::Statics::RemoteConfig::IS_INTERVAL);
    double interval = 0.0;
    _interSpawnInterval = row && engine::Format::TryParseDouble(row->value, interval) ? static_cast<float>(interval) : 30.f;
    if (auto* stats = StatController::Instance()) {
        _moneySpawnInterval = static_cast<float>(stats->GetRvMoneyIntervalRemoteConfig());
        _boostSpawnInterval = static_cast<float>(stats->GetRvSpeedIntervalRemoteConfig());
    }
    AdsHelper::Interstitial::SetIsOnSkippedCheat(false);
    AdsHelper::RewardedVideo::SetIsOnSkippedCheat(false);
    AdsHelper::Banner::Load(Halvern::DudozaDed::Ads::EBannerPosition::Bottom);
    // A boost that was cut off by closing the game goes on with what was left. With 75 seconds
    // stored, the countdown starts at 75 and the ring at 75 / 180, about 0.42, because the fill is
    // measured against the full duration.
    const float left = engine::Prefs::GetFloat(kSpeedBoostTimerLeft, 0.f);
    if (left > 0.f) StartBoost(left);
}

void AdController::Update() {
    // The development keys stand before the _isAdActive test, so they answer with the ads switched
    // off too. One key counts per frame, O before P before B.
    if (Halvern::BuildSetting::IS_DEV()) {
        if (engine::Input::GetKeyDown(engine::KeyCode::O)) SpawnPopUp(PopUpType::Money);
        else if (engine::Input::GetKeyDown(engine::KeyCode::P)) SpawnPopUp(PopUpType::Boost);
        else if (engine::Input::GetKeyDown(engine::KeyCode::B))
            engine::Log::Info(std::string("Banner visible: ") + (AdsHelper::Banner::IsVisibled() ? "true" : "false"));
    }
    // Returning here freezes the timers at their current values; they go on from there when the
    // ads are turned back on.
    if (!_isAdActive) return;
    PopUpTimer();
    if (IsZoneTimerActive) {
        // The limit is tested before the frame's time is added, so the offer comes on the frame
        // after the sum has passed the interval. The flag is lowered first and raised again only
        // if no pad was switched, which makes a failed offer wait one full interval, 180 seconds
        // by default, before the next try.
        if (_zoneSpawnTimer > _zoneSpawnInterval) {
            _zoneSpawnTimer = 0.f;
            IsZoneTimerActive = false;
            // Nothing switched: no pad leaves an ad look to re-arm the timer, so it is re-armed here.
            if (!SpawnZoneAdReward()) IsZoneTimerActive = true;
        } else {
            _zoneSpawnTimer += engine::Time::deltaTime();
        }
    }
    // Two flags work together: IsInterTimerActive runs the wait, and CanShowInter permits the ad
    // once the wait is over. The expiring frame only lowers the timer flag; the ad is asked for on
    // the next Update.
    if (IsInterTimerActive) {
        if (_interSpawnTimer > _interSpawnInterval) {
            IsInterTimerActive = false;
            _interSpawnTimer = 0.f;
        } else {
            _interSpawnTimer += engine::Time::deltaTime();
        }
    } else if (CanShowInter) {
        ShowInterstitial();
    }
    // Asked every frame because a video can become ready, or be used up, while a panel is open.
    const bool ready = AdsHelper::RewardedVideo::IsAdReady();
    if (_moneyUnavailable) _moneyUnavailable->SetActive(!ready);
    if (_boostUnavailable) _boostUnavailable->SetActive(!ready);
}

// Advances the two floor pop-up timers. When the money pop-up fires, the method returns at once,
// so both never appear in the same frame and the boost timer loses that frame's time.
void AdController::PopUpTimer() {
    if (IsMoneyTimerActive) {
        if (_moneySpawnTimer > _moneySpawnInterval) {
            SpawnPopUp(PopUpType::Money);
            IsMoneyTimerActive = false;
            _moneySpawnTimer = 0.f;
            return;
        }
        _moneySpawnTimer += engine::Time::deltaTime();
    }
    // The boost timer stands still while a boost runs. Comparing floats exactly is sound here,
    // since _speedBoost is only ever set to SPEED_BOOST_MULT or 1.
    if (IsBoostTimerActive && _speedBoost != SPEED_BOOST_MULT) {
        if (_boostSpawnTimer > _boostSpawnInterval) {
            SpawnPopUp(PopUpType::Boost);
            IsBoostTimerActive = false;
            _boostSpawnTimer = 0.f;
        } else {
            _boostSpawnTimer += engine::Time::deltaTime();
        }
    }
}

// Takes a pop-up from the pool and activates it. For money it also starts MostExpensive, which
// settles the amount that the panel shows and GetPopUpReward later pays.
void AdController::SpawnPopUp(PopUpType type) {
    auto* pool = PoolManager::Instance();
    if (!pool) return;
    engine::Object* o = nullptr;
    if (type == PopUpType::Boost) {
        o = pool->GetObject("BoostPopUp");
    } else if (type == PopUpType::Money) {
        StartRoutine(MostExpensive(), "MostExpensive");
        o = pool->GetObject("MoneyPopUp");
    }
    if (auto* popup = o ? o->GetComponent<PopUpReward>() : nullptr) popup->Activate(true);
}

// Looks for the dearest pad each frame until it has an amount other than zero, then writes it to
// the panel: a cost of 500 becomes "+500". The amount is kept between runs, so one found earlier
// stands if this run finds no pad.
engine::Routine AdController::MostExpensive() {
    while (true) {
        auto* zm = ZoneManager::Instance();
        if (UnlockZone* zone = zm ? zm->GetMostExpensive() : nullptr) _mostExpensiveAmount = zone->CurrentCost();
        // With no pad on sale there is nothing to wait for.
        if (_mostExpensiveAmount != 0 || !zm || zm->UnlockZones().empty()) break;
        co_await engine::NextFrame();
    }
    if (auto* text = _moneyText.Get()) text->SetText("+" + std::to_string(_mostExpensiveAmount));
}

// Only a pad the player cannot pay for is switched. At a cost of 500, a player with 500 gets no
// offer and one with 499 does.
bool AdController::SpawnZoneAdReward() {
    auto* zm = ZoneManager::Instance();
    auto* pm = PlayerManager::Instance();
    if (!zm || !pm) return false;
    UnlockZone* zone = zm->GetMostExpensive();
    if (!zone || pm->TotalMoney() >= zone->CurrentCost()) return false;
    zone->AdSwitch();
    return true;
}

// Gives one zone offer two seconds after the call, outside the zone timer; the result is not
// looked at and the timer's flag is left alone.
engine::Routine AdController::FirstZoneReward() {
    co_await engine::Seconds(2.f);
    SpawnZoneAdReward();
}

void AdController::ShowPanel(const engine::Ref<engine::Object>& panel, bool on) {
    if (panel) panel->SetActive(on);
}

// Remembers the pop-up for GetPopUpReward and pauses it while its panel is open.
void AdController::OpenPopUp(PopUpReward* popup) {
    if (!popup) return;
    _currentPopUp.Reset(popup);
    popup->Pause();
    ShowPanel(popup->PopType == PopUpType::Money ? _moneyPopUp : _boostPopUp, true);
}

// Hides both panels, so it need not know which one was open. The pop-up is dismissed only if it is
// still active in the scene.
void AdController::ClosePopUp() {
    ShowPanel(_moneyPopUp, false);
    ShowPanel(_boostPopUp, false);
    if (auto* popup = _currentPopUp.Get(); popup && popup->object().activeInHierarchy()) popup->Activate(false);
}

void AdController::GetPopUpReward() {
    auto* popup = _currentPopUp.Get();
    // A panel left open over a pop-up that has gone pays nothing.
    if (!popup || !popup->IsLive()) {
        ShowPanel(_moneyPopUp, false);
        ShowPanel(_boostPopUp, false);
        return;
    }
    // Read before the video starts and copied into the callback, so the report names the place
    // where the ad was asked for even if PopUpArea changes meanwhile.
    const Placement placement = PopUpArea ? PopUpArea->Placement : Placement::Unknown;
    // The callback holds a Ref and not the raw pointer, because the pop-up can vanish during the
    // video. It is checked again afterwards, and one that is no longer live neither pays nor
    // reports.
    engine::Ref<PopUpReward> ref(popup);
    AdsHelper::RewardedVideo::Show(placement, engine::Delegate<void(bool)>::Owned(this, [this, ref, placement](bool ok) {
        auto* stats = StatController::Instance();
        PopUpReward* p = ref.Get();
        if (!p || !p->IsLive()) return;
        const bool boost = p->PopType == PopUpType::Boost;
        // After a refused video the pop-up and its panel stay, so the player can try again or
        // close the panel.
        if (!ok) {
            if (stats) stats->AdShownRVCustomEvent(boost ? "boost_floor" : "money_floor", "closed");
            return;
        }
        // The first argument tells the kinds of ad apart in this class's calls: 0 for
        // interstitials, 1 for rewarded videos, 2 for the banner.
        if (stats) stats->AdCustomEvent(1, static_cast<float>(placement));
        if (boost) {
            // StartBoost hides the boost panel itself, which is why only the money branch closes
            // its panel here.
            StartBoost(_speedBoostDuration);
            if (stats) stats->AdShownRVCustomEvent("boost_floor", "completed");
        } else {
            if (auto* pm = PlayerManager::Instance()) pm->IncreaseMoney(_mostExpensiveAmount);
            ShowPanel(_moneyPopUp, false);
            if (stats) {
                stats->AdShownRVCustomEvent("money_floor", "completed");
                stats->EarnCustomEvent(1, _mostExpensiveAmount, "ad_reward");
            }
        }
        p->Deactivate(true);
    }));
}

// Starts a boost or replaces the running one. The old countdown is stopped first, since two of
// them would both subtract from _speedBoostTimer. Time is not added up: 40 seconds left plus a new
// 180 gives 180.
void AdController::StartBoost(float duration) {
    _speedBoost = SPEED_BOOST_MULT;
    StopRoutine(std::string("SpeedBoostCountDown"));
    StartRoutine(SpeedBoostCountDown(duration), "SpeedBoostCountDown");
    if (auto* pm = PlayerManager::Instance()) pm->PlayerBoostSwitch(true);
    ShowPanel(_speedBoostTimerUI, true);
    ShowPanel(_boostPopUp, false);
}

engine::Routine AdController::SpeedBoostCountDown(float duration) {
    _speedBoostTimer = duration;
    while (_speedBoostTimer > 0.f) {
        _speedBoostTimer -= engine::Time::deltaTime();
        // Saved every frame, so a game that is closed without warning loses hardly any boost time.
        engine::Prefs::SetFloat(kSpeedBoostTimerLeft, _speedBoostTimer);
        // Rounding up keeps the display from reaching zero early: 179.2 seconds shows as 03:00 and
        // 0.4 as 00:01.
        const int n = static_cast<int>(std::ceil(_speedBoostTimer));
        char buf[16];
        std::snprintf(buf, sizeof buf, "%02d:%02d", (n / 60) % 60, n % 60);
        if (auto* t = _speedBoostTimerText.Get()) t->SetText(buf);
        if (auto* img = _speedBoostTimerImage.Get()) img->SetFillAmount(_speedBoostTimer / _speedBoostDuration);
        co_await engine::NextFrame();
    }
    // Zero in Prefs tells Start that there is nothing to resume. The multiplier goes back to 1
    // before the boost timer is armed, so PopUpTimer can count towards the next offer.
    engine::Prefs::SetFloat(kSpeedBoostTimerLeft, 0.f);
    _speedBoost = 1.f;
    if (auto* pm = PlayerManager::Instance()) pm->PlayerBoostSwitch(false);
    ShowPanel(_speedBoostTimerUI, false);
    if (auto* img = _speedBoostTimerImage.Get()) img->SetFillAmount(1.f);
    IsBoostTimerActive = true;
}

// Shows a video for a pad. The lambda copies both callbacks because it runs after this method has
// returned; either may be empty and is then skipped.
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

// Works like GetZoneReward, except that the caller chooses the event name that is reported.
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

void AdController::ShowInterstitial() {
    auto& log = _logPrinter.GetFuncPrinter("ShowInterstitial");
    // A user without ads leaves CanShowInter raised, so Update comes back here every frame;
    // _loggedNoAds keeps that to one log entry.
    if (AdsHelper::Interstitial::HasNoAds()) {
        if (!_loggedNoAds) {
            _loggedNoAds = true;
            log.Begin("");
            log.Stop("has no ads");
        }
        return;
    }
    log.Begin("");
    ShowPanel(_interCounter, true);
    StartRoutine(CountDownInterstitial(), "CountDownInterstitial");
    // Lowered so that the next Update does not start a second countdown; CountDownInterstitial
    // raises it again when it is done.
    CanShowInter = false;
    log.End("");
}

engine::Routine AdController::CountDownInterstitial() {
    auto& log = _logPrinter.GetFuncPrinter("CountDownInterstitial");
    log.Begin("interFillTime : " + engine::Format::Float(_interFillTime));
    while (_interFillTime > 0.f) {
        _interFillTime -= engine::Time::deltaTime();
        // The fill is the share still left, so 0.05 of the 0.1 seconds gives 0.5.
        if (auto* img = _interCounterFill.Get()) img->SetFillAmount(_interFillTime / INTER_COUNTDOWN);
        if (auto* t = _interCounterText.Get()) t->SetText(std::to_string(static_cast<int>(std::ceil(_interFillTime))));
        co_await engine::NextFrame();
    }
    log.Proc("finish interFillTime");
    ShowPanel(_interCounter, false);
    // Refilled for the next run, which would otherwise skip its countdown. The value has to match
    // INTER_COUNTDOWN, or the fill would not start at 1.
    _interFillTime = 0.1f;
    const bool ready = AdsHelper::Interstitial::IsAdReady();
    log.Proc(std::string("interstitial is ready: ") + (ready ? "True" : "False"));
    if (ready) {
        if (auto* stats = StatController::Instance()) stats->AdCustomEvent(0, static_cast<float>(InterPlacement));
        log.Call("AdsHelper.Show", "");
        // The flags are raised in the callback, so the next wait does not begin until the ad
        // helper has reported back.
        AdsHelper::Interstitial::Show(InterPlacement, engine::Delegate<void()>::Owned(this, [this] {
            _logPrinter.GetFuncPrinter("CountDownInterstitial").Callback("AdsHelper.Show", "");
            IsInterTimerActive = true;
            CanShowInter = true;
        }));
    } else {
        // With no ad ready, the flags go up at once and a full new interval passes before the next
        // attempt.
        IsInterTimerActive = true;
        CanShowInter = true;
    }
    log.End("");
}

// Checks each frame until the banner requested in Start has loaded, and only then shows and
// reports it.
engine::Routine AdController::ShowBanner() {
    while (!AdsHelper::Banner::IsLoaded()) co_await engine::NextFrame();
    AdsHelper::Banner::Show();
    if (auto* stats = StatController::Instance()) stats->AdCustomEvent(2, 1);
}

// Sets off every kind of offer at once, past the timers and the _isAdActive switch; the boost
// pop-up is left out while a boost runs.
void AdController::ImmediatelyShowAd() {
    ShowInterstitial();
    SpawnPopUp(PopUpType::Money);
    if (_speedBoost != SPEED_BOOST_MULT) SpawnPopUp(PopUpType::Boost);
    StartRoutine(FirstZoneReward());
    _firstAd = true;
}

// Restarting the wait from zero keeps a timed interstitial from following right after this one.
void AdController::CallInterstitial() {
    _interSpawnTimer = 0.f;
    ShowInterstitial();
}

// Ads start out inactive, so the first call turns them on. Turning them off hides the banner but
// does not end a running boost, whose countdown does not look at _isAdActive.
void AdController::ToggleAd() {
    if (_isAdActive) {
        AdsHelper::Interstitial::SetIsOnSkippedCheat(true);
        AdsHelper::RewardedVideo::SetIsOnSkippedCheat(true);
        AdsHelper::Banner::Hide();
        _isAdActive = false;
    } else {
        AdsHelper::Interstitial::SetIsOnSkippedCheat(false);
        AdsHelper::RewardedVideo::SetIsOnSkippedCheat(false);
        StartRoutine(ShowBanner());
        _isAdActive = true;
    }
}

void AdController::ActivateBanner() { StartRoutine(ShowBanner()); }

// Only raises the flags: the elapsed times are kept, and they advance only while _isAdActive is
// on.
void AdController::ActivatePopUp() {
    IsMoneyTimerActive = true;
    IsBoostTimerActive = true;
    IsZoneTimerActive = true;
}

// Both flags are needed. The timer alone would run out without showing anything, and CanShowInter
// alone would bring the ad on the next Update.
void AdController::ActivateInterstitial() {
    IsInterTimerActive = true;
    CanShowInter = true;
}

// Marks the place as free again for a later pop-up.
void AdController::ReturnAdPoint(AdPoint* adPoint) {
    if (adPoint) adPoint->IsOccupied = false;
}

// Draws size and sign separately for x and z, so with the default limits each offset lies between
// 0.1 and 0.5 on either side and stays clear of the centre. Sizes 0.3 and 0.2 with signs minus and
// plus give (-0.3, 0, 0.2); the height is not changed.
glm::vec3 AdController::SpawnPointVariation() {
    const float a = engine::Random::Range(_varMin, _varMax);
    const float b = engine::Random::Range(_varMin, _varMax);
    const float sa = engine::Random::Range(0, 100) < 50 ? 1.f : -1.f;
    const float sb = engine::Random::Range(0, 100) < 50 ? 1.f : -1.f;
    return {sa * a, 0.f, sb * b};
}

}  // namespace hospital
