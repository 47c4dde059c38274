#pragma once
// The game's one door to the SDK's funnel and stage analytics: each call goes to the analytics
// sender's funnel or stage delegator (initialising the fan-out when the start-up routine has not
// yet), which passes it to every service that takes that kind. The funnel category is always
// Tutorial. Nothing is reported back to the caller.
#include <string>
#include <string_view>

namespace Halvern::DudozaDed::Analytics {

class AnalyticsHelper {
public:
    static void SendFunnel_Open(std::string_view eventLog);
    static void SendFunnel_Start(std::string_view eventLog);
    static void SendFunnel_End(std::string_view eventLog);
    static void SendStage_Start(int stage);
    static void SendStage_Fail(int stage);
    static void SendStage_Complete(int stage, int score);

    AnalyticsHelper() = delete;
};

}  // namespace Halvern::DudozaDed::Analytics
