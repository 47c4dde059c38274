#pragma once
// The A/B service's banner handler: custom events "ad_bn"; tracks no ad event.
#include "sdk/services/analytics/handlers/AdsEventHandler_ByteBrew.h"

namespace Halvern::Core::AnalyticsV2::Handlers {

class BannerEventHandler_ByteBrew : public AdsEventHandler_ByteBrew {
public:
    BannerEventHandler_ByteBrew()
        : AdsEventHandler_ByteBrew({"ad_bn", TrackOn::None, engine::services::ABTestService::AdType::Interstitial}) {}
};

}  // namespace Halvern::Core::AnalyticsV2::Handlers
