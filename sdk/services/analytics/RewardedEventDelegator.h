#pragma once
// The rewarded video events' delegator: RewardedEventHandler_Firebase, RewardedEventHandler_GameAnalytics,
// RewardedEventHandler_Adjust, RewardedEventHandler_ByteBrew. The one ad kind whose backend handler
// comes before its game-analytics handler.
#include "sdk/services/analytics/AdsEventDelegator.h"

namespace Halvern::Core::AnalyticsV2::Delegator {

class RewardedEventDelegator : public AdsEventDelegator {
protected:
    void TryAddFirebaseHandler() override;
    void TryAddAdjust() override;
    void TryAddByteBrew() override;
};

}  // namespace Halvern::Core::AnalyticsV2::Delegator
