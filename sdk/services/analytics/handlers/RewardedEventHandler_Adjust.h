/*
 * Selects the rewarded count of the shared attribution ad handler through its constructor; the
 * class adds no behaviour of its own.
 */
#pragma once
// The attribution rewarded video handler.
#include "sdk/services/analytics/handlers/AdsEventHandler_Adjust.h"

namespace Halvern::Core::AnalyticsV2::Handlers {

class RewardedEventHandler_Adjust : public AdsEventHandler_Adjust {
public:
    RewardedEventHandler_Adjust() : AdsEventHandler_Adjust("RewardedEventHandler_Adjust", Counted::Rewarded) {}
};

}  // namespace Halvern::Core::AnalyticsV2::Handlers
