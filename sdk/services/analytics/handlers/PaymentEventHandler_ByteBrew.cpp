/*
 * Reports each payment with one direct call to the A/B service, with no readiness check or price
 * filter.
 */
#include "sdk/services/analytics/handlers/PaymentEventHandler_ByteBrew.h"

#include "engine/services/ABTestService.h"

namespace Halvern::Core::AnalyticsV2::Handlers {

void PaymentEventHandler_ByteBrew::Send(const std::string&, const std::string&, int amount, const std::string& itemType,
                                        const std::string& itemId, const std::string&) {
    // Dividing as float keeps the fraction: 499 becomes about 4.99, where integer division would
    // give 4.
    engine::services::ABTestService::TrackGoogleInAppPurchaseEvent("Android", "USD", static_cast<float>(amount) / 100.f,
                                                                   itemId, itemType);
}

}  // namespace Halvern::Core::AnalyticsV2::Handlers
