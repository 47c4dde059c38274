/*
 * Fixes the traits for banners: Show and the rewarded steps are off and Click is on, leaving
 * loaded, click and failure events.
 */
#pragma once
// The game-analytics banner handler.
#include "sdk/services/analytics/handlers/AdsEventHandler_GameAnalytics.h"

namespace Halvern::Core::AnalyticsV2::Handlers {

class BannerEventHandler_GameAnalytics : public AdsEventHandler_GameAnalytics {
public:
    BannerEventHandler_GameAnalytics()
        : AdsEventHandler_GameAnalytics({"BannerEventHandler_GameAnalytics", engine::services::GAAdType::Banner, false, false, true}) {}
};

}  // namespace Halvern::Core::AnalyticsV2::Handlers
