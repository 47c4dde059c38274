#pragma once
// Native-ad events as game-analytics design events "NativeAd:<operation>:<placement or unit id>",
// each with an engine log line; the error of a failure is logged, never sent.
#include "sdk/services/analytics/IAdsEventHandler.h"

namespace Halvern::Core::AnalyticsV2::Handlers {

class NativeAdEventHandler_GameAnalytics : public IAdsEventHandler {
public:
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
};

}  // namespace Halvern::Core::AnalyticsV2::Handlers
