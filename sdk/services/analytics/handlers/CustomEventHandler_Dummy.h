#pragma once
// Writes custom events to the debug log and sends nothing; no delegator adds it.
#include "sdk/services/analytics/ICustomEventHandler.h"

namespace Halvern::Core::AnalyticsV2::Handlers {

class CustomEventHandler_Dummy : public ICustomEventHandler {
public:
    void SendCustomEvent(const std::string& eventName, const CustomEventParamList<CustomEventStringParam>* stringParams,
                         const CustomEventParamList<CustomEventLongParam>* longParams,
                         const CustomEventParamList<CustomEventDoubleParam>* doubleParams) override;
};

}  // namespace Halvern::Core::AnalyticsV2::Handlers
