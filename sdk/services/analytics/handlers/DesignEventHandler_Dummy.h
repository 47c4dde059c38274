/*
 * Lets design events be watched in the log through the same interface the sending handlers
 * implement, with a pair of overloads, without and with a value, for each depth from no category
 * to three.
 */
#pragma once
// Writes design events to the engine log and sends nothing; no delegator adds it.
#include "sdk/services/analytics/IDesignEventHandler.h"

namespace Halvern::Core::AnalyticsV2::Handlers {

class DesignEventHandler_Dummy : public IDesignEventHandler {
public:
    void SendEvent(const std::string& eventName) override;
    void SendEvent(const std::string& eventName, float eventValue) override;
    // Overloads are told apart by argument count and by a trailing float, so two strings mean
    // category and name.
    void SendEvent(const std::string& category, const std::string& eventName) override;
    void SendEvent(const std::string& category, const std::string& eventName, float eventValue) override;
    void SendEvent(const std::string& mainCategory, const std::string& subCategory, const std::string& eventName) override;
    void SendEvent(const std::string& mainCategory, const std::string& subCategory, const std::string& eventName,
                   float eventValue) override;
    // The event name is the last string in every overload, after its categories.
    void SendEvent(const std::string& mainCategory, const std::string& subCategory1, const std::string& subCategory2,
                   const std::string& eventName) override;
    void SendEvent(const std::string& mainCategory, const std::string& subCategory1, const std::string& subCategory2,
                   const std::string& eventName, float eventValue) override;
};

}  // namespace Halvern::Core::AnalyticsV2::Handlers
