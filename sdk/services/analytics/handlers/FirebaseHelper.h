#pragma once
// The three event shapes the backend's ad handlers share. Each drops its event while the backend
// is not ready (App::IsInitedFirebase); the sender's user properties follow the event's own.
#include <string>

#include "sdk/services/analytics/ErrorInfo.h"
#include "sdk/services/analytics/FirebaseTypes.h"
#include "sdk/services/analytics/RevenuePaidInfo.h"

namespace Halvern::Core::AnalyticsV2::Handlers {

class FirebaseHelper {
public:
    // "action", "placement", "is_first" (1 or 0).
    static void SendEvent(EFirebaseEvent eventName, EFirebaseAction action, const std::string& placement, bool isFirst);
    // "action", "placement", "fail_platform" (the error source's name), "fail_code" (decimal text).
    static void SendFailEvent(EFirebaseEvent eventName, EFirebaseAction action, const std::string& placement,
                              const ErrorInfo& errorInfo);
    // The backend's own ad-impression event, always in "USD".
    static void RevenuePaid(const RevenuePaidInfo& info);

    FirebaseHelper() = delete;
};

}  // namespace Halvern::Core::AnalyticsV2::Handlers
