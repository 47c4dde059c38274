/*
 * Reports each native-ad step twice, as an engine log line and as a design event, and keeps no
 * state. Plain steps go through Send and failures through Fail. The operation text a method passes
 * ends up in both the log tag and the event id, so changing it renames the reported event.
 */
#include "sdk/services/analytics/handlers/NativeAdEventHandler_GameAnalytics.h"

#include "engine/core/EnumName.h"
#include "engine/core/Log.h"
#include "engine/services/GameAnalyticsService.h"

namespace Halvern::Core::AnalyticsV2::Handlers {

namespace {
// label shapes the log line only. Load with "menu" logs "placement: menu" and sends
// "NativeAd:Load:menu".
void Send(const char* op, const char* label, const std::string& arg) {
    engine::Log::Info(std::string("[AnalyticsV2.NativeAdEventHandler_GameAnalytics.") + op + "] " + label + arg);
    engine::services::GameAnalyticsService::AddDesignEvent(std::string("NativeAd:") + op + ":" + arg);
}
// The id has the same form as in Send, so only op tells a failure from a success, and failures
// with different codes at one placement share one id.
void Fail(const char* op, const std::string& placement, const ErrorInfo& e) {
    engine::Log::Info(std::string("[AnalyticsV2.NativeAdEventHandler_GameAnalytics.") + op + "] placement: " + placement +
                      ",  errorFrom: " + engine::EnumName(e.ErrorFromType) + ",  errorCode: " + std::to_string(e.ErrorCode));
    engine::services::GameAnalyticsService::AddDesignEvent(std::string("NativeAd:") + op + ":" + placement);
}
constexpr const char* kPlacement = "placement: ";
}  // namespace

void NativeAdEventHandler_GameAnalytics::Load(const std::string& p) { Send("Load", kPlacement, p); }
void NativeAdEventHandler_GameAnalytics::FailedToLoad(const std::string& p, const ErrorInfo& e) { Fail("FailedToLoad", p, e); }
void NativeAdEventHandler_GameAnalytics::Loaded(const std::string& p) { Send("Loaded", kPlacement, p); }
void NativeAdEventHandler_GameAnalytics::Prompt(const std::string& p) { Send("Prompt", kPlacement, p); }
void NativeAdEventHandler_GameAnalytics::Start(const std::string& p) { Send("Start", kPlacement, p); }
void NativeAdEventHandler_GameAnalytics::FailedToStart(const std::string& p, const ErrorInfo& e) { Fail("FailedToStart", p, e); }
void NativeAdEventHandler_GameAnalytics::Show(const std::string& p) { Send("Show", kPlacement, p); }
void NativeAdEventHandler_GameAnalytics::FailedToShow(const std::string& p, const ErrorInfo& e) { Fail("FailedToShow", p, e); }
void NativeAdEventHandler_GameAnalytics::Complete(const std::string& p) { Send("Complete", kPlacement, p); }
void NativeAdEventHandler_GameAnalytics::FailedToComplete(const std::string& p, const ErrorInfo& e) {
    Fail("FailedToComplete", p, e);
}
// Click and RevenuePaid receive an ad unit id, so the last part of their event id is not a
// placement as it is for the other steps.
void NativeAdEventHandler_GameAnalytics::Click(const std::string& id) { Send("Click", "adUnitId: ", id); }
// The info parameter is left unnamed: the event tells that revenue was paid, not how much.
void NativeAdEventHandler_GameAnalytics::RevenuePaid(const std::string& id, const RevenuePaidInfo&) {
    Send("RevenuePaid", "adUnitId: ", id);
}

}  // namespace Halvern::Core::AnalyticsV2::Handlers
