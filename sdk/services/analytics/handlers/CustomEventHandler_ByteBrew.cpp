/*
 * Flattens the user properties and three typed parameter lists into one text map and sends it as a
 * single custom event. TryAppend does the merging for each list, relying on the Skip and Text
 * overloads to pick the rule and the format for each type.
 */
#include "sdk/services/analytics/handlers/CustomEventHandler_ByteBrew.h"

#include "engine/core/Format.h"
#include "engine/services/ABTestService.h"
#include "sdk/services/analytics/AnalyticsSender.h"

namespace Halvern::Core::AnalyticsV2::Handlers {

namespace {
// Only text parameters can be null; the numeric overloads exist so that the template compiles for
// all three types.
bool Skip(const CustomEventStringParam& p) { return p.IsNull; }
bool Skip(const CustomEventLongParam&) { return false; }
bool Skip(const CustomEventDoubleParam&) { return false; }
std::string Text(const std::string& v) { return v; }
std::string Text(std::int64_t v) { return engine::Format::Int(v); }
std::string Text(double v) { return engine::Format::Double(v); }
}  // namespace

// A null list leaves the map as it was. A new parameter type needs its own Skip overload, and a
// Text overload if its value type is new.
template <class TParam, class TValue>
void CustomEventHandler_ByteBrew::TryAppend(const CustomEventParamList<TParam>* parameters,
                                            std::map<std::string, std::string>& destination) {
    if (!parameters) return;
    for (const auto& item : *parameters)
        if (item && !Skip(*item)) destination[item->Name] = Text(item->Value);
}

void CustomEventHandler_ByteBrew::SendCustomEvent(const std::string& eventName,
                                                  const CustomEventParamList<CustomEventStringParam>* stringParams,
                                                  const CustomEventParamList<CustomEventLongParam>* longParams,
                                                  const CustomEventParamList<CustomEventDoubleParam>* doubleParams) {
    std::map<std::string, std::string> map;
    // If this adds "level" as "3" and a long parameter "level" holds 4, the event carries "4".
    AnalyticsSender::TryAppendUserPropertiesTo(&map);
    TryAppend<CustomEventStringParam, std::string>(stringParams, map);
    TryAppend<CustomEventLongParam, std::int64_t>(longParams, map);
    TryAppend<CustomEventDoubleParam, double>(doubleParams, map);
    engine::services::ABTestService::NewCustomEvent(eventName, map);
}

}  // namespace Halvern::Core::AnalyticsV2::Handlers
