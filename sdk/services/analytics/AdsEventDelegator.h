#pragma once
// The delegator of one ad kind. The forms with an error source and code build the ErrorInfo
// (an absent text is the empty text) and go through the ErrorInfo form of the same name.
#include <string>

#include "sdk/services/analytics/EventDelegator.h"
#include "sdk/services/analytics/IAdsEventHandler.h"

namespace Halvern::Core::AnalyticsV2::Delegator {

class AdsEventDelegator : public EventDelegator<Handlers::IAdsEventHandler> {
public:
    virtual void Prompt(const std::string& placement);
    virtual void Load(const std::string& placement);
    virtual void FailedToLoad(const std::string& placement, const ErrorInfo& errorInfo);
    virtual void FailedToLoad(const std::string& placement, EErrorFromType fromType, int errorCode,
                              const std::string& errorStr = {});
    virtual void Loaded(const std::string& placement);
    virtual void Start(const std::string& placement);
    virtual void FailedToStart(const std::string& placement, const ErrorInfo& errorInfo);
    virtual void FailedToStart(const std::string& placement, EErrorFromType fromType, int errorCode);
    virtual void Show(const std::string& placement);
    virtual void FailedToShow(const std::string& placement, const ErrorInfo& errorInfo);
    virtual void FailedToShow(const std::string& placement, EErrorFromType fromType, int errorCode,
                              const std::string& errorStr = {});
    virtual void Complete(const std::string& placement);
    virtual void FailedToComplete(const std::string& placement, const ErrorInfo& errorInfo);
    virtual void FailedToComplete(const std::string& placement, EErrorFromType fromType, int errorCode,
                                  const std::string& errorStr = {});
    virtual void Click(const std::string& adUnitId);
    virtual void RevenuePaid(const std::string& adUnitId, const RevenuePaidInfo& info);
};

}  // namespace Halvern::Core::AnalyticsV2::Delegator
