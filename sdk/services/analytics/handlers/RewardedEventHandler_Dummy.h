/*
 * Sets up the shared log-only ad handler for rewarded videos by passing it a name, a label and a
 * show style.
 */
#pragma once
// The log-only RewardedVideo ad handler.
#include "sdk/services/analytics/handlers/AdsEventHandler_Dummy.h"

namespace Halvern::Core::AnalyticsV2::Handlers {

class RewardedEventHandler_Dummy : public AdsEventHandler_Dummy {
public:
    RewardedEventHandler_Dummy() : AdsEventHandler_Dummy({"RewardedEventHandler_Dummy", "RewardedVideo", ShowStyle::CountRewarded, true}) {}
};

}  // namespace Halvern::Core::AnalyticsV2::Handlers
