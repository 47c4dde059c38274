#pragma once
// What the A/B service's ad handlers share: every operation sends one custom event named after
// the kind ("ad_bn", "ad_is", "ad_rv", "ad_op") whose "action" is the operation's name; one
// operation per kind also tracks an ad event first (the Traits). Numbers are shortest round-trip
// text with '.' decimals. No readiness check.
#include <map>
#include <optional>
#include <string>

#include "engine/services/ABTestService.h"
#include "sdk/services/analytics/IAdsEventHandler.h"

namespace Halvern::Core::AnalyticsV2::Handlers {

class AdsEventHandler_ByteBrew : public IAdsEventHandler {
public:
    enum class TrackOn { None, Show, Complete };
    struct Traits {
        const char* eventName;
        TrackOn trackOn;
        engine::services::ABTestService::AdType trackType;
    };

    explicit AdsEventHandler_ByteBrew(const Traits& traits) : _traits(traits) {}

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
    void Plain(const char* action, const std::string& placement);
    void Failed(const char* action, const std::string& placement, const ErrorInfo& e);

    Traits _traits;
};

}  // namespace Halvern::Core::AnalyticsV2::Handlers
