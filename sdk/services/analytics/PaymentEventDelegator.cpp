/*
 * Reports a payment to several services at once: Send repeats the same six arguments to each
 * registered handler, and the TryAdd steps decide which handler types those are.
 */
#include "sdk/services/analytics/PaymentEventDelegator.h"

#include "sdk/services/analytics/handlers/PaymentEventHandler_Adjust.h"
#include "sdk/services/analytics/handlers/PaymentEventHandler_ByteBrew.h"
#include "sdk/services/analytics/handlers/PaymentEventHandler_Firebase.h"
#include "sdk/services/analytics/handlers/PaymentEventHandler_GameAnalytics.h"

namespace Halvern::Core::AnalyticsV2::Delegator {

using Handlers::IPaymentEventHandler;

// The amount stays in minor units on its way through, so a price of 4.99 in a currency with
// hundredths is passed on as 499. A service that wants another unit needs the conversion in its
// handler.
void PaymentEventDelegator::Send(const std::string& productName, const std::string& currency, int amount, const std::string& itemType, const std::string& itemId, const std::string& cartType) {
    ForEach([&](IPaymentEventHandler& h) { h.Send(productName, currency, amount, itemType, itemId, cartType); });
}

void PaymentEventDelegator::TryAddGameAnalyticsHandler() { Add<Handlers::PaymentEventHandler_GameAnalytics>(); }
void PaymentEventDelegator::TryAddFirebaseHandler() { Add<Handlers::PaymentEventHandler_Firebase>(); }
void PaymentEventDelegator::TryAddAdjust() { Add<Handlers::PaymentEventHandler_Adjust>(); }
void PaymentEventDelegator::TryAddByteBrew() { Add<Handlers::PaymentEventHandler_ByteBrew>(); }

}  // namespace Halvern::Core::AnalyticsV2::Delegator
