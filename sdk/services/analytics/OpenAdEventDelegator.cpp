/*
 * Names the concrete handlers for app-open ads. The GameAnalytics and Adjust steps are not
 * overridden, so this class registers nothing for them.
 */
#include "sdk/services/analytics/OpenAdEventDelegator.h"

#include "sdk/services/analytics/handlers/OpenAdEventHandler_ByteBrew.h"
#include "sdk/services/analytics/handlers/OpenAdEventHandler_Firebase.h"

namespace Halvern::Core::AnalyticsV2::Delegator {

void OpenAdEventDelegator::TryAddFirebaseHandler() { Add<Handlers::OpenAdEventHandler_Firebase>(); }
void OpenAdEventDelegator::TryAddByteBrew() { Add<Handlers::OpenAdEventHandler_ByteBrew>(); }

}  // namespace Halvern::Core::AnalyticsV2::Delegator
