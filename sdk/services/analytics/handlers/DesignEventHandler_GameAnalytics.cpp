/*
 * Flattens categories and event name into a single id and passes it to the game-analytics service
 * in one call, keeping no state. Overloads without a value use the one-argument call, so no number
 * is made up for them.
 */
#include "sdk/services/analytics/handlers/DesignEventHandler_GameAnalytics.h"

#include "engine/services/GameAnalyticsService.h"

namespace Halvern::Core::AnalyticsV2::Handlers {

using engine::services::GameAnalyticsService;
using S = const std::string&;

void DesignEventHandler_GameAnalytics::SendEvent(S n) { GameAnalyticsService::AddDesignEvent(n); }
void DesignEventHandler_GameAnalytics::SendEvent(S n, float v) { GameAnalyticsService::AddDesignEvent(n, v); }
// Parts are joined as given: a colon inside a part is not escaped and looks like one more level.
void DesignEventHandler_GameAnalytics::SendEvent(S c, S n) { GameAnalyticsService::AddDesignEvent(c + ":" + n); }
void DesignEventHandler_GameAnalytics::SendEvent(S c, S n, float v) { GameAnalyticsService::AddDesignEvent(c + ":" + n, v); }
void DesignEventHandler_GameAnalytics::SendEvent(S m, S s, S n) { GameAnalyticsService::AddDesignEvent(m + ":" + s + ":" + n); }
void DesignEventHandler_GameAnalytics::SendEvent(S m, S s, S n, float v) {
    GameAnalyticsService::AddDesignEvent(m + ":" + s + ":" + n, v);
}
void DesignEventHandler_GameAnalytics::SendEvent(S m, S s1, S s2, S n) {
    GameAnalyticsService::AddDesignEvent(m + ":" + s1 + ":" + s2 + ":" + n);
}
void DesignEventHandler_GameAnalytics::SendEvent(S m, S s1, S s2, S n, float v) {
    // Parts "level", "1", "boss" and "time" give the id "level:1:boss:time".
    GameAnalyticsService::AddDesignEvent(m + ":" + s1 + ":" + s2 + ":" + n, v);
}

}  // namespace Halvern::Core::AnalyticsV2::Handlers
