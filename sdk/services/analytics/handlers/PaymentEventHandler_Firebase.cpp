/*
 * Packs a payment into a parameter list, lets the sender extend it and logs it as one backend
 * event.
 */
#include "sdk/services/analytics/handlers/PaymentEventHandler_Firebase.h"

#include <vector>

#include "engine/services/AnalyticsBackend.h"
#include "sdk/services/analytics/AnalyticsSender.h"
#include "sdk/services/app/App.h"

namespace Halvern::Core::AnalyticsV2::Handlers {

void PaymentEventHandler_Firebase::Send(const std::string&, const std::string& currency, int amount,
                                        const std::string& itemType, const std::string& itemId, const std::string& cartType) {
    // A payment that arrives before the backend is ready is dropped here; it is not kept for
    // later.
    if (!App::IsInitedFirebase()) return;
    using engine::services::AnalyticsBackend;
    std::vector<AnalyticsBackend::Parameter> p{{"action", std::string("in_app_purchase")},
                                               {"currency", currency},
                                               {"amount", std::int64_t{amount}},
                                               {"item_type", itemType},
                                               {"item_id", itemId},
                                               {"cart_type", cartType}};
    // This has to come before LogEvent, since whatever it adds to the list must be there when the
    // event is logged.
    AnalyticsSender::TryAppendUserPropertiesToFBParam(&p);
    AnalyticsBackend::LogEvent("in_app_purchase", p);
}

}  // namespace Halvern::Core::AnalyticsV2::Handlers
