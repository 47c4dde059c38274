#pragma once
// Currency earned and spent as game-analytics resource events; the placement is the item type.
#include "sdk/services/analytics/IResourceEventHandler.h"

namespace Halvern::Core::AnalyticsV2::Handlers {

class ResourceEventHandler_GameAnalytics : public IResourceEventHandler {
public:
    void Source(const std::string& currency, int amount, const std::string& placement, const std::string& itemId) override;
    void Sink(const std::string& currency, int amount, const std::string& placement, const std::string& itemId) override;
};

}  // namespace Halvern::Core::AnalyticsV2::Handlers
