/*
 * Sets up the shared game-analytics ad handler for rewarded videos; the ad type and the three
 * flags passed to the base are the whole difference.
 */
#pragma once
// The game-analytics rewarded video handler.
#include "sdk/services/analytics/handlers/AdsEventHandler_GameAnalytics.h"

namespace Halvern::Core::AnalyticsV2::Handlers {

class RewardedEventHandler_GameAnalytics : public AdsEventHandler_GameAnalytics {
public:
    RewardedEventHandler_GameAnalytics()
        : AdsEventHandler_GameAnalytics({"RewardedEventHandler_GameAnalytics", engine::services::GAAdType::RewardedVideo, true, true, false}) {}
};

}  // namespace Halvern::Core::AnalyticsV2::Handlers
