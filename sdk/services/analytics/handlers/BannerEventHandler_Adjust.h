/*
 * Sets up the shared attribution ad handler for banners with its own class name and Counted::None,
 * adding no behaviour.
 */
#pragma once
// The attribution banner handler.
#include "sdk/services/analytics/handlers/AdsEventHandler_Adjust.h"

namespace Halvern::Core::AnalyticsV2::Handlers {

class BannerEventHandler_Adjust : public AdsEventHandler_Adjust {
public:
    BannerEventHandler_Adjust() : AdsEventHandler_Adjust("BannerEventHandler_Adjust", Counted::None) {}
};

}  // namespace Halvern::Core::AnalyticsV2::Handlers
