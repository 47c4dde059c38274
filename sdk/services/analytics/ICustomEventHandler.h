#pragma once
// One service's handler of named events with typed parameters; any list may be absent (nullptr).
#include <string>

#include "sdk/services/analytics/CustomEventParam.h"
#include "sdk/services/analytics/IEventHandler.h"

namespace Halvern::Core::AnalyticsV2::Handlers {

class ICustomEventHandler : public IEventHandler {
public:
    virtual void SendCustomEvent(const std::string& eventName, const CustomEventParamList<CustomEventStringParam>* stringParams,
                                 const CustomEventParamList<CustomEventLongParam>* longParams,
                                 const CustomEventParamList<CustomEventDoubleParam>* doubleParams) = 0;
};

}  // namespace Halvern::Core::AnalyticsV2::Handlers
