#pragma once
// The custom events' delegator: CustomEventHandler_Firebase, CustomEventHandler_ByteBrew. A list
// left out reaches the handlers as absent (nullptr).
#include <string>

#include "sdk/services/analytics/EventDelegator.h"
#include "sdk/services/analytics/ICustomEventHandler.h"

namespace Halvern::Core::AnalyticsV2::Delegator {

class CustomEventDelegator : public EventDelegator<Handlers::ICustomEventHandler> {
public:
    void Send(const std::string& eventName, const CustomEventParamList<CustomEventStringParam>* stringParams = nullptr,
              const CustomEventParamList<CustomEventLongParam>* longParams = nullptr,
              const CustomEventParamList<CustomEventDoubleParam>* doubleParams = nullptr);

protected:
    void TryAddFirebaseHandler() override;
    void TryAddByteBrew() override;
};

}  // namespace Halvern::Core::AnalyticsV2::Delegator
