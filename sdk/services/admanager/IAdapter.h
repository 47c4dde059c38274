/*
 * Abstract interface that separates the ad manager from any ad SDK: load, hide and cancel calls
 * return nothing, readiness is asked for, and the outcome of a show comes back through its
 * callback.
 */
#pragma once
// What the ad manager drives: one mediation adapter (the SDK's, or a stand-alone one).
#include <functional>
#include <string>

#include "sdk/services/admanager/AdManagerTypes.h"
#include "sdk/services/ads/AdManagerCode.h"

namespace Halvern::Ads::Adapter {

class IAdapter {
public:
    // Needed because the manager owns its adapter through a pointer to this base and deletes it
    // that way.
    virtual ~IAdapter() = default;
    virtual void OnApplicationPause(bool pauseStatus) = 0;
    virtual void Init() = 0;
    virtual void LoadBanner(BannerPosiiton position) = 0;
    virtual void HideBanner() = 0;
    virtual void ShowBanner() = 0;
    virtual void LoadInterstitial() = 0;
    virtual void ShowInterstitial(std::function<void(bool)> callback, std::string interstitialPlacement,
                                  bool waitUntilLoaded, float timeOut) = 0;
    virtual void HideInterstitial() = 0;
    virtual void CancelInterstitial() = 0;
    virtual bool IsInterstitialReady() = 0;
    virtual bool IsRewardedVideoReady() = 0;
    // Answers with a code, not a bool, so that a video closed early (SUCCESS) can be told from a
    // watched one (REWARED).
    virtual void ShowRewardedVideo(std::function<void(AdManagerCode)> callback, std::string placement,
                                   bool waitUntilLoaded, float timeOut) = 0;
    virtual bool IsMRECReady() = 0;
    virtual void ShowMREC() = 0;
    virtual void HideMREC() = 0;
};

}  // namespace Halvern::Ads::Adapter
