/*
 * Sets up the shared log-only ad handler for native ads, passing the class name for both text
 * settings and choosing the Counts show style.
 */
#pragma once
// The log-only NativeAdEventHandler_Dummy ad handler.
#include "sdk/services/analytics/handlers/AdsEventHandler_Dummy.h"

namespace Halvern::Core::AnalyticsV2::Handlers {

class NativeAdEventHandler_Dummy : public AdsEventHandler_Dummy {
public:
    NativeAdEventHandler_Dummy() : AdsEventHandler_Dummy({"NativeAdEventHandler_Dummy", "NativeAdEventHandler_Dummy", ShowStyle::Counts, true}) {}
};

}  // namespace Halvern::Core::AnalyticsV2::Handlers
