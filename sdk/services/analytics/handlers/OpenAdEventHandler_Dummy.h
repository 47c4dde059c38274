/*
 * Sets up the shared log-only ad handler for app-open ads through constructor arguments alone; the
 * behaviour itself comes from the base class.
 */
#pragma once
// The log-only OpenAd ad handler.
#include "sdk/services/analytics/handlers/AdsEventHandler_Dummy.h"

namespace Halvern::Core::AnalyticsV2::Handlers {

class OpenAdEventHandler_Dummy : public AdsEventHandler_Dummy {
public:
    OpenAdEventHandler_Dummy() : AdsEventHandler_Dummy({"OpenAdEventHandler_Dummy", "OpenAd", ShowStyle::Counts, false}) {}
};

}  // namespace Halvern::Core::AnalyticsV2::Handlers
