#pragma once
// The native ad events' delegator: NativeAdEventHandler_GameAnalytics, NativeAdEventHandler_Firebase.
#include "sdk/services/analytics/AdsEventDelegator.h"

namespace Halvern::Core::AnalyticsV2::Delegator {

class NativeAdEventDelegator : public AdsEventDelegator {
protected:
    void TryAddGameAnalyticsHandler() override;
    void TryAddFirebaseHandler() override;
};

}  // namespace Halvern::Core::AnalyticsV2::Delegator
