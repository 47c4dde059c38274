/*
 * Defines eight SendEvent overloads: zero to three category strings before the event name, each
 * with and without a float value. The number of arguments and the trailing float pick the
 * overload.
 */
#pragma once
// One service's handler of design events: a category path and an event name, with or without a value.
#include <string>

#include "sdk/services/analytics/IEventHandler.h"

namespace Halvern::Core::AnalyticsV2::Handlers {

class IDesignEventHandler : public IEventHandler {
public:
    virtual void SendEvent(const std::string& eventName) = 0;
    virtual void SendEvent(const std::string& eventName, float eventValue) = 0;
    // The event name is the last string, so a second string turns the first into a category:
    // SendEvent("shop", "open") is event "open" under "shop".
    virtual void SendEvent(const std::string& category, const std::string& eventName) = 0;
    virtual void SendEvent(const std::string& category, const std::string& eventName, float eventValue) = 0;
    virtual void SendEvent(const std::string& mainCategory, const std::string& subCategory,
                           const std::string& eventName) = 0;
    virtual void SendEvent(const std::string& mainCategory, const std::string& subCategory,
                           const std::string& eventName, float eventValue) = 0;
    // With four strings the first three form the path and the fourth is the event.
    virtual void SendEvent(const std::string& mainCategory, const std::string& subCategory1,
                           const std::string& subCategory2, const std::string& eventName) = 0;
    virtual void SendEvent(const std::string& mainCategory, const std::string& subCategory1,
                           const std::string& subCategory2, const std::string& eventName, float eventValue) = 0;
};

}  // namespace Halvern::Core::AnalyticsV2::Handlers
