#pragma once
// The backend's banner handler: "ad_banner" events, first-show flag "av2_beh_if". Show sends "show", Complete "complete".
#include "sdk/services/analytics/handlers/AdsEventHandler_Firebase.h"

namespace Halvern::Core::AnalyticsV2::Handlers {

class BannerEventHandler_Firebase : public AdsEventHandler_Firebase {
public:
    BannerEventHandler_Firebase()
        : AdsEventHandler_Firebase({"BannerEventHandler_Firebase", EFirebaseEvent::ad_banner, "av2_beh_if", EFirebaseAction::show,
                                    EFirebaseAction::complete, false, nullptr}) {}
};

}  // namespace Halvern::Core::AnalyticsV2::Handlers
