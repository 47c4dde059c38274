#include "sdk/services/analytics/RewardedEventDelegator.h"

#include "sdk/services/analytics/handlers/RewardedEventHandler_Adjust.h"
#include "sdk/services/analytics/handlers/RewardedEventHandler_ByteBrew.h"
#include "sdk/services/analytics/handlers/RewardedEventHandler_Firebase.h"
#include "sdk/services/analytics/handlers/RewardedEventHandler_GameAnalytics.h"

namespace Halvern::Core::AnalyticsV2::Delegator {

// The game-analytics step adds nothing here: its handler follows the backend's, in the backend's step.
void RewardedEventDelegator::TryAddFirebaseHandler() {
    Add<Handlers::RewardedEventHandler_Firebase>();
    Add<Handlers::RewardedEventHandler_GameAnalytics>();
}
void RewardedEventDelegator::TryAddAdjust() { Add<Handlers::RewardedEventHandler_Adjust>(); }
void RewardedEventDelegator::TryAddByteBrew() { Add<Handlers::RewardedEventHandler_ByteBrew>(); }

}  // namespace Halvern::Core::AnalyticsV2::Delegator
