#include "sdk/services/analytics/AnalyticsHelper.h"

#include "engine/services/CallLog.h"

namespace Halvern::DudozaDed::Analytics {

using Core::AnalyticsV2::Handlers::EFunnelAction;
using Core::AnalyticsV2::Handlers::EFunnelCategory;
using Json = nlohmann::ordered_json;

void AnalyticsHelper::SendFunnel(const char* operation, EFunnelAction action, std::string_view eventLog) {
    engine::services::CallLog::Append(kService, operation,
                                      Json{{"category", engine::EnumName(EFunnelCategory::Tutorial)},
                                           {"action", engine::EnumName(action)},
                                           {"eventLog", std::string(eventLog)}});
}

void AnalyticsHelper::SendFunnel_Open(std::string_view eventLog) { SendFunnel("SendFunnel_Open", EFunnelAction::Open, eventLog); }
void AnalyticsHelper::SendFunnel_Start(std::string_view eventLog) { SendFunnel("SendFunnel_Start", EFunnelAction::Start, eventLog); }
void AnalyticsHelper::SendFunnel_End(std::string_view eventLog) { SendFunnel("SendFunnel_End", EFunnelAction::End, eventLog); }

void AnalyticsHelper::SendStage_Start(int stage) {
    engine::services::CallLog::Append(kService, "SendStage_Start", Json{{"stage", stage}});
}
void AnalyticsHelper::SendStage_Fail(int stage) {
    engine::services::CallLog::Append(kService, "SendStage_Fail", Json{{"stage", stage}});
}
void AnalyticsHelper::SendStage_Complete(int stage, int score) {
    engine::services::CallLog::Append(kService, "SendStage_Complete", Json{{"stage", stage}, {"score", score}});
}

}  // namespace Halvern::DudozaDed::Analytics
