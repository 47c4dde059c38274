/*
 * Names the concrete handlers for native ads. The Adjust and ByteBrew steps are not overridden, so
 * this class registers nothing for those services.
 */
#include "sdk/services/analytics/NativeAdEventDelegator.h"

#include "sdk/services/analytics/handlers/NativeAdEventHandler_Firebase.h"
#include "sdk/services/analytics/handlers/NativeAdEventHandler_GameAnalytics.h"

namespace Halvern::Core::AnalyticsV2::Delegator {

void NativeAdEventDelegator::TryAddGameAnalyticsHandler() { Add<Handlers::NativeAdEventHandler_GameAnalytics>(); }
void NativeAdEventDelegator::TryAddFirebaseHandler() { Add<Handlers::NativeAdEventHandler_Firebase>(); }

}  // namespace Halvern::Core::AnalyticsV2::Delegator
