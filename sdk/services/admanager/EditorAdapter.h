#pragma once
// The stand-alone adapter that needs no ad SDK: everything is ready, and every show answers with
// success one second (scaled time) later; a rewarded one moves the user record's last-ad time.
// Overlapping shows each answer. Not used by the shipped start-up; kept for runs without SDKs.
#include "sdk/services/admanager/IAdapter.h"

namespace Halvern::Ads::Adapter {

class EditorAdapter : public IAdapter {
public:
    void OnApplicationPause(bool) override {}
    void Init() override {}
    void LoadBanner(BannerPosiiton) override {}
    void HideBanner() override {}
    void ShowBanner() override {}
    void LoadInterstitial() override {}
    void ShowInterstitial(std::function<void(bool)> callback, std::string interstitialPlacement, bool waitUntilLoaded,
                          float timeOut) override;
    void HideInterstitial() override {}
    void CancelInterstitial() override {}
    bool IsInterstitialReady() override { return true; }
    bool IsRewardedVideoReady() override { return true; }
    void ShowRewardedVideo(std::function<void(AdManagerCode)> callback, std::string placement, bool waitUntilLoaded,
                           float timeOut) override;
    bool IsMRECReady() override { return false; }
    void ShowMREC() override {}
    void HideMREC() override {}
};

}  // namespace Halvern::Ads::Adapter
