#pragma once
// The backend's native ad handler: "ad_native" events, first-show flag "av2_naeh_if". Show sends "show", Complete "complete".
#include "sdk/services/analytics/handlers/AdsEventHandler_Firebase.h"

namespace Halvern::Core::AnalyticsV2::Handlers {

class NativeAdEventHandler_Firebase : public AdsEventHandler_Firebase {
public:
    NativeAdEventHandler_Firebase()
        : AdsEventHandler_Firebase({"NativeAdEventHandler_Firebase", EFirebaseEvent::ad_native, "av2_naeh_if", EFirebaseAction::show,
                                    EFirebaseAction::complete, true, nullptr}) {}
};

}  // namespace Halvern::Core::AnalyticsV2::Handlers
