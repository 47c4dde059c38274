/*
 * Gives callers separate entry points for gains and spending, with the receiving services chosen
 * by the TryAdd overrides.
 */
#pragma once
// The in-game currency earned (Source) and spent (Sink)' delegator: ResourceEventHandler_GameAnalytics, ResourceEventHandler_Firebase, ResourceEventHandler_ByteBrew.
#include <string>

#include "sdk/services/analytics/EventDelegator.h"
#include "sdk/services/analytics/IResourceEventHandler.h"

namespace Halvern::Core::AnalyticsV2::Delegator {

class ResourceEventDelegator : public EventDelegator<Handlers::IResourceEventHandler> {
public:
    // The currency comes before the amount, and the placement before the item id; the last two are
    // both strings, so a swap goes unnoticed by the compiler.
    void Source(const std::string& currency, int amount, const std::string& placement, const std::string& itemId);
    void Sink(const std::string& currency, int amount, const std::string& placement, const std::string& itemId);

protected:
    void TryAddGameAnalyticsHandler() override;
    void TryAddFirebaseHandler() override;
    void TryAddByteBrew() override;
};

}  // namespace Halvern::Core::AnalyticsV2::Delegator
