/*
 * Chooses the concrete interstitial handlers: each TryAdd step names one handler type and passes
 * it to Add. The handler headers are included here and not in the delegator's own header, so code
 * that uses the delegator does not have to compile against them.
 */
#include "sdk/services/analytics/InterstitialEventDelegator.h"

#include "sdk/services/analytics/handlers/InterstitialEventHandler_Adjust.h"
#include "sdk/services/analytics/handlers/InterstitialEventHandler_ByteBrew.h"
#include "sdk/services/analytics/handlers/InterstitialEventHandler_Firebase.h"
#include "sdk/services/analytics/handlers/InterstitialEventHandler_GameAnalytics.h"

namespace Halvern::Core::AnalyticsV2::Delegator {

void InterstitialEventDelegator::TryAddGameAnalyticsHandler() { Add<Handlers::InterstitialEventHandler_GameAnalytics>(); }
void InterstitialEventDelegator::TryAddFirebaseHandler() { Add<Handlers::InterstitialEventHandler_Firebase>(); }
void InterstitialEventDelegator::TryAddAdjust() { Add<Handlers::InterstitialEventHandler_Adjust>(); }
void InterstitialEventDelegator::TryAddByteBrew() { Add<Handlers::InterstitialEventHandler_ByteBrew>(); }

}  // namespace Halvern::Core::AnalyticsV2::Delegator
