#pragma once
// Writes currency earned and spent to the engine log and sends nothing; no delegator adds it.
#include "sdk/services/analytics/IResourceEventHandler.h"

namespace Halvern::Core::AnalyticsV2::Handlers {

class ResourceEventHandler_Dummy : public IResourceEventHandler {
public:
    void Source(const std::string& currency, int amount, const std::string& placement, const std::string& itemId) override;
    void Sink(const std::string& currency, int amount, const std::string& placement, const std::string& itemId) override;
};

}  // namespace Halvern::Core::AnalyticsV2::Handlers
