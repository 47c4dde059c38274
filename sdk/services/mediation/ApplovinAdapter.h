#pragma once
// The ad manager's adapter over the ad mediation SDK: interstitials, rewarded videos, the banner
// and the medium rectangle. It asks the header-bidding partner for a bid before the first
// interstitial and the first rewarded load of a run and before each banner creation (where a slot
// is configured), loads again after failures (interstitials after 2, 4, ... 64 s; rewarded videos
// and the medium rectangle every 5 s, never within the frame of the failure), waits a bounded time
// for an ad asked for before it loaded, and reports every ad event to the analytics sender.
//
// When the SDK has started it is told the consent the consent procedure found (given, refused,
// not required; a procedure that did not end counts as refused), never "given" on its own.
// One interstitial or rewarded request at a time: a show while either is pending answers false at
// once and leaves the pending one alone. Every pending interstitial caller is answered exactly
// once: when the ad closes (true), or on a failure, time-out, cancel or hide (false).
// Its waits are routines on the app object and count scaled time. Main loop only.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "sdk/foundation/log/LogClassPrinter.h"
#include "sdk/services/admanager/IAdapter.h"

namespace engine::services {
struct AdEvent;
}

namespace Halvern::Ads::Adapter {

class ApplovinAdapter : public IAdapter {
public:
    static constexpr const char* KEY_SDK_TEST = "SDK_TEST";
    static constexpr float kRewardedRetrySeconds = 5.f;
    static constexpr float kMRecRetrySeconds = 5.f;

    ApplovinAdapter();
    ~ApplovinAdapter() override;

    static std::string InterstitialAdUnitId();
    static std::string RewardedAdUnitId();
    static std::string BannerAdUnitId();
    static std::string MRECAdUnitId();

    void OnApplicationPause(bool pauseStatus) override;
    void Init() override;
    void LoadBanner(BannerPosiiton position) override;
    void HideBanner() override;
    void ShowBanner() override;
    void LoadInterstitial() override;
    void ShowInterstitial(std::function<void(bool)> callback, std::string interstitialPlacement, bool waitUntilLoaded,
                          float timeOut) override;
    void HideInterstitial() override;
    void CancelInterstitial() override;
    bool IsInterstitialReady() override;
    bool IsRewardedVideoReady() override;
    void ShowRewardedVideo(std::function<void(AdManagerCode)> callback, std::string placement, bool waitUntilLoaded,
                           float timeOut) override;
    bool IsMRECReady() override;
    void ShowMREC() override;
    void HideMREC() override;

    int RetryAttempt() const { return _retryAttempt; }

private:
    using Notice = std::function<void(const engine::services::AdEvent&)>;
    Notice Guarded(void (ApplovinAdapter::*handler)(const engine::services::AdEvent&));
    void OnSdkStarted();
    void ShowInterstitialNow(std::function<void(bool)> callback, std::string placement, bool waitUntilLoaded,
                             float timeOut);
    void AnswerInterstitial(bool shown);
    void AnswerRewarded(AdManagerCode code);
    void LoadRewardedAd();
    void LoadRewardedFromSdk();
    void CreateBanner();
    void MakeBanner();

    void OnInterstitialLoaded(const engine::services::AdEvent& e);
    void OnInterstitialLoadFailed(const engine::services::AdEvent& e);
    void OnInterstitialDisplayFailed(const engine::services::AdEvent& e);
    void OnInterstitialHidden(const engine::services::AdEvent& e);
    void OnInterstitialClicked(const engine::services::AdEvent& e);
    void OnInterstitialRevenuePaid(const engine::services::AdEvent& e);
    void OnInterstitialDisplayed(const engine::services::AdEvent& e);
    void OnRewardedLoaded(const engine::services::AdEvent& e);
    void OnRewardedLoadFailed(const engine::services::AdEvent& e);
    void OnRewardedDisplayFailed(const engine::services::AdEvent& e);
    void OnRewardedHidden(const engine::services::AdEvent& e);
    void OnRewardedReward(const engine::services::AdEvent& e);
    void OnRewardedClicked(const engine::services::AdEvent& e);
    void OnRewardedRevenuePaid(const engine::services::AdEvent& e);
    void OnRewardedDisplayed(const engine::services::AdEvent& e);
    void OnBannerLoaded(const engine::services::AdEvent& e);
    void OnBannerLoadFailed(const engine::services::AdEvent& e);
    void OnBannerClicked(const engine::services::AdEvent& e);
    void OnBannerRevenuePaid(const engine::services::AdEvent& e);
    void OnMRecLoaded(const engine::services::AdEvent& e);
    void OnMRecLoadFailed(const engine::services::AdEvent& e);
    void OnMRecLogged(const engine::services::AdEvent& e);

    static engine::Routine After(std::shared_ptr<bool> alive, float seconds, std::function<void()> then);
    engine::Routine WaitForRewarded(std::shared_ptr<bool> alive, std::string placement, float timeOut);

    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    Util::LogClassPrinter _logPrinter{"Ads.Adapter.Applovin", "#afeeee"};

    bool _isInitialized = false;
    bool _initializedAmazon = false;

    std::string _interstitialPlacement;
    bool _interstitialShow = false;
    std::function<void(bool)> _interstitialCallback;
    engine::RoutineHandle _interstitialTimeOut;
    int _retryAttempt = 0;
    bool _loadedAmazonInterstitial = false;

    std::function<void(AdManagerCode)> _rewardedVideoCallback;
    bool _rewardedVideoShow = false;
    bool _isRewarded = false;
    std::string _rewardedPlacement;
    float _dealyedLoadTimeRewardedVideo = 0;
    bool _isLoadedAmazonRewardedVideo = false;
    engine::RoutineHandle _rewardedWait;

    bool _bannerProcLoading = false;
    bool _bannerLoaded = false;
    bool _bannerShow = false;
    bool _bannerReservedShow = false;
    BannerPosiiton _bannerPosition = BannerPosiiton::TOP;

    bool _isInitedMREC = false;
    bool _isLoadedMREC = false;
    bool _isShowingMREC = false;
};

}  // namespace Halvern::Ads::Adapter
