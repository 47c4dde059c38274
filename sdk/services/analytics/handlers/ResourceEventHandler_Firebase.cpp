/*
 * Maps earning and spending to two different backend events that share one parameter list. Both
 * public methods only choose the event and leave the readiness check, the parameters and the
 * logging to one private method.
 */
#include "sdk/services/analytics/handlers/ResourceEventHandler_Firebase.h"

#include <vector>

#include "engine/core/EnumName.h"
#include "engine/services/AnalyticsBackend.h"
#include "sdk/services/analytics/AnalyticsSender.h"
#include "sdk/services/app/App.h"

namespace Halvern::Core::AnalyticsV2::Handlers {

void ResourceEventHandler_Firebase::Source(const std::string& c, int a, const std::string& p, const std::string& i) {
    SendFirebaseEvent(EFirebaseEvent::earn_virtual_currency, c, a, p, i);
}
void ResourceEventHandler_Firebase::Sink(const std::string& c, int a, const std::string& p, const std::string& i) {
    SendFirebaseEvent(EFirebaseEvent::spend_virtual_currency, c, a, p, i);
}

void ResourceEventHandler_Firebase::SendFirebaseEvent(EFirebaseEvent eventName, const std::string& currency, int amount,
                                                      const std::string& placement, const std::string& itemId) {
    // Currency changes reported before the backend is ready are lost, not queued.
    if (!App::IsInitedFirebase()) return;
    using engine::services::AnalyticsBackend;
    std::vector<AnalyticsBackend::Parameter> p{{"virtual_currency_name", currency},
                                               {"value", std::int64_t{amount}},
                                               {"placement", placement},
                                               {"item_name", itemId}};
    // The list is passed by pointer so that it can be extended, which must happen before it is
    // logged.
    AnalyticsSender::TryAppendUserPropertiesToFBParam(&p);
    // The event name is taken from the enumerator itself, so renaming an enumerator would change
    // the event that is reported.
    AnalyticsBackend::LogEvent(engine::EnumName(eventName), p);
}

}  // namespace Halvern::Core::AnalyticsV2::Handlers
