#pragma once
// Custom events to the A/B service with a text map: the user properties first, then the text,
// integer and double parameters in list order (a later name replaces an earlier entry). Null
// items and text parameters without a text are skipped; an empty text still goes in.
#include <map>
#include <string>

#include "sdk/services/analytics/ICustomEventHandler.h"

namespace Halvern::Core::AnalyticsV2::Handlers {

class CustomEventHandler_ByteBrew : public ICustomEventHandler {
public:
    void SendCustomEvent(const std::string& eventName, const CustomEventParamList<CustomEventStringParam>* stringParams,
                         const CustomEventParamList<CustomEventLongParam>* longParams,
                         const CustomEventParamList<CustomEventDoubleParam>* doubleParams) override;

    template <class TParam, class TValue>
    static void TryAppend(const CustomEventParamList<TParam>* parameters, std::map<std::string, std::string>& destination);
};

}  // namespace Halvern::Core::AnalyticsV2::Handlers
