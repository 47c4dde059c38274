#pragma once
// Payments as the A/B service's in-app purchase events: store "Android", currency "USD", the
// amount in major units (minor units / 100). The currency, product name and cart type given are
// not used.
#include "sdk/services/analytics/IPaymentEventHandler.h"

namespace Halvern::Core::AnalyticsV2::Handlers {

class PaymentEventHandler_ByteBrew : public IPaymentEventHandler {
public:
    void Send(const std::string& productName, const std::string& currency, int amount, const std::string& itemType,
              const std::string& itemId, const std::string& cartType) override;
};

}  // namespace Halvern::Core::AnalyticsV2::Handlers
