/*
 * Defines the calls that report an ad's life to one service, from the load request through showing
 * to completion, click and revenue. Load, start, show and complete each have a failure call that
 * carries an ErrorInfo. The calls are pure virtual, so a handler must define even those it
 * ignores.
 */
#pragma once
// One service's handler of one ad kind's events.
#include <string>

#include "sdk/services/analytics/ErrorInfo.h"
#include "sdk/services/analytics/IEventHandler.h"
#include "sdk/services/analytics/RevenuePaidInfo.h"

namespace Halvern::Core::AnalyticsV2::Handlers {

class IAdsEventHandler : public IEventHandler {
public:
    virtual void Load(const std::string& placement) = 0;
    virtual void FailedToLoad(const std::string& placement, const ErrorInfo& errorInfo) = 0;
    virtual void Loaded(const std::string& placement) = 0;
    virtual void Prompt(const std::string& placement) = 0;
    virtual void Start(const std::string& placement) = 0;
    virtual void FailedToStart(const std::string& placement, const ErrorInfo& errorInfo) = 0;
    virtual void Show(const std::string& placement) = 0;
    virtual void FailedToShow(const std::string& placement, const ErrorInfo& errorInfo) = 0;
    virtual void Complete(const std::string& placement) = 0;
    virtual void FailedToComplete(const std::string& placement, const ErrorInfo& errorInfo) = 0;
    // Keyed by ad unit id, unlike the placement calls above; both are plain strings, so a mix-up
    // still compiles.
    virtual void Click(const std::string& adUnitId) = 0;
    virtual void RevenuePaid(const std::string& adUnitId, const RevenuePaidInfo& info) = 0;
};

}  // namespace Halvern::Core::AnalyticsV2::Handlers
