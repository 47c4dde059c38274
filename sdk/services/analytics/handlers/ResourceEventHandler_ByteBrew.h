/*
 * Declares a resource handler whose two public methods share one private sender, so that earned
 * and spent currency carry the same set of fields.
 */
#pragma once
// Currency earned and spent as A/B custom events "Source" and "Sink".
#include "sdk/services/analytics/IResourceEventHandler.h"

namespace Halvern::Core::AnalyticsV2::Handlers {

class ResourceEventHandler_ByteBrew : public IResourceEventHandler {
public:
    void Source(const std::string& currency, int amount, const std::string& placement, const std::string& itemId) override;
    void Sink(const std::string& currency, int amount, const std::string& placement, const std::string& itemId) override;

private:
    // The event name is the only argument the callers choose themselves; the other four are passed
    // through as received.
    void _Send(const std::string& eventName, const std::string& currency, int amount, const std::string& placement,
               const std::string& itemId);
};

}  // namespace Halvern::Core::AnalyticsV2::Handlers
