#pragma once
// Writes funnel steps to the engine log and sends nothing; no delegator adds it.
#include "sdk/services/analytics/IFunnelEventHandler.h"

namespace Halvern::Core::AnalyticsV2::Handlers {

class FunnelEventHandler_Dummy : public IFunnelEventHandler {
public:
    void SendFunnelEvent(EFunnelCategory category, EFunnelAction action, const std::string& eventLog) override;
};

}  // namespace Halvern::Core::AnalyticsV2::Handlers
