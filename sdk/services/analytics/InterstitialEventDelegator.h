/*
 * Declares no ad calls of its own: reporting comes from AdsEventDelegator, and this class only
 * decides which services' interstitial handlers are registered, one TryAdd override for each.
 */
#pragma once
// The interstitial events' delegator: InterstitialEventHandler_GameAnalytics, InterstitialEventHandler_Firebase, InterstitialEventHandler_Adjust, InterstitialEventHandler_ByteBrew.
#include "sdk/services/analytics/AdsEventDelegator.h"

namespace Halvern::Core::AnalyticsV2::Delegator {

class InterstitialEventDelegator : public AdsEventDelegator {
protected:
    void TryAddGameAnalyticsHandler() override;
    void TryAddFirebaseHandler() override;
    void TryAddAdjust() override;
    void TryAddByteBrew() override;
};

}  // namespace Halvern::Core::AnalyticsV2::Delegator
