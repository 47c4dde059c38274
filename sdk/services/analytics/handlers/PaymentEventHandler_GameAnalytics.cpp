/*
 * Writes a debug line and then forwards the payment as a business event, without filtering or
 * scaling it.
 */
#include "sdk/services/analytics/handlers/PaymentEventHandler_GameAnalytics.h"

#include "engine/services/GameAnalyticsService.h"
#include "sdk/services/analytics/DebugLogger.h"

namespace Halvern::Core::AnalyticsV2::Handlers {

void PaymentEventHandler_GameAnalytics::Send(const std::string& productName, const std::string& currency, int amount,
                                             const std::string& itemType, const std::string& itemId,
                                             const std::string& cartType) {
    // This line is the one place here where the product name shows up.
    DebugLogger::Log("PaymentEventHandler_GameAnalytics", "Send",
                     "productName: " + productName + ",  currency: " + currency + ",  amount: " + std::to_string(amount) +
                         ",  itemType: " + itemType + ",  itemId: " + itemId + ",  cartType: " + cartType);
    // The amount stays an integer, so 499 is passed as 499 and not divided by 100.
    engine::services::GameAnalyticsService::AddBusinessEvent(currency, amount, itemType, itemId, cartType);
}

}  // namespace Halvern::Core::AnalyticsV2::Handlers
