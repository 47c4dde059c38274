#pragma once
// The app-open ad events' delegator: OpenAdEventHandler_Firebase, OpenAdEventHandler_ByteBrew.
#include "sdk/services/analytics/AdsEventDelegator.h"

namespace Halvern::Core::AnalyticsV2::Delegator {

class OpenAdEventDelegator : public AdsEventDelegator {
protected:
    void TryAddFirebaseHandler() override;
    void TryAddByteBrew() override;
};

}  // namespace Halvern::Core::AnalyticsV2::Delegator
