/*
 * Passes a notification's action and placement unchanged to each registered handler. Firebase is
 * the only service this class registers a handler for, and its step names the concrete type.
 */
#include "sdk/services/analytics/MobileNotificationEventDelegate.h"

#include "sdk/services/analytics/handlers/MobileNotificationEventHandler_Firebase.h"

namespace Halvern::Core::AnalyticsV2::Delegator {

using Handlers::IMobileNotificationEventHandler;

void MobileNotificationEventDelegate::Send(const std::string& action, const std::string& placement) {
    ForEach([&](IMobileNotificationEventHandler& h) { h.Send(action, placement); });
}

void MobileNotificationEventDelegate::TryAddFirebaseHandler() { Add<Handlers::MobileNotificationEventHandler_Firebase>(); }

}  // namespace Halvern::Core::AnalyticsV2::Delegator
