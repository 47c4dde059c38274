#pragma once
// The A/B service's rewarded video handler: custom events "ad_rv"; Complete tracks an ad event of type reward first.
#include "sdk/services/analytics/handlers/AdsEventHandler_ByteBrew.h"

namespace Halvern::Core::AnalyticsV2::Handlers {

class RewardedEventHandler_ByteBrew : public AdsEventHandler_ByteBrew {
public:
    RewardedEventHandler_ByteBrew()
        : AdsEventHandler_ByteBrew({"ad_rv", TrackOn::Complete, engine::services::ABTestService::AdType::Reward}) {}
};

}  // namespace Halvern::Core::AnalyticsV2::Handlers
