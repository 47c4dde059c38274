/*
 * Sets up the shared log-only ad handler for interstitials; the constructor supplies the names and
 * the CountInterstitial show style and overrides nothing.
 */
#pragma once
// The log-only Interstitial ad handler.
#include "sdk/services/analytics/handlers/AdsEventHandler_Dummy.h"

namespace Halvern::Core::AnalyticsV2::Handlers {

class InterstitialEventHandler_Dummy : public AdsEventHandler_Dummy {
public:
    InterstitialEventHandler_Dummy() : AdsEventHandler_Dummy({"InterstitialEventHandler_Dummy", "Interstitial", ShowStyle::CountInterstitial, false}) {}
};

}  // namespace Halvern::Core::AnalyticsV2::Handlers
