#pragma once
// The game's one door to the SDK's funnel and stage analytics. Every call is recorded in the
// services call log as ("AnalyticsHelper", "<operation>", arguments); the category is always
// Tutorial. Until the analytics sender stands behind it, the record is all that happens.
// Nothing is reported back to the caller.
#include <string>
#include <string_view>

#include "sdk/services/analytics/EFunnelAction.h"
#include "sdk/services/analytics/EFunnelCategory.h"

namespace Halvern::DudozaDed::Analytics {

class AnalyticsHelper {
public:
    static constexpr const char* kService = "AnalyticsHelper";

    static void SendFunnel_Open(std::string_view eventLog);
    static void SendFunnel_Start(std::string_view eventLog);
    static void SendFunnel_End(std::string_view eventLog);
    static void SendStage_Start(int stage);
    static void SendStage_Fail(int stage);
    static void SendStage_Complete(int stage, int score);

    AnalyticsHelper() = delete;

private:
    static void SendFunnel(const char* operation, Core::AnalyticsV2::Handlers::EFunnelAction action,
                           std::string_view eventLog);
};

}  // namespace Halvern::DudozaDed::Analytics
