/*
 * Builds the colon-joined step name once and uses it for both the log line and the design event.
 */
#include "sdk/services/analytics/handlers/FunnelEventHandler_GameAnalytics.h"

#include "engine/core/Log.h"
#include "engine/services/GameAnalyticsService.h"

namespace Halvern::Core::AnalyticsV2::Handlers {

void FunnelEventHandler_GameAnalytics::SendFunnelEvent(EFunnelCategory category, EFunnelAction action,
                                                       const std::string& eventLog) {
    // The action comes last in the name, although it is the second argument.
    const std::string name = engine::EnumName(category) + ":" + eventLog + ":" + engine::EnumName(action);
    engine::Log::Info("[Halvern.AnalyticsV2.Funnel.GameAnalytics.SendFunnelEvent] " + name);
    engine::services::GameAnalyticsService::AddDesignEvent(name);
}

}  // namespace Halvern::Core::AnalyticsV2::Handlers
