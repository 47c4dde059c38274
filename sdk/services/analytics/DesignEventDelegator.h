/*
 * Declares the overload set through which game code raises design events, and the two add steps
 * that choose the receiving services.
 */
#pragma once
// The design events' delegator: DesignEventHandler_GameAnalytics, DesignEventHandler_ByteBrew.
#include <string>

#include "sdk/services/analytics/EventDelegator.h"
#include "sdk/services/analytics/IDesignEventHandler.h"

namespace Halvern::Core::AnalyticsV2::Delegator {

class DesignEventDelegator : public EventDelegator<Handlers::IDesignEventHandler> {
public:
    void SendEvent(const std::string& eventName);
    // The value is a float, so whole numbers above 16777216 may be rounded: 16777217 arrives as
    // 16777216.
    void SendEvent(const std::string& eventName, float eventValue);
    void SendEvent(const std::string& category, const std::string& eventName);
    void SendEvent(const std::string& category, const std::string& eventName, float eventValue);
    // The number of strings alone selects the meaning: a third string turns the second from the
    // event name into a subcategory.
    void SendEvent(const std::string& mainCategory, const std::string& subCategory, const std::string& eventName);
    void SendEvent(const std::string& mainCategory, const std::string& subCategory, const std::string& eventName, float eventValue);
    void SendEvent(const std::string& mainCategory, const std::string& subCategory1, const std::string& subCategory2, const std::string& eventName);
    void SendEvent(const std::string& mainCategory, const std::string& subCategory1, const std::string& subCategory2, const std::string& eventName, float eventValue);

protected:
    void TryAddGameAnalyticsHandler() override;
    void TryAddByteBrew() override;
};

}  // namespace Halvern::Core::AnalyticsV2::Delegator
