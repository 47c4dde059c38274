/*
 * Reports ad operations to the analytics backend, each preceded by a debug line. Placement
 * operations go through Common, which attaches the first-show flag, and failures go through Fail,
 * which does not. The flag lives in preferences under the kind's own key, so it survives restarts
 * and is shared by every handler built with that key. Show is the only operation here that clears
 * it. RevenuePaid hands its details to FirebaseHelper, while SendInvalidUnitIdEvent calls the
 * backend directly and so checks readiness itself.
 */
#include "sdk/services/analytics/handlers/AdsEventHandler_Firebase.h"

#include <vector>

#include "engine/core/EnumName.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/io/Prefs.h"
#include "engine/services/AnalyticsBackend.h"
#include "sdk/services/analytics/DebugLogger.h"
#include "sdk/services/analytics/handlers/FirebaseHelper.h"
#include "sdk/services/app/App.h"

namespace Halvern::Core::AnalyticsV2::Handlers {

// A missing key reads as 1, so a new install counts as first without any setup. Any stored value
// other than 1 means not first.
bool AdsEventHandler_Firebase::IsFirst() const { return engine::Prefs::GetInt(_traits.firstKey, 1) == 1; }
void AdsEventHandler_Firebase::SetIsFirst(bool value) { engine::Prefs::SetInt(_traits.firstKey, value ? 1 : 0); }

// The engineLog trait chooses the sink: the engine log with a tag built here, or DebugLogger,
// which receives the class and function names separately.
void AdsEventHandler_Firebase::Debug(const char* funcName, const std::string& line) const {
    if (_traits.engineLog)
        engine::Log::Info(std::string("[AnalyticsV2.") + _traits.className + "." + funcName + "] " + line);
    else
        DebugLogger::Log(_traits.className, funcName, line);
}

// The flag is read once, so the value in the debug line and the value sent cannot differ.
void AdsEventHandler_Firebase::Common(const char* funcName, EFirebaseAction action, const std::string& placement) {
    const bool first = IsFirst();
    Debug(funcName, _traits.engineLog ? "placement: " + placement
                                      : "placement: " + placement + ",  isFirst: " + (first ? "True" : "False"));
    FirebaseHelper::SendEvent(_traits.eventName, action, placement, first);
}

// The two log formats differ: the engine log line omits the error's text, the other packs code,
// source and text as "code:source:text". The event receives the whole error in both cases.
void AdsEventHandler_Firebase::Fail(const char* funcName, EFirebaseAction action, const std::string& placement,
                                    const ErrorInfo& e) {
    if (_traits.engineLog)
        Debug(funcName, "placement: " + placement + ",  errorFrom: " + engine::EnumName(e.ErrorFromType) +
                            ",  errorCode: " + std::to_string(e.ErrorCode));
    else
        Debug(funcName, "placement: " + placement + ",  " + std::to_string(e.ErrorCode) + ":" +
                            engine::EnumName(e.ErrorFromType) + ":" + e.ErrorStr);
    FirebaseHelper::SendFailEvent(_traits.eventName, action, placement, e);
}

void AdsEventHandler_Firebase::Load(const std::string& p) { Common("Load", EFirebaseAction::load, p); }
void AdsEventHandler_Firebase::Loaded(const std::string& p) { Common("Loaded", EFirebaseAction::loaded, p); }
void AdsEventHandler_Firebase::Prompt(const std::string& p) { Common("Prompt", EFirebaseAction::prompt, p); }
void AdsEventHandler_Firebase::Start(const std::string& p) { Common("Start", EFirebaseAction::start, p); }
void AdsEventHandler_Firebase::Show(const std::string& p) {
    Common("Show", _traits.showAction, p);
    // Clearing must follow the send, or the first show would itself be reported as not first. On a
    // new install Load and Show go out with true, and the Complete after them with false.
    SetIsFirst(false);
}
void AdsEventHandler_Firebase::Complete(const std::string& p) { Common("Complete", _traits.completeAction, p); }

// The ad unit id travels in the argument that carries the placement in Common.
void AdsEventHandler_Firebase::Click(const std::string& adUnitId) {
    Debug("Click", "adUnitId: " + adUnitId);
    FirebaseHelper::SendEvent(_traits.eventName, EFirebaseAction::click, adUnitId, IsFirst());
}

void AdsEventHandler_Firebase::FailedToLoad(const std::string& p, const ErrorInfo& e) {
    Fail("FailedToLoad", EFirebaseAction::fail_load, p, e);
}
void AdsEventHandler_Firebase::FailedToStart(const std::string& p, const ErrorInfo& e) {
    Fail("FailedToStart", EFirebaseAction::fail_start, p, e);
}
void AdsEventHandler_Firebase::FailedToShow(const std::string& p, const ErrorInfo& e) {
    Fail("FailedToShow", EFirebaseAction::fail_show, p, e);
}
void AdsEventHandler_Firebase::FailedToComplete(const std::string& p, const ErrorInfo& e) {
    Fail("FailedToComplete", EFirebaseAction::fail_complete, p, e);
}

namespace {
// The ad unit id appears twice on purpose of comparison: first the one passed by the caller, then
// the one inside info.
std::string RevenueLine(const std::string& adUnitId, const RevenuePaidInfo& info) {
    return "adUnitId: " + adUnitId + ",  revenue: " + engine::Format::Double(info.Revenue) + ",  networkName: " +
           info.NetworkName + ",  adUnitId: " + info.AdUnitId + ",  placement: " + info.Placement;
}
}  // namespace

// The adUnitId argument is used for the debug line only; the event is built from info alone. Kinds
// with engineLog print the id under the label "placement" and leave out the revenue.
void AdsEventHandler_Firebase::RevenuePaid(const std::string& adUnitId, const RevenuePaidInfo& info) {
    Debug("RevenuePaid", _traits.engineLog ? "placement: " + adUnitId : RevenueLine(adUnitId, info));
    FirebaseHelper::RevenuePaid(info);
}

void AdsEventHandler_Firebase::SendInvalidUnitIdEvent(const RevenuePaidInfo& info) {
    // The null check also protects the std::string built from invalidAdType below, which must not
    // be given a null pointer. When either test fails, the debug line is skipped too.
    if (!_traits.invalidAdType || !App::IsInitedFirebase()) return;
    Debug("SendInvalidUnitIdEvent", RevenueLine(info.AdUnitId, info));
    using engine::services::AnalyticsBackend;
    // Text and doubles are mixed as parameter values here, so the literals are wrapped in
    // std::string to be passed as text and not as pointers. The same revenue number is sent under
    // both "value" and "revenue".
    AnalyticsBackend::LogEvent(engine::EnumName(EFirebaseEvent::ad_impression_invalid),
                               {{"ad_platform", std::string("applovin")},
                                {"ad_source", info.NetworkName},
                                {"ad_unit_name", info.AdUnitId},
                                {"ad_format", info.NetworkPlacement},
                                {"ad_type", std::string(_traits.invalidAdType)},
                                {"currency", std::string("USD")},
                                {"value", info.Revenue},
                                {"revenue", info.Revenue}});
}

}  // namespace Halvern::Core::AnalyticsV2::Handlers
