#pragma once
// The backend's app-open ad handler: "ad_openad" events, first-show flag "av2_oaeh_if". Show sends "complete", Complete "complete".
#include "sdk/services/analytics/handlers/AdsEventHandler_Firebase.h"

namespace Halvern::Core::AnalyticsV2::Handlers {

class OpenAdEventHandler_Firebase : public AdsEventHandler_Firebase {
public:
    OpenAdEventHandler_Firebase()
        : AdsEventHandler_Firebase({"OpenAdEventHandler_Firebase", EFirebaseEvent::ad_openad, "av2_oaeh_if", EFirebaseAction::complete,
                                    EFirebaseAction::complete, false, nullptr}) {}
};

}  // namespace Halvern::Core::AnalyticsV2::Handlers
