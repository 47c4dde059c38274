#pragma once
// The game's one door to ads: the banner, interstitials at a placement and rewarded videos at a
// placement. A placement's member name is the placement text handed on.
//
// No ad manager stands behind these helpers yet, so each request is recorded in the services call
// log as ("AdsHelper", "<Kind>.<operation>", arguments) and answered the way the helpers answer
// without an ad manager: nothing is ever ready, an interstitial request completes at once, a
// rewarded request fails at once (done(false)), banner requests only change the helper's state.
// Main loop only.
#include <string>

#include "engine/core/Delegate.h"
#include "sdk/services/ads/EBannerPosition.h"
#include "sdk/services/ads/EInterstitialPlacement.h"
#include "sdk/services/ads/ERewardedPlacement.h"

namespace Halvern::DudozaDed::Ads {

class AdsHelper {
public:
    static constexpr const char* kService = "AdsHelper";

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

        // The first call ever stores "ah_is_fw". With no ads or the skip switch on, `done` runs at
        // once without a request; otherwise the request is made and `done` runs once when it ends
        // (here: at once, as an ad manager that cannot serve answers).
        static void Show(EInterstitialPlacement placement, engine::Delegate<void()> done);
        // The user record's no-ads flag; nothing sets it.
        static bool HasNoAds();
        static bool IsAdReady();
        // Reads true only in development builds with "ah_is_sk" 1; writing stores 1 or 0 in any build.
        static bool IsOnSkippedCheat();
        static void SetIsOnSkippedCheat(bool on);
        static bool IsFirstWatching();
    };

    class RewardedVideo {
    public:
        static constexpr const char* KEY_IS_SKIPPED_CHEAT = "ah_rv_sk";

        // Unknown logs "placement is unknown." and goes on. The skip switch grants done(true) at once;
        // otherwise the request is recorded and, with no ad manager, done(false) runs at once.
        static void Show(ERewardedPlacement placement, engine::Delegate<void(bool)> done);
        static bool IsAdReady();
        static bool IsOnSkippedCheat();
        static void SetIsOnSkippedCheat(bool on);
    };

    AdsHelper() = delete;
};

}  // namespace Halvern::DudozaDed::Ads
