/*
 * Sets up the shared attribution ad handler for interstitials by passing a name and
 * Counted::Interstitial to its constructor, adding no methods.
 */
#pragma once
// The attribution interstitial handler.
#include "sdk/services/analytics/handlers/AdsEventHandler_Adjust.h"

namespace Halvern::Core::AnalyticsV2::Handlers {

class InterstitialEventHandler_Adjust : public AdsEventHandler_Adjust {
public:
    InterstitialEventHandler_Adjust() : AdsEventHandler_Adjust("InterstitialEventHandler_Adjust", Counted::Interstitial) {}
};

}  // namespace Halvern::Core::AnalyticsV2::Handlers
