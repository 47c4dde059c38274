/*
 * Sets up the shared log handler for banners: ShowStyle::Plain leaves the impression counters
 * alone, and revenue lines use the "adUnitId" label.
 */
#pragma once
// The log-only Banner ad handler.
#include "sdk/services/analytics/handlers/AdsEventHandler_Dummy.h"

namespace Halvern::Core::AnalyticsV2::Handlers {

class BannerEventHanlder_Dummy : public AdsEventHandler_Dummy {
public:
    BannerEventHanlder_Dummy() : AdsEventHandler_Dummy({"BannerEventHanlder_Dummy", "Banner", ShowStyle::Plain, false}) {}
};

}  // namespace Halvern::Core::AnalyticsV2::Handlers
