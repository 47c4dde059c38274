/*
 * Sends a notification event to the backend with its action and placement, followed by the
 * sender's user properties.
 */
#include "sdk/services/analytics/handlers/MobileNotificationEventHandler_Firebase.h"

#include <vector>

#include "engine/services/AnalyticsBackend.h"
#include "sdk/services/analytics/AnalyticsSender.h"
#include "sdk/services/analytics/DebugLogger.h"
#include "sdk/services/app/App.h"

namespace Halvern::Core::AnalyticsV2::Handlers {

void MobileNotificationEventHandler_Firebase::Send(const std::string& action, const std::string& placement) {
    // Tested before the log call, so a dropped event leaves no debug line.
    if (!App::IsInitedFirebase()) return;
    DebugLogger::Log("MobileNotificationEventHandler_Firebase", "Send", "action: " + action + ",  placement: " + placement);
    using engine::services::AnalyticsBackend;
    std::vector<AnalyticsBackend::Parameter> p{{"action", action}, {"placement", placement}};
    // Has to run before LogEvent, since it extends p in place.
    AnalyticsSender::TryAppendUserPropertiesToFBParam(&p);
    AnalyticsBackend::LogEvent("notification", p);
}

}  // namespace Halvern::Core::AnalyticsV2::Handlers
