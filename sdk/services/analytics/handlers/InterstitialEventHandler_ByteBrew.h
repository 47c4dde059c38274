#pragma once
// The A/B service's interstitial handler: custom events "ad_is"; Show tracks an ad event of type interstitial first.
#include "sdk/services/analytics/handlers/AdsEventHandler_ByteBrew.h"

namespace Halvern::Core::AnalyticsV2::Handlers {

class InterstitialEventHandler_ByteBrew : public AdsEventHandler_ByteBrew {
public:
    InterstitialEventHandler_ByteBrew()
        : AdsEventHandler_ByteBrew({"ad_is", TrackOn::Show, engine::services::ABTestService::AdType::Interstitial}) {}
};

}  // namespace Halvern::Core::AnalyticsV2::Handlers
