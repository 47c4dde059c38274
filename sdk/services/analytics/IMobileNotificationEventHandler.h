#pragma once
// One service's handler of notification events.
#include <string>

#include "sdk/services/analytics/IEventHandler.h"

namespace Halvern::Core::AnalyticsV2::Handlers {

class IMobileNotificationEventHandler : public IEventHandler {
public:
    virtual void Send(const std::string& action, const std::string& placement) = 0;
};

}  // namespace Halvern::Core::AnalyticsV2::Handlers
