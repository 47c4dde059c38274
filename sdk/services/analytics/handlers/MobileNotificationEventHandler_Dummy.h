#pragma once
// Writes notification events to the debug log and sends nothing; no delegator adds it.
#include "sdk/services/analytics/IMobileNotificationEventHandler.h"

namespace Halvern::Core::AnalyticsV2::Handlers {

class MobileNotificationEventHandler_Dummy : public IMobileNotificationEventHandler {
public:
    void Send(const std::string& action, const std::string& placement) override;
};

}  // namespace Halvern::Core::AnalyticsV2::Handlers
