/*
 * Sends both directions of currency flow through one helper, which differs between them only in
 * the event name.
 */
#include "sdk/services/analytics/handlers/ResourceEventHandler_ByteBrew.h"

#include "engine/services/ABTestService.h"

namespace Halvern::Core::AnalyticsV2::Handlers {

void ResourceEventHandler_ByteBrew::Source(const std::string& c, int a, const std::string& p, const std::string& i) {
    _Send("Source", c, a, p, i);
}
void ResourceEventHandler_ByteBrew::Sink(const std::string& c, int a, const std::string& p, const std::string& i) {
    _Send("Sink", c, a, p, i);
}
void ResourceEventHandler_ByteBrew::_Send(const std::string& eventName, const std::string& currency, int amount,
                                          const std::string& placement, const std::string& itemId) {
    // Values are sent as text. The amount is passed with its sign unchanged, so spending 50 gives
    // "50" under "Sink", and the event name alone marks it as spending.
    engine::services::ABTestService::NewCustomEvent(
        eventName, {{"currency", currency}, {"amount", std::to_string(amount)}, {"placement", placement}, {"itemId", itemId}});
}

}  // namespace Halvern::Core::AnalyticsV2::Handlers
