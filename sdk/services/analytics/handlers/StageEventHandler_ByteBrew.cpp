/*
 * Reduces every stage overload to one progression event made of a kind, a world text and a stage
 * text. Missing type names are filled from the configured prefixes and a missing world id becomes
 * 0, so each event has both parts. Only completions pass a score on, and state names are dropped.
 */
#include "sdk/services/analytics/handlers/StageEventHandler_ByteBrew.h"

#include <optional>

#include "engine/services/ABTestService.h"
#include "sdk/services/analytics/AnalyticsSender.h"
#include "sdk/services/analytics/AnalyticsV2Settings.h"

namespace Halvern::Core::AnalyticsV2::Handlers {

namespace {
using Kind = engine::services::ABTestService::ProgressionType;

// Ids are joined without padding: world type "Sea" with id 2 and stage type "Boss" with id 7 give
// "Sea_2" and "Boss_7".
void Send(Kind kind, const std::string& worldType, int worldId, const std::string& stageType, int stageId,
          std::optional<int> score = std::nullopt) {
    // An optional keeps "no score" apart from a score of 0: starts and failures send no value,
    // while a completion with 0 sends "0".
    std::optional<std::string> value;
    if (score) value = std::to_string(*score);
    engine::services::ABTestService::NewProgressionEvent(kind, worldType + "_" + std::to_string(worldId),
                                                         stageType + "_" + std::to_string(stageId), value);
}
// The prefixes are fetched from the settings on each call, not cached here.
const std::string& World() { return AnalyticsSender::SettingsOrDefaults().StageSettings().Prefix_World(); }
const std::string& Stage() { return AnalyticsSender::SettingsOrDefaults().StageSettings().Prefix_Stage(); }
}  // namespace

// With no world given, the event goes under world 0, the same environment as an explicit world id
// of 0.
void StageEventHandler_ByteBrew::StartStage(int s) { Send(Kind::Started, World(), 0, Stage(), s); }
void StageEventHandler_ByteBrew::StartStage(int w, int s) { Send(Kind::Started, World(), w, Stage(), s); }
void StageEventHandler_ByteBrew::StartStage(int w, int s, const std::string&) { Send(Kind::Started, World(), w, Stage(), s); }
// Only the stage type is replaced by the caller's name; the world still uses the configured prefix
// and id 0.
void StageEventHandler_ByteBrew::StartStage(const std::string& t, int s) { Send(Kind::Started, World(), 0, t, s); }
void StageEventHandler_ByteBrew::StartStage(const std::string& wt, int w, const std::string& t, int s) {
    Send(Kind::Started, wt, w, t, s);
}
// The state is left out, so two states of one stage give identical events.
void StageEventHandler_ByteBrew::StartStage(const std::string& wt, int w, const std::string& t, int s, const std::string&) {
    Send(Kind::Started, wt, w, t, s);
}

// The two ints are stage and score here, whereas in StartStage and FailStage two ints are world
// and stage.
void StageEventHandler_ByteBrew::CompleteStage(int s, int score) { Send(Kind::Completed, World(), 0, Stage(), s, score); }
void StageEventHandler_ByteBrew::CompleteStage(int w, int s, int score) { Send(Kind::Completed, World(), w, Stage(), s, score); }
void StageEventHandler_ByteBrew::CompleteStage(int w, int s, const std::string&, int score) {
    Send(Kind::Completed, World(), w, Stage(), s, score);
}
void StageEventHandler_ByteBrew::CompleteStage(const std::string& t, int s, int score) {
    Send(Kind::Completed, World(), 0, t, s, score);
}
void StageEventHandler_ByteBrew::CompleteStage(const std::string& wt, int w, const std::string& t, int s, int score) {
    Send(Kind::Completed, wt, w, t, s, score);
}
void StageEventHandler_ByteBrew::CompleteStage(const std::string& wt, int w, const std::string& t, int s, const std::string&,
                                               int score) {
    Send(Kind::Completed, wt, w, t, s, score);
}

// Failures follow the same fallbacks as starts, so the start and the failure of one stage carry
// matching texts.
void StageEventHandler_ByteBrew::FailStage(int s) { Send(Kind::Failed, World(), 0, Stage(), s); }
void StageEventHandler_ByteBrew::FailStage(int w, int s) { Send(Kind::Failed, World(), w, Stage(), s); }
void StageEventHandler_ByteBrew::FailStage(int w, int s, const std::string&) { Send(Kind::Failed, World(), w, Stage(), s); }
void StageEventHandler_ByteBrew::FailStage(const std::string& t, int s) { Send(Kind::Failed, World(), 0, t, s); }
void StageEventHandler_ByteBrew::FailStage(const std::string& wt, int w, const std::string& t, int s) {
    Send(Kind::Failed, wt, w, t, s);
}
void StageEventHandler_ByteBrew::FailStage(const std::string& wt, int w, const std::string& t, int s, const std::string&) {
    Send(Kind::Failed, wt, w, t, s);
}

}  // namespace Halvern::Core::AnalyticsV2::Handlers
