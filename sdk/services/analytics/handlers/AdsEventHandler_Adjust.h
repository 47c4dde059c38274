#pragma once
// What the attribution ad handlers share: every impression's revenue is tracked (source
// "applovin_max_sdk", in "USD"); interstitial and rewarded Shows count the user record's
// impression counters (saved at once) and track the milestone tokens configured for the new
// counts, first for all impressions, then for the kind. Banner Shows count nothing. Every other
// operation sends nothing.
#include <string>

#include "sdk/services/analytics/AnalyticsV2Types.h"
#include "sdk/services/analytics/IAdsEventHandler.h"

namespace Halvern::Core::AnalyticsV2::Handlers {

class AdsEventHandler_Adjust : public IAdsEventHandler {
public:
    enum class Counted { None, Interstitial, Rewarded };

    AdsEventHandler_Adjust(const char* className, Counted counted) : _className(className), _counted(counted) {}

    void Load(const std::string&) override {}
    void FailedToLoad(const std::string&, const ErrorInfo&) override {}
    void Loaded(const std::string&) override {}
    void Prompt(const std::string&) override {}
    void Start(const std::string& placement) override;
    void FailedToStart(const std::string&, const ErrorInfo&) override {}
    void Show(const std::string& placement) override;
    void FailedToShow(const std::string&, const ErrorInfo&) override {}
    void Complete(const std::string&) override {}
    void FailedToComplete(const std::string&, const ErrorInfo&) override {}
    void Click(const std::string&) override {}
    void RevenuePaid(const std::string& adUnitId, const RevenuePaidInfo& info) override;

    // Tracks the token of (valueStyle, Allways, value) when one is configured and not empty.
    void TrySendImpressionEvent(ESpecificValueStyle valueStyle, int value);

private:
    const char* _className;
    Counted _counted;
};

}  // namespace Halvern::Core::AnalyticsV2::Handlers
