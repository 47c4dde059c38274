/*
 * Formats a custom event and its three parameter lists as one multi-line text and passes it to
 * DebugLogger in a single call.
 */
#include "sdk/services/analytics/handlers/CustomEventHandler_Dummy.h"

#include "engine/core/Format.h"
#include "sdk/services/analytics/DebugLogger.h"

namespace Halvern::Core::AnalyticsV2::Handlers {

void CustomEventHandler_Dummy::SendCustomEvent(const std::string& eventName,
                                               const CustomEventParamList<CustomEventStringParam>* s,
                                               const CustomEventParamList<CustomEventLongParam>* l,
                                               const CustomEventParamList<CustomEventDoubleParam>* d) {
    // Each section's heading is written even when its list is null or empty, so the layout stays
    // the same.
    std::string line = "eventName: " + eventName + "\n  - String Params | ";
    // Null items are skipped, but IsNull is not consulted, so a text parameter without a text
    // still shows its name.
    if (s)
        for (auto& p : *s)
            if (p) line += p->Name + ":  " + p->Value + ",  ";
    line += "\n  - Long Params | ";
    if (l)
        for (auto& p : *l)
            if (p) line += p->Name + ":  " + engine::Format::Int(p->Value) + ", ";
    line += "\n  - Double Params | ";
    if (d)
        for (auto& p : *d)
            if (p) line += p->Name + ":  " + engine::Format::Double(p->Value) + ",  ";
    DebugLogger::Log("CustomEventHandler_Dummy", "SendCustomEvent", line);
}

}  // namespace Halvern::Core::AnalyticsV2::Handlers
