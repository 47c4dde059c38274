#pragma once
// Design events as A/B custom events named by the main category (the event name when there is no
// category), with "call_cnt" (how often this event name was sent before, kept in the preference
// "deh_bb_<event name>" for the whole name), the categories, "event_name" and "event_value".
#include <string>

#include "sdk/services/analytics/IDesignEventHandler.h"

namespace Halvern::Core::AnalyticsV2::Handlers {

class DesignEventHandler_ByteBrew : public IDesignEventHandler {
public:
    static constexpr const char* KEY_CALL_COUNT = "call_cnt";
    static constexpr const char* KEY_CATEGORY_MAIN = "category_main";
    static constexpr const char* KEY_CATEGORY_SUB_1 = "category_sub_1";
    static constexpr const char* KEY_CATEGORY_SUB_2 = "category_sub_2";
    static constexpr const char* KEY_EVENT_NAME = "event_name";
    static constexpr const char* KEY_EVENT_VALUE = "event_value";
    static constexpr const char* kCounterPrefix = "deh_bb_";

    void SendEvent(const std::string& eventName) override;
    void SendEvent(const std::string& eventName, float eventValue) override;
    void SendEvent(const std::string& category, const std::string& eventName) override;
    void SendEvent(const std::string& category, const std::string& eventName, float eventValue) override;
    void SendEvent(const std::string& mainCategory, const std::string& subCategory, const std::string& eventName) override;
    void SendEvent(const std::string& mainCategory, const std::string& subCategory, const std::string& eventName,
                   float eventValue) override;
    void SendEvent(const std::string& mainCategory, const std::string& subCategory1, const std::string& subCategory2,
                   const std::string& eventName) override;
    void SendEvent(const std::string& mainCategory, const std::string& subCategory1, const std::string& subCategory2,
                   const std::string& eventName, float eventValue) override;

    // Stores the count plus one and returns the count before this call.
    static int AddCallCount(const std::string& eventName);
};

}  // namespace Halvern::Core::AnalyticsV2::Handlers
