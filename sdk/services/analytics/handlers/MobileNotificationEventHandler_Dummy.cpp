/*
 * Joins action and placement into one debug-log message, with no readiness check in front, unlike
 * the handler that sends to the backend.
 */
#include "sdk/services/analytics/handlers/MobileNotificationEventHandler_Dummy.h"

#include "sdk/services/analytics/DebugLogger.h"

namespace Halvern::Core::AnalyticsV2::Handlers {

void MobileNotificationEventHandler_Dummy::Send(const std::string& action, const std::string& placement) {
    DebugLogger::Log("MobileNotificationEventHandler_Dummy", "Send", "Action: " + action + ",  Placement: " + placement);
}

}  // namespace Halvern::Core::AnalyticsV2::Handlers
