#pragma once
// Notification events as the backend's "notification", once it is ready.
#include "sdk/services/analytics/IMobileNotificationEventHandler.h"

namespace Halvern::Core::AnalyticsV2::Handlers {

class MobileNotificationEventHandler_Firebase : public IMobileNotificationEventHandler {
public:
    void Send(const std::string& action, const std::string& placement) override;
};

}  // namespace Halvern::Core::AnalyticsV2::Handlers
