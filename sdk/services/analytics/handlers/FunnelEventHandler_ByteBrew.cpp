/*
 * Joins category, event log and action into one name, logs it, then sends that same string to the
 * A/B service, so the log line shows the exact event name.
 */
#include "sdk/services/analytics/handlers/FunnelEventHandler_ByteBrew.h"

#include "engine/core/Log.h"
#include "engine/services/ABTestService.h"

namespace Halvern::Core::AnalyticsV2::Handlers {

void FunnelEventHandler_ByteBrew::SendFunnelEvent(EFunnelCategory category, EFunnelAction action, const std::string& eventLog) {
    const std::string name = engine::EnumName(category) + ":" + eventLog + ":" + engine::EnumName(action);
    engine::Log::Info("[Halvern.AnalyticsV2.Funnel.ByteBrew.SendFunnelEvent] " + name);
    engine::services::ABTestService::NewCustomEvent(name);
}

}  // namespace Halvern::Core::AnalyticsV2::Handlers
