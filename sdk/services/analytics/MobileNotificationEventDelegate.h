/*
 * Gives callers one Send for notification events, whatever service is behind it. Reaching another
 * service takes an override of its TryAdd step and a handler that implements
 * IMobileNotificationEventHandler.
 */
#pragma once
// The notification events' delegator: MobileNotificationEventHandler_Firebase.
#include <string>

#include "sdk/services/analytics/EventDelegator.h"
#include "sdk/services/analytics/IMobileNotificationEventHandler.h"

namespace Halvern::Core::AnalyticsV2::Delegator {

class MobileNotificationEventDelegate : public EventDelegator<Handlers::IMobileNotificationEventHandler> {
public:
    void Send(const std::string& action, const std::string& placement);

protected:
    void TryAddFirebaseHandler() override;
};

}  // namespace Halvern::Core::AnalyticsV2::Delegator
