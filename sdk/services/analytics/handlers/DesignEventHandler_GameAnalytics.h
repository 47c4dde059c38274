#pragma once
// Design events to the game-analytics SDK: the given parts joined with ':' in argument order, with
// the value when the overload has one. Nothing is logged.
#include "sdk/services/analytics/IDesignEventHandler.h"

namespace Halvern::Core::AnalyticsV2::Handlers {

class DesignEventHandler_GameAnalytics : public IDesignEventHandler {
public:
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
};

}  // namespace Halvern::Core::AnalyticsV2::Handlers
