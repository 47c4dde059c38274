/*
 * Forwards design events, with up to three category levels and an optional number, to the
 * GameAnalytics handler and then the ByteBrew handler. Each overload calls the handler overload of
 * the same shape, so this layer neither joins the categories nor fills in missing ones. How the
 * parts become an event is left to each handler.
 */
#include "sdk/services/analytics/DesignEventDelegator.h"

#include "sdk/services/analytics/handlers/DesignEventHandler_ByteBrew.h"
#include "sdk/services/analytics/handlers/DesignEventHandler_GameAnalytics.h"

namespace Halvern::Core::AnalyticsV2::Delegator {

using Handlers::IDesignEventHandler;

// Calls the handlers' overload without a value rather than sending 0, so a handler can tell an
// event with no number from one whose number is zero.
void DesignEventDelegator::SendEvent(const std::string& eventName) {
    ForEach([&](IDesignEventHandler& h) { h.SendEvent(eventName); });
}
void DesignEventDelegator::SendEvent(const std::string& eventName, float eventValue) {
    ForEach([&](IDesignEventHandler& h) { h.SendEvent(eventName, eventValue); });
}
// With two strings the first is the category and the last is the event name; the name stays last
// in the longer forms too.
void DesignEventDelegator::SendEvent(const std::string& category, const std::string& eventName) {
    ForEach([&](IDesignEventHandler& h) { h.SendEvent(category, eventName); });
}
void DesignEventDelegator::SendEvent(const std::string& category, const std::string& eventName, float eventValue) {
    ForEach([&](IDesignEventHandler& h) { h.SendEvent(category, eventName, eventValue); });
}
void DesignEventDelegator::SendEvent(const std::string& mainCategory, const std::string& subCategory, const std::string& eventName) {
    ForEach([&](IDesignEventHandler& h) { h.SendEvent(mainCategory, subCategory, eventName); });
}
void DesignEventDelegator::SendEvent(const std::string& mainCategory, const std::string& subCategory, const std::string& eventName, float eventValue) {
    ForEach([&](IDesignEventHandler& h) { h.SendEvent(mainCategory, subCategory, eventName, eventValue); });
}
void DesignEventDelegator::SendEvent(const std::string& mainCategory, const std::string& subCategory1, const std::string& subCategory2, const std::string& eventName) {
    ForEach([&](IDesignEventHandler& h) { h.SendEvent(mainCategory, subCategory1, subCategory2, eventName); });
}
// The fullest form: ("a", "b", "c", "d", 2.0f) reaches each handler as main category a,
// subcategories b and c, event d and value 2.
void DesignEventDelegator::SendEvent(const std::string& mainCategory, const std::string& subCategory1, const std::string& subCategory2, const std::string& eventName, float eventValue) {
    ForEach([&](IDesignEventHandler& h) { h.SendEvent(mainCategory, subCategory1, subCategory2, eventName, eventValue); });
}

// The order of delivery comes from the base class's Init, not from the order of these definitions.
void DesignEventDelegator::TryAddGameAnalyticsHandler() { Add<Handlers::DesignEventHandler_GameAnalytics>(); }
void DesignEventDelegator::TryAddByteBrew() { Add<Handlers::DesignEventHandler_ByteBrew>(); }

}  // namespace Halvern::Core::AnalyticsV2::Delegator
