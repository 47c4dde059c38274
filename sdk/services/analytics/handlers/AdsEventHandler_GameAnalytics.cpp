/*
 * Maps ad operations to the game-analytics service's smaller set of ad actions, writing a debug
 * line for each one it handles. The traits act as gates at the top of a method: a kind that does
 * not support an operation returns before any log line, timer or event. For rewarded ads, Show
 * starts a timer under the placement and Complete or FailedToComplete stops it, so these calls
 * must use the same placement text. A rewarded kind also needs sendsShow, because Show returns
 * before the timer otherwise.
 */
#include "sdk/services/analytics/handlers/AdsEventHandler_GameAnalytics.h"

#include "engine/core/EnumName.h"
#include "engine/services/GameAnalyticsService.h"
#include "sdk/services/analytics/DebugLogger.h"
#include "sdk/services/analytics/handlers/GameAnalyticHelper.h"

namespace Halvern::Core::AnalyticsV2::Handlers {

namespace {
using engine::services::GAAdAction;
using engine::services::GameAnalyticsService;
constexpr const char* kSdk = "applovin";
}  // namespace

// All four failure operations end here. funcName keeps them apart in the debug log even where they
// share one action.
void AdsEventHandler_GameAnalytics::Failed(const char* funcName, GAAdAction action, const std::string& placement,
                                           const ErrorInfo& e) {
    DebugLogger::Log(_traits.className, funcName,
                     "placement: " + placement + ",  " + std::to_string(e.ErrorCode) + ":" +
                         engine::EnumName(e.ErrorFromType) + ":" + e.ErrorStr);
    GameAnalyticsService::AddAdEvent(action, _traits.type, kSdk, placement, GameAnalyticHelper::GetAdError(e));
}

void AdsEventHandler_GameAnalytics::FailedToLoad(const std::string& p, const ErrorInfo& e) {
    Failed("FailedToLoad", GAAdAction::FailedLoad, p, e);
}
// A failed start is sent with the same action as a failed show, so the two can be told apart only
// in the debug log.
void AdsEventHandler_GameAnalytics::FailedToStart(const std::string& p, const ErrorInfo& e) {
    Failed("FailedToStart", GAAdAction::FailedShow, p, e);
}
void AdsEventHandler_GameAnalytics::FailedToShow(const std::string& p, const ErrorInfo& e) {
    Failed("FailedToShow", GAAdAction::FailedShow, p, e);
}
void AdsEventHandler_GameAnalytics::FailedToComplete(const std::string& p, const ErrorInfo& e) {
    if (!_traits.rewarded) return;
    // The duration is dropped because no reward is sent; the call is made to end the timer that
    // Show started.
    GameAnalyticsService::StopTimer(p);
    Failed("FailedToComplete", GAAdAction::FailedShow, p, e);
}

void AdsEventHandler_GameAnalytics::Loaded(const std::string& p) {
    DebugLogger::Log(_traits.className, "Loaded", "placement: " + p);
    GameAnalyticsService::AddAdEvent(GAAdAction::Loaded, _traits.type, kSdk, p);
}

void AdsEventHandler_GameAnalytics::Show(const std::string& p) {
    if (!_traits.sendsShow) return;
    DebugLogger::Log(_traits.className, "Show", "placement: " + p);
    // The timer starts before the event is sent, so its time includes that call.
    if (_traits.rewarded) GameAnalyticsService::StartTimer(p);
    GameAnalyticsService::AddAdEvent(GAAdAction::Show, _traits.type, kSdk, p);
}

void AdsEventHandler_GameAnalytics::Complete(const std::string& p) {
    if (!_traits.rewarded) return;
    DebugLogger::Log(_traits.className, "Complete", "placement: " + p);
    const auto duration = GameAnalyticsService::StopTimer(p);
    // The std::nullopt fills the slot where Failed passes the ad error, so that the duration lands
    // in the argument after it.
    GameAnalyticsService::AddAdEvent(GAAdAction::RewardReceived, _traits.type, kSdk, p, std::nullopt, duration);
}

void AdsEventHandler_GameAnalytics::Click(const std::string& adUnitId) {
    if (!_traits.sendsClick) return;
    DebugLogger::Log(_traits.className, "Click", "adUnitId: " + adUnitId);
    // The ad unit id is sent in the placement argument, since Click receives no placement.
    GameAnalyticsService::AddAdEvent(GAAdAction::Clicked, _traits.type, kSdk, adUnitId);
}

// Writes the debug line only; no event is sent and the revenue details are unused.
void AdsEventHandler_GameAnalytics::RevenuePaid(const std::string& adUnitId, const RevenuePaidInfo&) {
    DebugLogger::Log(_traits.className, "RevenuePaid", "adUnitId: " + adUnitId);
}

}  // namespace Halvern::Core::AnalyticsV2::Handlers
