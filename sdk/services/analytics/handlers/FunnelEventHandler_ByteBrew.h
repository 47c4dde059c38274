#pragma once
// Funnel steps as A/B custom events "<category>:<event log>:<action>" without parameters, each
// with an engine log line.
#include "sdk/services/analytics/IFunnelEventHandler.h"

namespace Halvern::Core::AnalyticsV2::Handlers {

class FunnelEventHandler_ByteBrew : public IFunnelEventHandler {
public:
    void SendFunnelEvent(EFunnelCategory category, EFunnelAction action, const std::string& eventLog) override;
};

}  // namespace Halvern::Core::AnalyticsV2::Handlers
