/*
 * Takes a funnel step as category, action and log text, and leaves delivery to the handlers
 * registered by its TryAdd overrides. A service without an override gets no funnel handler from
 * this class.
 */
#pragma once
// The funnel steps' delegator: FunnelEventHandler_GameAnalytics, FunnelEventHandler_ByteBrew.
#include <string>

#include "sdk/services/analytics/EventDelegator.h"
#include "sdk/services/analytics/IFunnelEventHandler.h"

namespace Halvern::Core::AnalyticsV2::Delegator {

class FunnelEventDelegator : public EventDelegator<Handlers::IFunnelEventHandler> {
public:
    void SendFunnelEvent(Handlers::EFunnelCategory category, Handlers::EFunnelAction action, const std::string& eventLog);

protected:
    void TryAddGameAnalyticsHandler() override;
    void TryAddByteBrew() override;
};

}  // namespace Halvern::Core::AnalyticsV2::Delegator
