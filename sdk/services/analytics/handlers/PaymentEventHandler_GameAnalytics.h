#pragma once
// Payments as game-analytics business events; the product name is not sent.
#include "sdk/services/analytics/IPaymentEventHandler.h"

namespace Halvern::Core::AnalyticsV2::Handlers {

class PaymentEventHandler_GameAnalytics : public IPaymentEventHandler {
public:
    void Send(const std::string& productName, const std::string& currency, int amount, const std::string& itemType,
              const std::string& itemId, const std::string& cartType) override;
};

}  // namespace Halvern::Core::AnalyticsV2::Handlers
