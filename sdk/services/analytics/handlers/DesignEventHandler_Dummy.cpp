/*
 * Formats the arguments of each overload as one text, the parts joined with ':' in argument order
 * and the value, if there is one, after a comma. Line then puts a fixed coloured tag in front and
 * logs it at info level.
 */
#include "sdk/services/analytics/handlers/DesignEventHandler_Dummy.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace Halvern::Core::AnalyticsV2::Handlers {

namespace {
using S = const std::string&;
void Line(const std::string& parts) {
    engine::Log::Info("<color=#ff8855>[Analytics.DesignEventHandler_Dummy.SendEvent]</color> " + parts);
}
// The separator is part of the result, so overloads without a value simply leave V out.
std::string V(float v) { return ",  " + engine::Format::Float(v); }
}  // namespace

void DesignEventHandler_Dummy::SendEvent(S n) { Line(n); }
void DesignEventHandler_Dummy::SendEvent(S n, float v) { Line(n + V(v)); }
void DesignEventHandler_Dummy::SendEvent(S c, S n) { Line(c + ":" + n); }
void DesignEventHandler_Dummy::SendEvent(S c, S n, float v) { Line(c + ":" + n + V(v)); }
void DesignEventHandler_Dummy::SendEvent(S m, S s, S n) { Line(m + ":" + s + ":" + n); }
void DesignEventHandler_Dummy::SendEvent(S m, S s, S n, float v) { Line(m + ":" + s + ":" + n + V(v)); }
void DesignEventHandler_Dummy::SendEvent(S m, S s1, S s2, S n) { Line(m + ":" + s1 + ":" + s2 + ":" + n); }
// Parts "a", "b", "c" and "d" give "a:b:c:d" ahead of the value.
void DesignEventHandler_Dummy::SendEvent(S m, S s1, S s2, S n, float v) { Line(m + ":" + s1 + ":" + s2 + ":" + n + V(v)); }

}  // namespace Halvern::Core::AnalyticsV2::Handlers
