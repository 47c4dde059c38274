#pragma once
// The backend's interstitial handler: "ad_interstitial" events, first-show flag "av2_ieh_if". Show sends "complete", Complete "complete".
#include "sdk/services/analytics/handlers/AdsEventHandler_Firebase.h"

namespace Halvern::Core::AnalyticsV2::Handlers {

class InterstitialEventHandler_Firebase : public AdsEventHandler_Firebase {
public:
    InterstitialEventHandler_Firebase()
        : AdsEventHandler_Firebase({"InterstitialEventHandler_Firebase", EFirebaseEvent::ad_interstitial, "av2_ieh_if", EFirebaseAction::complete,
                                    EFirebaseAction::complete, false, "interstitial"}) {}
    using AdsEventHandler_Firebase::SendInvalidUnitIdEvent;
};

}  // namespace Halvern::Core::AnalyticsV2::Handlers
