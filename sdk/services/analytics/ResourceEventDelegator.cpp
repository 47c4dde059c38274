/*
 * Reports in-game currency movements to the registered handlers. Source and Sink take the same
 * arguments and differ only in the handler method they call, so the direction of a movement lies
 * in the call itself.
 */
#include "sdk/services/analytics/ResourceEventDelegator.h"

#include "sdk/services/analytics/handlers/ResourceEventHandler_ByteBrew.h"
#include "sdk/services/analytics/handlers/ResourceEventHandler_Firebase.h"
#include "sdk/services/analytics/handlers/ResourceEventHandler_GameAnalytics.h"

namespace Halvern::Core::AnalyticsV2::Delegator {

using Handlers::IResourceEventHandler;

void ResourceEventDelegator::Source(const std::string& currency, int amount, const std::string& placement, const std::string& itemId) {
    ForEach([&](IResourceEventHandler& h) { h.Source(currency, amount, placement, itemId); });
}
// No sign is applied to the amount: Sink("gold", 50, ...) reaches the handlers as 50, not -50. A
// handler whose service expects signed amounts has to add the sign itself.
void ResourceEventDelegator::Sink(const std::string& currency, int amount, const std::string& placement, const std::string& itemId) {
    ForEach([&](IResourceEventHandler& h) { h.Sink(currency, amount, placement, itemId); });
}

void ResourceEventDelegator::TryAddGameAnalyticsHandler() { Add<Handlers::ResourceEventHandler_GameAnalytics>(); }
void ResourceEventDelegator::TryAddFirebaseHandler() { Add<Handlers::ResourceEventHandler_Firebase>(); }
void ResourceEventDelegator::TryAddByteBrew() { Add<Handlers::ResourceEventHandler_ByteBrew>(); }

}  // namespace Halvern::Core::AnalyticsV2::Delegator
