/*
 * Forwards currency changes straight to the game-analytics service, with the direction given by
 * the flow value.
 */
#include "sdk/services/analytics/handlers/ResourceEventHandler_GameAnalytics.h"

#include "engine/services/GameAnalyticsService.h"

namespace Halvern::Core::AnalyticsV2::Handlers {

using engine::services::GameAnalyticsService;
using engine::services::GAResourceFlow;

void ResourceEventHandler_GameAnalytics::Source(const std::string& c, int a, const std::string& p, const std::string& i) {
    // The service call is given a float, which holds whole numbers exactly only up to 16777216; an
    // amount of 16777217 would arrive as 16777216.
    GameAnalyticsService::AddResourceEvent(GAResourceFlow::Source, c, static_cast<float>(a), p, i);
}
void ResourceEventHandler_GameAnalytics::Sink(const std::string& c, int a, const std::string& p, const std::string& i) {
    GameAnalyticsService::AddResourceEvent(GAResourceFlow::Sink, c, static_cast<float>(a), p, i);
}

}  // namespace Halvern::Core::AnalyticsV2::Handlers
