#pragma once
// Writes payments to the engine log (without the item id) and sends nothing; no delegator adds it.
#include "sdk/services/analytics/IPaymentEventHandler.h"

namespace Halvern::Core::AnalyticsV2::Handlers {

class PaymentEventHandler_Dummy : public IPaymentEventHandler {
public:
    void Send(const std::string& productName, const std::string& currency, int amount, const std::string& itemType,
              const std::string& itemId, const std::string& cartType) override;
};

}  // namespace Halvern::Core::AnalyticsV2::Handlers
