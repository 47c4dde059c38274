#pragma once
// Stands between the game-facing ad helpers, the app object, the loading scene and the one
// mediation adapter: decides by remote rules whether an interstitial may show now, forwards
// banner, medium-rectangle, interstitial and rewarded calls, and hands every show result on in its
// next frame, after the update notice when the remote "ADS_NR" names a newer app (the same rule
// as the loading scene; an https store address in "USPATH_A" is opened on Update).
//
// Pacing ("IS_ON", "IS_START_LV", "IS_INTERVAL", "IS_N_SECSHOW"; a missing or unparsable value
// counts as 0, a part of "IS_N_SECSHOW" too): off when "IS_ON" is 0; no ad below stage
// "IS_START_LV"; at least max(5, "IS_INTERVAL") seconds since the last closed ad (not checked on
// the first conditional request of the installation, "hv_am_is_ifi"); at most count more shows
// within `seconds` after the show that opened a window ("IS_N_SECSHOW" = "seconds;count"). Times
// are wall-clock times.
//
// One request of each kind is pending at a time: a second one while the first waits is answered
// at once as busy (false, or FAIL) and the first keeps its callback. Not initialised or disabled:
// interstitials answer false, rewarded videos FAIL, at once. Main loop only.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "sdk/services/admanager/AdManagerTypes.h"
#include "sdk/services/admanager/IAdapter.h"
#include "sdk/services/ads/AdManagerCode.h"
#include "sdk/services/records/LocalDateTime.h"

namespace Halvern::Ads {

class AdManager : public engine::Behaviour {
    ENGINE_TYPE(AdManager, engine::Behaviour, "Halvern.Ads.AdManager")
public:
    using Code = AdManagerCode;
    static constexpr const char* KEY_IS_FIRST_INTERSTITIAL = "hv_am_is_ifi";
    // The store's details page; the query key "id" names the app.
    static constexpr const char* kStoreAddress = "https://play.google.com/store/apps/details";

    static void Reflect(engine::TypeBuilder<AdManager>&) {}

    static AdManager* singleton();
    static bool Enable();
    static bool EnablePauseAd();
    static void SetEnablePauseAd(bool on);
    static bool IsVisibleBanner();
    static int CurrentAdCounter();
    static Core::LocalDateTime PrevTime();
    // The adapter the next Init creates (tests and the stand-alone runs); the mediation adapter
    // when none is given.
    static void UseAdapter(std::function<std::unique_ptr<Adapter::IAdapter>()> make);

    static void Init(std::function<void()> done);
    static void ShowInterstitialByCondition(std::function<void()> callback, std::string placement);
    static void ShowInterstitial(std::function<void(bool)> callback, std::string placement, bool waitUntilLoaded,
                                 float timeOut = 5.f);
    static void ShowRewardedVideo(std::function<void(Code)> callback, std::string placement, bool waitUntilLoaded,
                                  float timeOut);
    static bool IsInterstitialReady();
    static bool IsRewardedAdReady();
    static bool IsMRECReady();
    static void LoadInterstitial();
    static void HideInterstitial();
    static void CancelInterstitial();
    static void ShowMREC();
    static void HideMREC();
    static void LoadBanner(BannerPosiiton position);
    static void ShowBanner();
    static void HideBanner();

    static bool CheckInterstitial(int stage);
    static bool IsFirstInterstitial();
    static void SetToNotFirstInterstitial();
    static bool IsIntervalOver();

    Adapter::IAdapter* adapter() { return _adapter.get(); }

    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool pauseStatus) override;

private:
    static void HandOn(std::function<void()> handOn, bool logRewarded, Code code);

    std::unique_ptr<Adapter::IAdapter> _adapter;
};

}  // namespace Halvern::Ads
