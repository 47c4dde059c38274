/*
 * Logs a funnel step as category, event log and action joined with ':', which the newline puts on
 * a line below the tag.
 */
#include "sdk/services/analytics/handlers/FunnelEventHandler_Dummy.h"

#include "engine/core/Log.h"

namespace Halvern::Core::AnalyticsV2::Handlers {

void FunnelEventHandler_Dummy::SendFunnelEvent(EFunnelCategory category, EFunnelAction action, const std::string& eventLog) {
    engine::Log::Info("<color=ff8855>[Analytics]</color> SendFunnelEvent\n" + engine::EnumName(category) + ":" + eventLog +
                      ":" + engine::EnumName(action));
}

}  // namespace Halvern::Core::AnalyticsV2::Handlers
