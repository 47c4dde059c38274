#pragma once
// What the log-only ad handlers share: each operation writes one engine log line
// "<color=#88ff55>[AnalyticsV2.<kind>.<operation>]</color> ..." and sends nothing. The
// interstitial and rewarded ones count impressions in the user record as the attribution handlers
// do (so beside those handlers every impression would count twice) and log the milestone tokens
// they would send. No delegator adds them.
#include <string>

#include "sdk/services/analytics/IAdsEventHandler.h"

namespace Halvern::Core::AnalyticsV2::Handlers {

class AdsEventHandler_Dummy : public IAdsEventHandler {
public:
    enum class ShowStyle { Plain, CountInterstitial, CountRewarded, Counts };
    struct Traits {
        const char* className;
        const char* kind;             // the tag's middle part
        ShowStyle show;
        bool revenueAsPlacement;      // "placement: " before the unit id of RevenuePaid
    };

    explicit AdsEventHandler_Dummy(const Traits& traits) : _traits(traits) {}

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

private:
    void Line(const char* operation, const std::string& text) const;
    void Fail(const char* operation, const std::string& placement, const ErrorInfo& e) const;
    void LogMilestone(int valueStyle, int value) const;

    Traits _traits;
};

}  // namespace Halvern::Core::AnalyticsV2::Handlers
