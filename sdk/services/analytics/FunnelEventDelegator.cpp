/*
 * Hands each funnel event to the GameAnalytics handler and then the ByteBrew handler.
 */
#include "sdk/services/analytics/FunnelEventDelegator.h"

#include "sdk/services/analytics/handlers/FunnelEventHandler_ByteBrew.h"
#include "sdk/services/analytics/handlers/FunnelEventHandler_GameAnalytics.h"

namespace Halvern::Core::AnalyticsV2::Delegator {

using Handlers::IFunnelEventHandler;

// Category and action travel as enumeration values, not text, so each handler does its own
// conversion to names.
void FunnelEventDelegator::SendFunnelEvent(Handlers::EFunnelCategory category, Handlers::EFunnelAction action, const std::string& eventLog) {
    ForEach([&](IFunnelEventHandler& h) { h.SendFunnelEvent(category, action, eventLog); });
}

void FunnelEventDelegator::TryAddGameAnalyticsHandler() { Add<Handlers::FunnelEventHandler_GameAnalytics>(); }
void FunnelEventDelegator::TryAddByteBrew() { Add<Handlers::FunnelEventHandler_ByteBrew>(); }

}  // namespace Halvern::Core::AnalyticsV2::Delegator
