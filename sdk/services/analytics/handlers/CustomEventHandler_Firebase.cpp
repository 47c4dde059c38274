/*
 * Turns up to three typed parameter lists into one flat vector and logs it to the backend as a
 * single event. SendCustomEvent checks readiness first, then runs TryAppend once per list; the
 * callbacks it passes decide which items count and push them into the shared vector p. The vector
 * has to be complete before LogEvent, so the user properties are added just ahead of that call.
 */
#include "sdk/services/analytics/handlers/CustomEventHandler_Firebase.h"

#include <vector>

#include "engine/core/Format.h"
#include "engine/services/AnalyticsBackend.h"
#include "sdk/services/analytics/AnalyticsSender.h"
#include "sdk/services/app/App.h"

namespace Halvern::Core::AnalyticsV2::Handlers {

namespace {
constexpr const char* kClass = "CustomEventHandler_Firebase";
// One overload per value type lets the single TryAppend template log any of the three parameter
// kinds.
std::string Text(const std::string& v) { return v; }
std::string Text(std::int64_t v) { return engine::Format::Int(v); }
std::string Text(double v) { return engine::Format::Double(v); }
}  // namespace

// TValue appears in no function argument, so it cannot be deduced and callers must spell out the
// template arguments.
template <class TParam, class TValue>
void CustomEventHandler_Firebase::TryAppend(const CustomEventParamList<TParam>* parameters,
                                            const std::function<bool(const TParam&)>& onValidateValue,
                                            const std::function<void(const TParam&)>& onAppend) {
    if (!parameters) return;
    for (const auto& item : *parameters) {
        // The null test comes first because the validator takes a reference. An empty validator
        // accepts every non-null item.
        if (!item || (onValidateValue && !onValidateValue(*item))) continue;
        if (onAppend) onAppend(*item);
        // Reached for accepted items only, so a rejected text leaves no line in the log.
        DebugLogger::Log(kClass, "TryAppend", "name: " + item->Name + ",  value: " + Text(item->Value));
    }
}

void CustomEventHandler_Firebase::SendCustomEvent(const std::string& eventName,
                                                  const CustomEventParamList<CustomEventStringParam>* stringParams,
                                                  const CustomEventParamList<CustomEventLongParam>* longParams,
                                                  const CustomEventParamList<CustomEventDoubleParam>* doubleParams) {
    DebugLogger::Log(kClass, "SendCustomEvent", "Begin.  eventName: " + eventName);
    // An event that arrives before initialisation is dropped, not queued.
    if (!App::IsInitedFirebase()) {
        DebugLogger::Log(kClass, "SendCustomEvent", "Stop. not inited firebase. eventName: " + eventName);
        return;
    }
    using engine::services::AnalyticsBackend;
    std::vector<AnalyticsBackend::Parameter> p;
    // The order of the three calls fixes the order in p. Names are not compared, so one used in
    // two lists is pushed twice.
    TryAppend<CustomEventStringParam, std::string>(
        stringParams, [](const CustomEventStringParam& s) { return !s.IsNull && !s.Value.empty(); },
        [&](const CustomEventStringParam& s) { p.push_back({s.Name, s.Value}); });
    // nullptr becomes an empty std::function, so zero and negative numbers are sent too.
    TryAppend<CustomEventLongParam, std::int64_t>(longParams, nullptr,
                                                  [&](const CustomEventLongParam& l) { p.push_back({l.Name, l.Value}); });
    TryAppend<CustomEventDoubleParam, double>(doubleParams, nullptr,
                                              [&](const CustomEventDoubleParam& d) { p.push_back({d.Name, d.Value}); });
    AnalyticsSender::TryAppendUserPropertiesToFBParam(&p);
    AnalyticsBackend::LogEvent(eventName, p);
    DebugLogger::Log(kClass, "SendCustomEvent", "End");
}

}  // namespace Halvern::Core::AnalyticsV2::Handlers
