#pragma once
// The backend's rewarded video handler: "ad_rewarded" events, first-show flag "av2_reh_if". Show sends "show", Complete "click".
#include "sdk/services/analytics/handlers/AdsEventHandler_Firebase.h"

namespace Halvern::Core::AnalyticsV2::Handlers {

class RewardedEventHandler_Firebase : public AdsEventHandler_Firebase {
public:
    RewardedEventHandler_Firebase()
        : AdsEventHandler_Firebase({"RewardedEventHandler_Firebase", EFirebaseEvent::ad_rewarded, "av2_reh_if", EFirebaseAction::show,
                                    EFirebaseAction::click, false, "reward_video"}) {}
    using AdsEventHandler_Firebase::SendInvalidUnitIdEvent;
};

}  // namespace Halvern::Core::AnalyticsV2::Handlers
