/*
 * Turns stage starts and completions into attribution events whose tokens are looked up by stage
 * id. Overloads that carry type names first compare them with the configured keys, while those
 * with plain ids go straight to the lookup. World ids, states and scores play no part in the
 * result.
 */
#include "sdk/services/analytics/handlers/StageEventHandler_Adjust.h"

#include "engine/services/AttributionService.h"
#include "sdk/services/analytics/AdjustEventSettings.h"
#include "sdk/services/analytics/AnalyticsSender.h"
#include "sdk/services/analytics/AnalyticsV2Settings.h"
#include "sdk/services/analytics/DebugLogger.h"

namespace Halvern::Core::AnalyticsV2::Handlers {

namespace {
// Stage 5 of world 1 and stage 5 of world 2 ask for the same token, because only the action and
// the stage id enter the lookup.
void Send(ESpecificActionStyle action, const char* funcName, int stageId) {
    std::string token;
    // The lookup must run first, as it fills the token that the second test reads. A stage with no
    // token, or with an empty one, is skipped silently.
    if (!AdjustEventSettings::TryGetSpecificEventToken(ESpecificValueStyle::Level, action, stageId, token) || token.empty())
        return;
    DebugLogger::Log("StageEventHandler_Adjust", funcName, "valueStyle: Level,  stageId: " + std::to_string(stageId));
    engine::services::AttributionService::TrackEvent(token);
}
void SendStart(int stageId) { Send(ESpecificActionStyle::Start, "SendStartEvent", stageId); }
// A completion is looked up under the action End; the function name passed along serves only the
// debug line.
void SendComplete(int stageId) { Send(ESpecificActionStyle::End, "SendCompleteEvent", stageId); }

const AnalyticsV2Settings::_StageSettings& Keys() { return AnalyticsSender::SettingsOrDefaults().StageSettings(); }
bool IsStage(const std::string& stageType) { return stageType == Keys().AdjustKey_Stage(); }
// Both names must match their keys exactly, including case; the world id is not compared.
bool IsWorldStage(const std::string& worldType, const std::string& stageType) {
    return worldType == Keys().AdjustKey_World() && stageType == Keys().AdjustKey_Stage();
}
}  // namespace

void StageEventHandler_Adjust::StartStage(int s) { SendStart(s); }
void StageEventHandler_Adjust::StartStage(int, int s) { SendStart(s); }
void StageEventHandler_Adjust::StartStage(int, int s, const std::string&) { SendStart(s); }
// Any other stage type sends nothing, even if a token is configured for that stage id.
void StageEventHandler_Adjust::StartStage(const std::string& t, int s) {
    if (IsStage(t)) SendStart(s);
}
void StageEventHandler_Adjust::StartStage(const std::string& wt, int, const std::string& t, int s) {
    if (IsWorldStage(wt, t)) SendStart(s);
}
void StageEventHandler_Adjust::StartStage(const std::string& wt, int, const std::string& t, int s, const std::string&) {
    if (IsWorldStage(wt, t)) SendStart(s);
}

// The last int of every CompleteStage overload is the score, which is ignored here.
void StageEventHandler_Adjust::CompleteStage(int s, int) { SendComplete(s); }
void StageEventHandler_Adjust::CompleteStage(int, int s, int) { SendComplete(s); }
void StageEventHandler_Adjust::CompleteStage(int, int s, const std::string&, int) { SendComplete(s); }
void StageEventHandler_Adjust::CompleteStage(const std::string& t, int s, int) {
    if (IsStage(t)) SendComplete(s);
}
void StageEventHandler_Adjust::CompleteStage(const std::string& wt, int, const std::string& t, int s, int) {
    if (IsWorldStage(wt, t)) SendComplete(s);
}
void StageEventHandler_Adjust::CompleteStage(const std::string& wt, int, const std::string& t, int s, const std::string&, int) {
    if (IsWorldStage(wt, t)) SendComplete(s);
}

// Failures send nothing in any of the six overloads.
void StageEventHandler_Adjust::FailStage(int) {}
void StageEventHandler_Adjust::FailStage(int, int) {}
void StageEventHandler_Adjust::FailStage(int, int, const std::string&) {}
void StageEventHandler_Adjust::FailStage(const std::string&, int) {}
void StageEventHandler_Adjust::FailStage(const std::string&, int, const std::string&, int) {}
void StageEventHandler_Adjust::FailStage(const std::string&, int, const std::string&, int, const std::string&) {}

}  // namespace Halvern::Core::AnalyticsV2::Handlers
