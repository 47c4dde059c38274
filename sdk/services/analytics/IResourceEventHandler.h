#pragma once
// One service's handler of in-game currency earned (Source) and spent (Sink).
#include <string>

#include "sdk/services/analytics/IEventHandler.h"

namespace Halvern::Core::AnalyticsV2::Handlers {

class IResourceEventHandler : public IEventHandler {
public:
    virtual void Source(const std::string& currency, int amount, const std::string& placement, const std::string& itemId) = 0;
    virtual void Sink(const std::string& currency, int amount, const std::string& placement, const std::string& itemId) = 0;
};

}  // namespace Halvern::Core::AnalyticsV2::Handlers
