#pragma once
// The kinds, notices and consent states of the ad mediation stand-in.
namespace engine::services {

enum class AdKind { Interstitial = 0, Rewarded = 1, Banner = 2, MRec = 3 };
enum class AdNotice { Loaded, LoadFailed, Displayed, DisplayFailed, Hidden, Clicked, RevenuePaid, ReceivedReward, Expanded, Collapsed };
// What the app tells the SDK of the user's consent.
enum class AdConsent { Unknown, Given, Refused, NotRequired };
enum class AdPosition { TopCenter, BottomCenter };

}  // namespace engine::services
