/*
 * Offers one Send for payments and hides which services receive them; the TryAdd overrides supply
 * the handlers.
 */
#pragma once
// The payments' delegator: PaymentEventHandler_GameAnalytics, PaymentEventHandler_Firebase, PaymentEventHandler_Adjust, PaymentEventHandler_ByteBrew.
#include <string>

#include "sdk/services/analytics/EventDelegator.h"
#include "sdk/services/analytics/IPaymentEventHandler.h"

namespace Halvern::Core::AnalyticsV2::Delegator {

class PaymentEventDelegator : public EventDelegator<Handlers::IPaymentEventHandler> {
public:
    // Five of the six arguments are strings, so a swapped pair still compiles; keep the order the
    // same as in IPaymentEventHandler::Send.
    void Send(const std::string& productName, const std::string& currency, int amount, const std::string& itemType, const std::string& itemId, const std::string& cartType);

protected:
    void TryAddGameAnalyticsHandler() override;
    void TryAddFirebaseHandler() override;
    void TryAddAdjust() override;
    void TryAddByteBrew() override;
};

}  // namespace Halvern::Core::AnalyticsV2::Delegator
