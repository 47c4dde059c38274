#pragma once
// Stand-in for the ad mediation SDK: interstitials, rewarded videos, banners and medium rectangles
// by ad unit id, with their notices, revenue notices, consent flags and the debugger. Every call
// but the readiness queries is appended to the call log under "AdMediation"; the SDK key never
// appears there. Notices come on the main loop, after their delays in unscaled seconds.
//
// Script (standIns.ads of content/project.json, or Configure in tests):
//   "initDelay"    seconds until the SDK reports it has started (default 0.5); without a key of 86
//                  URL-safe base64 characters it never starts (one error)
//   "fillRate"     share of loads that fill, 0..1 (default 1); loads fill in a fixed pattern
//                  (with 0.5 every second one), so runs repeat
//   "loadDelay"    seconds a load takes (default 1)
//   "adLength"     seconds an interstitial or rewarded video runs (default 5); its close button
//                  appears then, and a rewarded video that ran its length has earned the reward
//   "viewer"       what the viewer does: "watch" closes at the end, "skip" closes after
//                  "skipAfter" seconds (default 1) without waiting for the end, "stay" leaves it to
//                  a tap on "AdPlaceholder/Close"; default "stay" in the window, "watch" headless
//   "displayFails" true: every show fails to display
// A full-screen ad is a placeholder panel ("AdPlaceholder") over everything while it runs; a
// banner or medium rectangle that is shown and filled is drawn where it was created (StandInAdView).
#include <functional>
#include <string>
#include <string_view>

#include "engine/io/Json.h"
#include "engine/services/AdMediationTypes.h"

namespace engine::services {

struct AdInfo {
    std::string networkName;
    std::string adUnitId;
    std::string placement;
    std::string networkPlacement;
    double revenue = 0;
};

struct AdError {
    int code = 0;
    std::string message;
};

struct AdReward {
    std::string label;
    int amount = 0;
};

struct AdEvent {
    AdKind kind = AdKind::Interstitial;
    std::string adUnitId;
    AdInfo info;
    AdError error;
    AdReward reward;
};

class AdMediation {
public:
    static constexpr const char* kService = "AdMediation";
    static constexpr const char* kSettings = "ads";
    static constexpr int kNoFill = 204;
    static constexpr int kNotReady = -24;
    static constexpr int kDisplayFailed = -23;
    using Handler = std::function<void(const AdEvent&)>;

    // Replaces the project's section for this run (tests).
    static void Configure(Json script);

    static void SetSdkKey(std::string_view key);
    static void SetOnSdkInitialized(std::function<void()> handler);
    static void InitializeSdk();
    static bool IsInitialized();
    static void SetVerboseLogging(bool on);
    static void SetUserConsent(AdConsent consent);
    static AdConsent UserConsent();
    static void SetIsAgeRestrictedUser(bool on);
    static void SetDoNotSell(bool on);
    static void ShowMediationDebugger();

    static void Subscribe(AdKind kind, AdNotice notice, Handler handler);
    static void SetLocalExtraParameter(AdKind kind, std::string_view adUnitId, std::string_view key, std::string_view value);

    // Interstitials, rewarded videos and medium rectangles.
    static void Load(AdKind kind, std::string_view adUnitId);
    static bool IsReady(AdKind kind, std::string_view adUnitId);
    // Full-screen kinds.
    static void Show(AdKind kind, std::string_view adUnitId, std::string_view placement);
    static bool IsShowingAd();
    // The viewer closes the open ad (the close button; refused before the ad's length has run).
    static bool CloseAd();

    // Creating a banner or medium rectangle starts its first load.
    static void Create(AdKind kind, std::string_view adUnitId, AdPosition position);
    static void ShowView(AdKind kind, std::string_view adUnitId);
    static void HideView(AdKind kind, std::string_view adUnitId);
    static void DestroyView(AdKind kind, std::string_view adUnitId);
    static void SetBannerBackgroundColor(std::string_view adUnitId, std::string_view color);
    static bool IsViewShown(AdKind kind, std::string_view adUnitId);

    AdMediation() = delete;
};

}  // namespace engine::services
