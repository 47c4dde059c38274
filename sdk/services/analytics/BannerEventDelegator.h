#pragma once
// The banner events' delegator: BannerEventHandler_GameAnalytics, BannerEventHandler_Firebase, BannerEventHandler_Adjust, BannerEventHandler_ByteBrew.
#include "sdk/services/analytics/AdsEventDelegator.h"

namespace Halvern::Core::AnalyticsV2::Delegator {

class BannerEventDelegator : public AdsEventDelegator {
protected:
    void TryAddGameAnalyticsHandler() override;
    void TryAddFirebaseHandler() override;
    void TryAddAdjust() override;
    void TryAddByteBrew() override;
};

}  // namespace Halvern::Core::AnalyticsV2::Delegator
