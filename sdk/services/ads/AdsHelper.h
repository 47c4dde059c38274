#pragma once
// The game's one door to ads: the banner, interstitials at a placement and rewarded videos at a
// placement. A placement's member name is the placement text handed on. The helpers add the
// game's rules (first-interstitial priming, no ads, the development skip switches, a 30 s
// time-out per interstitial request, results as a yes or no) and leave pacing, loading and showing
// to the ad manager, which answers also when it cannot serve.
//
// One interstitial request is pending at a time: another made meanwhile is answered at once
// (busy) and the first keeps its completion and its own time-out, which ends when it is answered.
// A rewarded video closed before its end reports no failure to show; done(false) all the same.
// Main loop only.
#include <string>

#include "engine/core/Delegate.h"
#include "sdk/services/ads/EBannerPosition.h"
#include "sdk/services/ads/EInterstitialPlacement.h"
#include "sdk/services/ads/ERewardedPlacement.h"

namespace Halvern::DudozaDed::Ads {

class AdsHelper {
public:
    class Banner {
    public:
        // The first call only: marks the banner loaded and keeps the position; later calls do nothing.
        static void Load(EBannerPosition position);
        // Before any Load: logs an error and does nothing.
        static void Show();
        // Only after a Show.
        static void Hide();
        static bool IsLoaded();
        static void SetIsLoaded(bool on);
        static bool IsVisibled();
        static void SetIsVisibled(bool on);
        static EBannerPosition BannerPositionEnum();
        static void SetBannerPositionEnum(EBannerPosition position);
    };

    class Interstitial {
    public:
        static constexpr const char* KEY_FIRST_WATCHING = "ah_is_fw";
        static constexpr const char* KEY_IS_SKIPPED_CHEAT = "ah_is_sk";

        static constexpr float kTimeOutSeconds = 30.f;

        // The first call ever stores "ah_is_fw" and primes the interval rule. With no ads or the
        // skip switch on, `done` runs at once without a request; otherwise the assets nothing
        // holds are unloaded first (Resources::UnloadUnusedAssets) and `done` runs once when the
        // request ends, is refused or times out.
        static void Show(EInterstitialPlacement placement, engine::Delegate<void()> done);
        // As Show when a roll of 1..99 does not exceed the percentage in the remote row `probKey`.
        static void ShowWithProb(EInterstitialPlacement placement, const std::string& probKey,
                                 engine::Delegate<void()> done);
        // The user record's no-ads flag.
        static bool HasNoAds();
        static void SetHasNoAds(bool on);
        static bool Paused();
        static void SetPaused(bool on);
        static void SetIsFirstWatching(bool on);
        // A request is waiting for its completion.
        static bool IsPending();
        static bool IsAdReady();
        // Reads true only in development builds with "ah_is_sk" 1; writing stores 1 or 0 in any build.
        static bool IsOnSkippedCheat();
        static void SetIsOnSkippedCheat(bool on);
        static bool IsFirstWatching();
    };

    class RewardedVideo {
    public:
        static constexpr const char* KEY_IS_SKIPPED_CHEAT = "ah_rv_sk";

        // Unknown logs "placement is unknown." and goes on. The skip switch grants done(true) at
        // once; otherwise done(true) when the video was watched to the end, else done(false).
        static void Show(ERewardedPlacement placement, engine::Delegate<void(bool)> done);
        // As Show, with extInfo appended to the placement (no separator) when it is not empty.
        static void ShowWithExt(ERewardedPlacement placement, const std::string& extInfo,
                                engine::Delegate<void(bool)> done);
        static bool IsAdReady();
        static bool IsOnSkippedCheat();
        static void SetIsOnSkippedCheat(bool on);
    };

    AdsHelper() = delete;
};

}  // namespace Halvern::DudozaDed::Ads
