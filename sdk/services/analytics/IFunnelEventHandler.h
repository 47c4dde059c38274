/*
 * Lets a caller hand over a funnel step, made of a category, an action and a log text, without
 * knowing which service receives it.
 */
#pragma once
// One service's handler of funnel steps.
#include <string>

#include "sdk/services/analytics/EFunnelAction.h"
#include "sdk/services/analytics/EFunnelCategory.h"
#include "sdk/services/analytics/IEventHandler.h"

namespace Halvern::Core::AnalyticsV2::Handlers {

class IFunnelEventHandler : public IEventHandler {
public:
    virtual void SendFunnelEvent(EFunnelCategory category, EFunnelAction action, const std::string& eventLog) = 0;
};

}  // namespace Halvern::Core::AnalyticsV2::Handlers
