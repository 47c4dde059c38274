#pragma once
// The A/B service's app-open ad handler: custom events "ad_op"; Show tracks an ad event of type interstitial first.
#include "sdk/services/analytics/handlers/AdsEventHandler_ByteBrew.h"

namespace Halvern::Core::AnalyticsV2::Handlers {

class OpenAdEventHandler_ByteBrew : public AdsEventHandler_ByteBrew {
public:
    OpenAdEventHandler_ByteBrew()
        : AdsEventHandler_ByteBrew({"ad_op", TrackOn::Show, engine::services::ABTestService::AdType::Interstitial}) {}
};

}  // namespace Halvern::Core::AnalyticsV2::Handlers
