/*
 * Passes one custom event, with its typed parameter lists, to the Firebase handler and then to the
 * ByteBrew handler.
 */
#include "sdk/services/analytics/CustomEventDelegator.h"

#include "sdk/services/analytics/handlers/CustomEventHandler_ByteBrew.h"
#include "sdk/services/analytics/handlers/CustomEventHandler_Firebase.h"

namespace Halvern::Core::AnalyticsV2::Delegator {

// The list pointers go on unchanged, so both handlers read the caller's own lists. The lambda
// captures by reference, which holds because ForEach finishes before Send returns.
void CustomEventDelegator::Send(const std::string& eventName, const CustomEventParamList<CustomEventStringParam>* s,
                                const CustomEventParamList<CustomEventLongParam>* l,
                                const CustomEventParamList<CustomEventDoubleParam>* d) {
    ForEach([&](Handlers::ICustomEventHandler& h) { h.SendCustomEvent(eventName, s, l, d); });
}

void CustomEventDelegator::TryAddFirebaseHandler() { Add<Handlers::CustomEventHandler_Firebase>(); }
void CustomEventDelegator::TryAddByteBrew() { Add<Handlers::CustomEventHandler_ByteBrew>(); }

}  // namespace Halvern::Core::AnalyticsV2::Delegator
