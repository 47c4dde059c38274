/*
 * Turns ad events into Adjust calls. Show raises the user's impression counters, saves them and
 * looks up a milestone token for each new count, while RevenuePaid forwards the revenue of any ad
 * kind. The Counted value given at construction decides which counters move, or that none do.
 */
#include "sdk/services/analytics/handlers/AdsEventHandler_Adjust.h"

#include "engine/core/EnumName.h"
#include "engine/core/Format.h"
#include "engine/services/AttributionService.h"
#include "sdk/services/analytics/AdjustEventSettings.h"
#include "sdk/services/analytics/DebugLogger.h"
#include "sdk/services/records/User.h"

namespace Halvern::Core::AnalyticsV2::Handlers {

void AdsEventHandler_Adjust::Start(const std::string& placement) {
    if (_counted == Counted::Interstitial) DebugLogger::Log(_className, "Start", "placement: " + placement);
}

void AdsEventHandler_Adjust::Show(const std::string& placement) {
    if (_counted == Counted::None) return;
    DebugLogger::Log(_className, "Show", "placement: " + placement);
    // The counters go up before the lookups, so milestones match the new totals: with 9
    // impressions, 4 of them interstitial, the next interstitial looks up 10 for all and 5 for its
    // kind.
    User::SetAdImpressionCount(User::AdImpressionCount() + 1);
    const bool interstitial = _counted == Counted::Interstitial;
    if (interstitial)
        User::SetIsImpressionCount(User::IsImpressionCount() + 1);
    else
        User::SetRvImpressionCount(User::RvImpressionCount() + 1);
    // Saving comes before tracking, so the new counts are stored before any event goes out.
    User::Save();
    TrySendImpressionEvent(ESpecificValueStyle::AdImpression_All, User::AdImpressionCount());
    if (interstitial)
        TrySendImpressionEvent(ESpecificValueStyle::AdImpression_Interstitial, User::IsImpressionCount());
    else
        TrySendImpressionEvent(ESpecificValueStyle::AdImpression_RewardedVideo, User::RvImpressionCount());
}

void AdsEventHandler_Adjust::TrySendImpressionEvent(ESpecificValueStyle valueStyle, int value) {
    std::string token;
    // Most counts need not be milestones: a failed lookup or an empty token ends the call without
    // an event.
    if (!AdjustEventSettings::TryGetSpecificEventToken(valueStyle, ESpecificActionStyle::Allways, value, token) ||
        token.empty())
        return;
    DebugLogger::Log(_className, "TrySendImpressionEvent",
                     "valueStyle: " + engine::EnumName(valueStyle) + ",  value: " + std::to_string(value));
    engine::services::AttributionService::TrackEvent(token);
}

void AdsEventHandler_Adjust::RevenuePaid(const std::string& adUnitId, const RevenuePaidInfo& info) {
    DebugLogger::Log(_className, "RevenuePaid",
                     "adUnitId: " + adUnitId + ",  revenue: " + engine::Format::Double(info.Revenue) +
                         ",  networkName: " + info.NetworkName + ",  adUnitId: " + info.AdUnitId +
                         ",  placement: " + info.Placement);
    // No conversion takes place, so info.Revenue must already be in US dollars. The ad unit sent
    // is the one in info; the adUnitId argument is only logged.
    engine::services::AttributionService::TrackAdRevenue(
        {"applovin_max_sdk", info.Revenue, "USD", info.NetworkName, info.AdUnitId, info.Placement});
}

}  // namespace Halvern::Core::AnalyticsV2::Handlers
