/*
 * Writes each stage report to the engine log as a two-line entry and sends nothing. The overloads
 * turn ids into texts, using either the configured prefixes or the caller's type names, and hand
 * them to one function that lays out the entry. An empty text stands for a part the caller did not
 * give.
 */
#include "sdk/services/analytics/handlers/StageEventHandler_Dummy.h"

#include "engine/core/Log.h"
#include "sdk/services/analytics/AnalyticsSender.h"
#include "sdk/services/analytics/AnalyticsV2Settings.h"

namespace Halvern::Core::AnalyticsV2::Handlers {

namespace {
constexpr const char* kPrefix = "<color=#ff8855>[AnalyticsV2]</color>";
// Ids are not padded, so "Boss" and 4 give "Boss_4". The underscore means the result is never
// empty, even with an empty prefix.
std::string Text(const std::string& prefix, int id) { return prefix + "_" + std::to_string(id); }
// The prefixes are read from the settings at each call and not kept in this file.
std::string W(int id) { return Text(AnalyticsSender::SettingsOrDefaults().StageSettings().Prefix_World(), id); }
std::string S(int id) { return Text(AnalyticsSender::SettingsOrDefaults().StageSettings().Prefix_Stage(), id); }

// StartStage("Boss", 4) logs the tag and "StartStage" on the first line and "  - Boss_4" on the
// second; with world type "Sea" and id 2 the second line becomes "  - Sea_2,  Boss_4".
void Line(const char* op, const std::string& world, const std::string& stage, const std::string& state = {},
          const std::string& score = {}) {
    std::string line = std::string(kPrefix) + " " + op + "\n  - ";
    // The world is empty only when an overload passes {}, so an explicit world id of 0 is still
    // printed.
    if (!world.empty()) line += world + ",  ";
    line += stage;
    // A state given as an empty string is left out, just as if the overload without a state had
    // been called.
    if (!state.empty()) line += ",  state: " + state;
    // The score arrives as text so that empty can mean "none"; a score of 0 arrives as "0" and is
    // printed.
    if (!score.empty()) line += ",  score: " + score;
    engine::Log::Info(line);
}
std::string Sc(int score) { return std::to_string(score); }
}  // namespace

void StageEventHandler_Dummy::StartStage(int s) { Line("StartStage", {}, S(s)); }
void StageEventHandler_Dummy::StartStage(int w, int s) { Line("StartStage", W(w), S(s)); }
void StageEventHandler_Dummy::StartStage(int w, int s, const std::string& st) { Line("StartStage", W(w), S(s), st); }
// No world is shown for this form, and the caller's stage type takes the place of the configured
// prefix.
void StageEventHandler_Dummy::StartStage(const std::string& t, int s) { Line("StartStage", {}, Text(t, s)); }
void StageEventHandler_Dummy::StartStage(const std::string& wt, int w, const std::string& t, int s) {
    Line("StartStage", Text(wt, w), Text(t, s));
}
void StageEventHandler_Dummy::StartStage(const std::string& wt, int w, const std::string& t, int s, const std::string& st) {
    Line("StartStage", Text(wt, w), Text(t, s), st);
}
// The third {} skips the state so that the score lands in its own slot; without it the score would
// be printed as the state.
void StageEventHandler_Dummy::CompleteStage(int s, int score) { Line("CompleteStage", {}, S(s), {}, Sc(score)); }
void StageEventHandler_Dummy::CompleteStage(int w, int s, int score) { Line("CompleteStage", W(w), S(s), {}, Sc(score)); }
void StageEventHandler_Dummy::CompleteStage(int w, int s, const std::string& st, int score) {
    Line("CompleteStage", W(w), S(s), st, Sc(score));
}
void StageEventHandler_Dummy::CompleteStage(const std::string& t, int s, int score) {
    Line("CompleteStage", {}, Text(t, s), {}, Sc(score));
}
void StageEventHandler_Dummy::CompleteStage(const std::string& wt, int w, const std::string& t, int s, int score) {
    Line("CompleteStage", Text(wt, w), Text(t, s), {}, Sc(score));
}
void StageEventHandler_Dummy::CompleteStage(const std::string& wt, int w, const std::string& t, int s, const std::string& st,
                                            int score) {
    Line("CompleteStage", Text(wt, w), Text(t, s), st, Sc(score));
}
// Failures have no score, so their entries end after the stage or the state.
void StageEventHandler_Dummy::FailStage(int s) { Line("FailStage", {}, S(s)); }
void StageEventHandler_Dummy::FailStage(int w, int s) { Line("FailStage", W(w), S(s)); }
void StageEventHandler_Dummy::FailStage(int w, int s, const std::string& st) { Line("FailStage", W(w), S(s), st); }
void StageEventHandler_Dummy::FailStage(const std::string& t, int s) { Line("FailStage", {}, Text(t, s)); }
void StageEventHandler_Dummy::FailStage(const std::string& wt, int w, const std::string& t, int s) {
    Line("FailStage", Text(wt, w), Text(t, s));
}
void StageEventHandler_Dummy::FailStage(const std::string& wt, int w, const std::string& t, int s, const std::string& st) {
    Line("FailStage", Text(wt, w), Text(t, s), st);
}

}  // namespace Halvern::Core::AnalyticsV2::Handlers
