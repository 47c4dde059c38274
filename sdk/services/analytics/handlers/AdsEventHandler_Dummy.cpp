/*
 * Writes ad operations to the engine log through Line, which builds the coloured tag from the kind
 * and the operation. Fail adds the error's source and code to the same line format. Show is the
 * only operation with state: depending on the show style it raises counters in the shared User
 * record and saves them, logs the line, then has LogMilestone look up a token for each raised
 * counter. The counters must be raised before the log line and the lookups, since both read them
 * back from User.
 */
#include "sdk/services/analytics/handlers/AdsEventHandler_Dummy.h"

#include "engine/core/EnumName.h"
#include "engine/core/Log.h"
#include "sdk/services/analytics/AdjustEventSettings.h"
#include "sdk/services/analytics/DebugLogger.h"
#include "sdk/services/records/User.h"

namespace Halvern::Core::AnalyticsV2::Handlers {

void AdsEventHandler_Dummy::Line(const char* operation, const std::string& text) const {
    engine::Log::Info(std::string("<color=#88ff55>[AnalyticsV2.") + _traits.kind + "." + operation + "]</color> " + text);
}

// The error's text is left out of the line; only its source and code are written.
void AdsEventHandler_Dummy::Fail(const char* operation, const std::string& placement, const ErrorInfo& e) const {
    Line(operation, "placement: " + placement + ",  errorFrom: " + engine::EnumName(e.ErrorFromType) +
                        ",  errorCode: " + std::to_string(e.ErrorCode));
}

// The style arrives as an int and is cast back to the enum here, so callers must pass a valid
// ESpecificValueStyle value. When no token is found for this style and value, nothing is logged.
void AdsEventHandler_Dummy::LogMilestone(int valueStyle, int value) const {
    const auto style = static_cast<ESpecificValueStyle>(valueStyle);
    std::string token;
    if (!AdjustEventSettings::TryGetSpecificEventToken(style, ESpecificActionStyle::Allways, value, token)) return;
    DebugLogger::Log(_traits.className, "TrySendImpressionEvent",
                     "valueStyle: " + engine::EnumName(style) + ",  value: " + std::to_string(value) + ",  token: " + token);
}

void AdsEventHandler_Dummy::Load(const std::string& p) { Line("Load", "placement: " + p); }
void AdsEventHandler_Dummy::Loaded(const std::string& p) { Line("Loaded", "placement: " + p); }
void AdsEventHandler_Dummy::Prompt(const std::string& p) { Line("Prompt", "placement: " + p); }
void AdsEventHandler_Dummy::Start(const std::string& p) { Line("Start", "placement: " + p); }
void AdsEventHandler_Dummy::Complete(const std::string& p) { Line("Complete", "placement: " + p); }
void AdsEventHandler_Dummy::FailedToLoad(const std::string& p, const ErrorInfo& e) { Fail("FailedToLoad", p, e); }
void AdsEventHandler_Dummy::FailedToStart(const std::string& p, const ErrorInfo& e) { Fail("FailedToStart", p, e); }
void AdsEventHandler_Dummy::FailedToShow(const std::string& p, const ErrorInfo& e) { Fail("FailedToShow", p, e); }
void AdsEventHandler_Dummy::FailedToComplete(const std::string& p, const ErrorInfo& e) { Fail("FailedToComplete", p, e); }
void AdsEventHandler_Dummy::Click(const std::string& id) { Line("Click", "adUnitId: " + id); }
// The revenue details are ignored. Only the label before the id varies by kind; the id itself is
// the same argument either way.
void AdsEventHandler_Dummy::RevenuePaid(const std::string& id, const RevenuePaidInfo&) {
    Line("RevenuePaid", (_traits.revenueAsPlacement ? "placement: " : "adUnitId: ") + id);
}

// For an interstitial with counts of 9 in total and 4 of its kind, the record becomes 10 and 5,
// and the milestones are then looked up for 10 and 5.
void AdsEventHandler_Dummy::Show(const std::string& p) {
    const bool interstitial = _traits.show == ShowStyle::CountInterstitial;
    const bool counted = interstitial || _traits.show == ShowStyle::CountRewarded;
    if (counted) {
        // The total rises for both counted kinds, and exactly one of the two per-kind counters
        // rises with it. One Save after both changes stores them together.
        User::SetAdImpressionCount(User::AdImpressionCount() + 1);
        if (interstitial)
            User::SetIsImpressionCount(User::IsImpressionCount() + 1);
        else
            User::SetRvImpressionCount(User::RvImpressionCount() + 1);
        User::Save();
    }
    // Plain kinds stop here, without counters in their line.
    if (_traits.show == ShowStyle::Plain) {
        Line("Show", "placement: " + p);
        return;
    }
    Line("Show", "placement: " + p + ",  adImpCnt: " + std::to_string(User::AdImpressionCount()) +
                     ",  rvImpCnt: " + std::to_string(User::RvImpressionCount()));
    // ShowStyle::Counts reaches this point having printed the current counters without changing
    // them, so it must not report a milestone again.
    if (!counted) return;
    LogMilestone(static_cast<int>(ESpecificValueStyle::AdImpression_All), User::AdImpressionCount());
    if (interstitial)
        LogMilestone(static_cast<int>(ESpecificValueStyle::AdImpression_Interstitial), User::IsImpressionCount());
    else
        LogMilestone(static_cast<int>(ESpecificValueStyle::AdImpression_RewardedVideo), User::RvImpressionCount());
}

}  // namespace Halvern::Core::AnalyticsV2::Handlers
