/*
 * Builds one info line per payment from its arguments. The amount is printed as the integer given,
 * so 499 shows as 499 and not 4.99, and an empty text leaves its label with nothing after it.
 */
#include "sdk/services/analytics/handlers/PaymentEventHandler_Dummy.h"

#include "engine/core/Log.h"

namespace Halvern::Core::AnalyticsV2::Handlers {

void PaymentEventHandler_Dummy::Send(const std::string& productName, const std::string& currency, int amount,
                                     const std::string& itemType, const std::string&, const std::string& cartType) {
    engine::Log::Info("<color=#88ff55>[AnalyticsV2.Payment.Send]</color> productName: " + productName +
                      ",  currency: " + currency + ",  amount: " + std::to_string(amount) + ",  itemType: " + itemType +
                      ",  cartType: " + cartType);
}

}  // namespace Halvern::Core::AnalyticsV2::Handlers
