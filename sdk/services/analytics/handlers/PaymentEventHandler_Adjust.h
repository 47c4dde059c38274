#pragma once
// Payments to the attribution SDK as an event whose token is the product name, with the revenue
// amount x 0.01 in the given currency. Only prices ending in 33, 66 or 99 minor units are taken
// (no negative price is); any other is logged as an error and dropped.
#include "sdk/services/analytics/IPaymentEventHandler.h"

namespace Halvern::Core::AnalyticsV2::Handlers {

class PaymentEventHandler_Adjust : public IPaymentEventHandler {
public:
    void Send(const std::string& productName, const std::string& currency, int amount, const std::string& itemType,
              const std::string& itemId, const std::string& cartType) override;
};

}  // namespace Halvern::Core::AnalyticsV2::Handlers
