#pragma once
// What the backend's five ad handlers share: every operation writes its debug line, then sends
// through FirebaseHelper under the kind's event name, with the kind's first-show flag read at the
// moment of sending. Show clears the flag even when the backend was not ready. What Show and
// Complete send differs per kind (the Traits below).
#include <string>

#include "sdk/services/analytics/FirebaseTypes.h"
#include "sdk/services/analytics/IAdsEventHandler.h"

namespace Halvern::Core::AnalyticsV2::Handlers {

class AdsEventHandler_Firebase : public IAdsEventHandler {
public:
    struct Traits {
        const char* className;
        EFirebaseEvent eventName;
        const char* firstKey;  // preference int: 1 (or absent) until the kind's first Show
        EFirebaseAction showAction;
        EFirebaseAction completeAction;
        bool engineLog;        // the native-ad handler writes its lines to the engine log, always
        const char* invalidAdType;  // "ad_type" of the invalid-unit event; nullptr: the kind has none
    };

    explicit AdsEventHandler_Firebase(const Traits& traits) : _traits(traits) {}

    bool IsFirst() const;
    void SetIsFirst(bool value);

    void Load(const std::string& placement) override;
    void FailedToLoad(const std::string& placement, const ErrorInfo& errorInfo) override;
    void Loaded(const std::string& placement) override;
    void Prompt(const std::string& placement) override;
    void Start(const std::string& placement) override;
    void FailedToStart(const std::string& placement, const ErrorInfo& errorInfo) override;
    void Show(const std::string& placement) override;
    void FailedToShow(const std::string& placement, const ErrorInfo& errorInfo) override;
    void Complete(const std::string& placement) override;
    void FailedToComplete(const std::string& placement, const ErrorInfo& errorInfo) override;
    void Click(const std::string& adUnitId) override;
    void RevenuePaid(const std::string& adUnitId, const RevenuePaidInfo& info) override;

protected:
    // "ad_impression_invalid" with its eight parameters and no user properties; kinds with an invalidAdType only.
    void SendInvalidUnitIdEvent(const RevenuePaidInfo& info);

private:
    void Debug(const char* funcName, const std::string& line) const;
    void Common(const char* funcName, EFirebaseAction action, const std::string& placement);
    void Fail(const char* funcName, EFirebaseAction action, const std::string& placement, const ErrorInfo& e);

    Traits _traits;
};

}  // namespace Halvern::Core::AnalyticsV2::Handlers
