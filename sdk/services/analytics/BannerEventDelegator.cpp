/*
 * Supplies the banner handlers for the add steps that the delegator's initialisation runs. Each
 * override appends one default-constructed handler, which the delegator then owns. Keeping the
 * bodies here means that users of the header do not pull in the concrete handler headers.
 */
#include "sdk/services/analytics/BannerEventDelegator.h"

#include "sdk/services/analytics/handlers/BannerEventHandler_Adjust.h"
#include "sdk/services/analytics/handlers/BannerEventHandler_ByteBrew.h"
#include "sdk/services/analytics/handlers/BannerEventHandler_Firebase.h"
#include "sdk/services/analytics/handlers/BannerEventHandler_GameAnalytics.h"

namespace Halvern::Core::AnalyticsV2::Delegator {

// A step does not check for a handler already in the list, so running it twice would deliver each
// banner event twice to that service.
void BannerEventDelegator::TryAddGameAnalyticsHandler() { Add<Handlers::BannerEventHandler_GameAnalytics>(); }
void BannerEventDelegator::TryAddFirebaseHandler() { Add<Handlers::BannerEventHandler_Firebase>(); }
void BannerEventDelegator::TryAddAdjust() { Add<Handlers::BannerEventHandler_Adjust>(); }
void BannerEventDelegator::TryAddByteBrew() { Add<Handlers::BannerEventHandler_ByteBrew>(); }

}  // namespace Halvern::Core::AnalyticsV2::Delegator
