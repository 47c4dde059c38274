/*
 * Filters payments by the last two digits of the price and passes the accepted ones to the
 * attribution SDK, with a debug line just before the call.
 */
#include "sdk/services/analytics/handlers/PaymentEventHandler_Adjust.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/services/AttributionService.h"
#include "sdk/services/analytics/DebugLogger.h"

namespace Halvern::Core::AnalyticsV2::Handlers {

void PaymentEventHandler_Adjust::Send(const std::string& productName, const std::string& currency, int amount,
                                      const std::string& itemType, const std::string& itemId, const std::string& cartType) {
    const float revenue = static_cast<float>(amount) * 0.01f;
    // The remainder takes the sign of the amount, so 499 gives 99 and passes, 500 gives 0 and is
    // dropped, and -499 gives -99, which matches none of the three endings.
    const int cents = amount % 100;  // keeps the sign of amount
    if (cents != 33 && cents != 66 && cents != 99) {
        engine::Log::Error("[PaymentEventHandler_Adjust] found invalid price. " + engine::Format::Float(revenue) +
                           ",  itemType: " + itemType + ",  itemId: " + itemId);
        return;
    }
    DebugLogger::Log("PaymentEventHandler_Adjust", "Send",
                     "productName: " + productName + ",  currency: " + currency + ",  amount: " + std::to_string(amount) +
                         ",  itemType: " + itemType + ",  itemId: " + itemId + ",  cartType: " + cartType);
    // The product name goes in as the event token, so it has to be a token the SDK knows.
    engine::services::AttributionService::TrackEvent(productName, static_cast<double>(revenue), currency);
}

}  // namespace Halvern::Core::AnalyticsV2::Handlers
