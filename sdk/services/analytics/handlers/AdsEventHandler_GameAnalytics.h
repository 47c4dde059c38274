#pragma once
// What the game-analytics banner, interstitial and rewarded handlers share: ad events with the
// kind's ad type, the SDK name "applovin" and the placement, sent at once (no readiness check).
// Loaded sends loaded; a load failure sends failed load, start and show failures failed show,
// each with the no-ad reason. The kinds differ in Show, Complete, Click and FailedToComplete
// (the Traits). The rewarded kind times its ad from Show to its close (Complete or
// FailedToComplete) with the SDK timer named by the placement, and sends that duration with the
// reward.
#include <string>

#include "engine/services/GameAnalyticsTypes.h"
#include "sdk/services/analytics/IAdsEventHandler.h"

namespace Halvern::Core::AnalyticsV2::Handlers {

class AdsEventHandler_GameAnalytics : public IAdsEventHandler {
public:
    struct Traits {
        const char* className;
        engine::services::GAAdType type;
        bool sendsShow;      // interstitial, rewarded
        bool rewarded;       // timer, reward received, failed complete
        bool sendsClick;     // banner, interstitial
    };

    explicit AdsEventHandler_GameAnalytics(const Traits& traits) : _traits(traits) {}

    void Load(const std::string&) override {}
    void FailedToLoad(const std::string& placement, const ErrorInfo& errorInfo) override;
    void Loaded(const std::string& placement) override;
    void Prompt(const std::string&) override {}
    void Start(const std::string&) override {}
    void FailedToStart(const std::string& placement, const ErrorInfo& errorInfo) override;
    void Show(const std::string& placement) override;
    void FailedToShow(const std::string& placement, const ErrorInfo& errorInfo) override;
    void Complete(const std::string& placement) override;
    void FailedToComplete(const std::string& placement, const ErrorInfo& errorInfo) override;
    void Click(const std::string& adUnitId) override;
    void RevenuePaid(const std::string& adUnitId, const RevenuePaidInfo& info) override;

private:
    void Failed(const char* funcName, engine::services::GAAdAction action, const std::string& placement, const ErrorInfo& e);

    Traits _traits;
};

}  // namespace Halvern::Core::AnalyticsV2::Handlers
