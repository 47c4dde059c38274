/*
 * Reports stage starts, completions and fails as progression events of the game-analytics SDK. The
 * overloads turn their ids into texts and pass them to Send from the widest to the narrowest:
 * world, stage, state. Without a world the stage moves up to the first place. The handler keeps no
 * state and applies no stage limit, so a call leads straight to one event.
 */
#include "sdk/services/analytics/handlers/StageEventHandler_GameAnalytics.h"

#include <optional>

#include "engine/services/GameAnalyticsService.h"
#include "sdk/services/analytics/AnalyticsSender.h"
#include "sdk/services/analytics/AnalyticsV2Settings.h"

namespace Halvern::Core::AnalyticsV2::Handlers {

namespace {
using engine::services::GameAnalyticsService;
using Status = engine::services::GAProgressionStatus;

// Joins prefix and number without padding: "Boss" and 7 give "Boss_7". The untyped overloads take
// the prefix from the settings, the typed ones use the caller's text.
std::string Text(const std::string& prefix, int id) { return prefix + "_" + std::to_string(id); }
// The settings are asked on each call, not once at start-up, so no prefix is held here that could
// become stale.
std::string StageText(int id) { return Text(AnalyticsSender::SettingsOrDefaults().StageSettings().Prefix_Stage(), id); }
std::string WorldText(int id) { return Text(AnalyticsSender::SettingsOrDefaults().StageSettings().Prefix_World(), id); }

// An unused place is passed as an empty string. The score is optional so that "no score" stays
// distinct from a score of 0: starts and fails leave it out, completions pass the number even when
// it is 0.
void Send(Status status, const std::string& p1, const std::string& p2 = {}, const std::string& p3 = {},
          std::optional<int> score = std::nullopt) {
    GameAnalyticsService::AddProgressionEvent(status, p1, p2, p3, score);
}
}  // namespace

void StageEventHandler_GameAnalytics::StartStage(int s) { Send(Status::Start, StageText(s)); }
void StageEventHandler_GameAnalytics::StartStage(int w, int s) { Send(Status::Start, WorldText(w), StageText(s)); }
void StageEventHandler_GameAnalytics::StartStage(int w, int s, const std::string& st) {
    Send(Status::Start, WorldText(w), StageText(s), st);
}
void StageEventHandler_GameAnalytics::StartStage(const std::string& t, int s) { Send(Status::Start, Text(t, s)); }
void StageEventHandler_GameAnalytics::StartStage(const std::string& wt, int w, const std::string& t, int s) {
    Send(Status::Start, Text(wt, w), Text(t, s));
}
void StageEventHandler_GameAnalytics::StartStage(const std::string& wt, int w, const std::string& t, int s,
                                                 const std::string& st) {
    Send(Status::Start, Text(wt, w), Text(t, s), st);
}

// The two empty places must be written out because the score is the last parameter of Send. The
// stage stands first here, as in the matching start and fail, so the three events name the same
// progression.
void StageEventHandler_GameAnalytics::CompleteStage(int s, int score) { Send(Status::Complete, StageText(s), {}, {}, score); }
void StageEventHandler_GameAnalytics::CompleteStage(int w, int s, int score) {
    Send(Status::Complete, WorldText(w), StageText(s), {}, score);
}
void StageEventHandler_GameAnalytics::CompleteStage(int w, int s, const std::string& st, int score) {
    Send(Status::Complete, WorldText(w), StageText(s), st, score);
}
void StageEventHandler_GameAnalytics::CompleteStage(const std::string& t, int s, int score) {
    Send(Status::Complete, Text(t, s), {}, {}, score);
}
void StageEventHandler_GameAnalytics::CompleteStage(const std::string& wt, int w, const std::string& t, int s, int score) {
    Send(Status::Complete, Text(wt, w), Text(t, s), {}, score);
}
// The fullest form fills the three places: types "Area" and "Boss" with world 2, stage 7 and state
// "Hard" give "Area_2", "Boss_7" and "Hard".
void StageEventHandler_GameAnalytics::CompleteStage(const std::string& wt, int w, const std::string& t, int s,
                                                    const std::string& st, int score) {
    Send(Status::Complete, Text(wt, w), Text(t, s), st, score);
}

void StageEventHandler_GameAnalytics::FailStage(int s) { Send(Status::Fail, StageText(s)); }
void StageEventHandler_GameAnalytics::FailStage(int w, int s) { Send(Status::Fail, WorldText(w), StageText(s)); }
void StageEventHandler_GameAnalytics::FailStage(int w, int s, const std::string& st) {
    Send(Status::Fail, WorldText(w), StageText(s), st);
}
void StageEventHandler_GameAnalytics::FailStage(const std::string& t, int s) { Send(Status::Fail, Text(t, s)); }
void StageEventHandler_GameAnalytics::FailStage(const std::string& wt, int w, const std::string& t, int s) {
    Send(Status::Fail, Text(wt, w), Text(t, s));
}
void StageEventHandler_GameAnalytics::FailStage(const std::string& wt, int w, const std::string& t, int s,
                                                const std::string& st) {
    Send(Status::Fail, Text(wt, w), Text(t, s), st);
}

}  // namespace Halvern::Core::AnalyticsV2::Handlers
