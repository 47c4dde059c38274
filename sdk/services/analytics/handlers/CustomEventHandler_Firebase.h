#pragma once
// Custom events to the backend under their own name, once it is ready: the text parameters that
// carry a non-empty text, then every integer and every double parameter, then the user
// properties. Absent lists and null items add nothing.
#include <functional>
#include <memory>
#include <string>

#include "sdk/services/analytics/DebugLogger.h"
#include "sdk/services/analytics/ICustomEventHandler.h"

namespace Halvern::Core::AnalyticsV2::Handlers {

class CustomEventHandler_Firebase : public ICustomEventHandler {
public:
    void SendCustomEvent(const std::string& eventName, const CustomEventParamList<CustomEventStringParam>* stringParams,
                         const CustomEventParamList<CustomEventLongParam>* longParams,
                         const CustomEventParamList<CustomEventDoubleParam>* doubleParams) override;

    // Each non-null item that passes onValidateValue (when given) goes to onAppend (when given).
    template <class TParam, class TValue>
    static void TryAppend(const CustomEventParamList<TParam>* parameters, const std::function<bool(const TParam&)>& onValidateValue,
                          const std::function<void(const TParam&)>& onAppend);
};

}  // namespace Halvern::Core::AnalyticsV2::Handlers
