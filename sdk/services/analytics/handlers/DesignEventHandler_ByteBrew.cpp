/*
 * Every overload ends in Send, which builds a string map and hands it to the A/B service. The
 * overloads differ only in which category pointers are null and whether a value is present. Each
 * send also advances a stored counter through AddCallCount, so it has an effect that outlives the
 * event.
 */
#include "sdk/services/analytics/handlers/DesignEventHandler_ByteBrew.h"

#include <map>
#include <optional>

#include "engine/core/Format.h"
#include "engine/io/Prefs.h"
#include "engine/services/ABTestService.h"

namespace Halvern::Core::AnalyticsV2::Handlers {

namespace {
using S = const std::string&;
using D = DesignEventHandler_ByteBrew;

// A null category or absent value leaves its key out, while an empty category or a value of 0 is
// still sent.
void Send(const std::string& name, const std::string* main, const std::string* sub1, const std::string* sub2,
          const std::string& eventName, std::optional<float> value) {
    std::map<std::string, std::string> map;
    map[D::KEY_CALL_COUNT] = std::to_string(D::AddCallCount(eventName));
    if (main) map[D::KEY_CATEGORY_MAIN] = *main;
    if (sub1) map[D::KEY_CATEGORY_SUB_1] = *sub1;
    if (sub2) map[D::KEY_CATEGORY_SUB_2] = *sub2;
    map[D::KEY_EVENT_NAME] = eventName;
    if (value) map[D::KEY_EVENT_VALUE] = engine::Format::Float(*value);
    engine::services::ABTestService::NewCustomEvent(name, map);
}
}  // namespace

// Categories are not part of the key, so the same event name under two categories shares one
// count. The first call returns 0 and stores 1, the second returns 1 and stores 2.
int DesignEventHandler_ByteBrew::AddCallCount(const std::string& eventName) {
    const std::string key = kCounterPrefix + eventName;
    const int count = engine::Prefs::GetInt(key, 0);
    engine::Prefs::SetInt(key, count + 1);
    return count;
}

void D::SendEvent(S n) { Send(n, nullptr, nullptr, nullptr, n, std::nullopt); }
void D::SendEvent(S n, float v) { Send(n, nullptr, nullptr, nullptr, n, v); }
void D::SendEvent(S c, S n) { Send(c, &c, nullptr, nullptr, n, std::nullopt); }
void D::SendEvent(S c, S n, float v) { Send(c, &c, nullptr, nullptr, n, v); }
void D::SendEvent(S m, S s, S n) { Send(m, &m, &s, nullptr, n, std::nullopt); }
void D::SendEvent(S m, S s, S n, float v) { Send(m, &m, &s, nullptr, n, v); }
void D::SendEvent(S m, S s1, S s2, S n) { Send(m, &m, &s1, &s2, n, std::nullopt); }
void D::SendEvent(S m, S s1, S s2, S n, float v) { Send(m, &m, &s1, &s2, n, v); }

}  // namespace Halvern::Core::AnalyticsV2::Handlers
