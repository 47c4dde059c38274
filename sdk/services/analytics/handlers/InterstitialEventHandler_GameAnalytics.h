/*
 * Sets up the shared game-analytics ad handler for the interstitial ad type.
 */
#pragma once
// The game-analytics interstitial handler.
#include "sdk/services/analytics/handlers/AdsEventHandler_GameAnalytics.h"

namespace Halvern::Core::AnalyticsV2::Handlers {

class InterstitialEventHandler_GameAnalytics : public AdsEventHandler_GameAnalytics {
public:
    // The settings are positional, so the three flags must keep the order the base expects.
    InterstitialEventHandler_GameAnalytics()
        : AdsEventHandler_GameAnalytics({"InterstitialEventHandler_GameAnalytics", engine::services::GAAdType::Interstitial, true, false, true}) {}
};

}  // namespace Halvern::Core::AnalyticsV2::Handlers
