#pragma once
// Funnel steps as game-analytics design events "<category>:<event log>:<action>", each with an
// engine log line.
#include "sdk/services/analytics/IFunnelEventHandler.h"

namespace Halvern::Core::AnalyticsV2::Handlers {

class FunnelEventHandler_GameAnalytics : public IFunnelEventHandler {
public:
    void SendFunnelEvent(EFunnelCategory category, EFunnelAction action, const std::string& eventLog) override;
};

}  // namespace Halvern::Core::AnalyticsV2::Handlers
