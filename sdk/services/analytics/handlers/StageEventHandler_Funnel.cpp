/*
 * Turns stage starts and completions into design events whose name has three parts joined by
 * colons: category, stage log and action. The start and completion overloads share one path: Open
 * checks the stage number, a Log overload builds the middle part from the ids and texts it is
 * given, and Send hands the finished name to the service. Scores are left out, and nothing is
 * remembered between calls, so an End does not depend on an earlier Start.
 */
#include "sdk/services/analytics/handlers/StageEventHandler_Funnel.h"

#include "engine/core/EnumName.h"
#include "engine/services/GameAnalyticsService.h"
#include "sdk/services/analytics/AnalyticsSender.h"
#include "sdk/services/analytics/AnalyticsV2Settings.h"
#include "sdk/services/analytics/EFunnelAction.h"
#include "sdk/services/analytics/EFunnelCategory.h"
#include "sdk/services/analytics/handlers/NumberText.h"
#include "sdk/services/analytics/handlers/StageFunnelGate.h"

namespace Halvern::Core::AnalyticsV2::Handlers {

namespace {
// The member names of the design events' middle part.
constexpr const char* kFirstOpen = "FirstOpen";
constexpr const char* kWorld = "World";
constexpr const char* kLevel = "Level";

void Send(EFunnelAction action, const std::string& eventLog) {
    engine::services::GameAnalyticsService::AddDesignEvent(engine::EnumName(EFunnelCategory::Tutorial) + ":" + eventLog + ":" +
                                                           engine::EnumName(action));
}
std::string Log(int s) { return kLevel + NumberText::D3(s); }
// World and stage are joined by an underscore because the colon separates the three parts of the
// event name. A state name is added behind a further underscore.
std::string Log(int w, int s) { return kWorld + NumberText::D3(w) + "_" + kLevel + NumberText::D3(s); }
std::string Log(int w, int s, const std::string& st) { return Log(w, s) + "_" + st; }
std::string Log(const std::string& t, int s) { return t + NumberText::D3(s); }
std::string Log(const std::string& wt, int w, const std::string& t, int s) {
    return wt + NumberText::D3(w) + "_" + t + NumberText::D3(s);
}
std::string Log(const std::string& wt, int w, const std::string& t, int s, const std::string& st) {
    return Log(wt, w, t, s) + "_" + st;
}
// The gate sees the stage number alone. Stage 2 of world 5 is judged just like stage 2 of world 1.
bool Open(int stageId) { return StageFunnelGate::Passes(stageId); }
// For the first stage the whole log is replaced, a state name included. Completions go straight to
// Send, so that stage starts as FirstOpen but ends under its own log.
void Start(bool first, const std::string& log) { Send(EFunnelAction::Start, first ? kFirstOpen : log); }
}  // namespace

void StageEventHandler_Funnel::StartStage(int s) {
    if (Open(s)) Start(s == 1, Log(s));
}
void StageEventHandler_Funnel::StartStage(int w, int s) {
    if (Open(s)) Start(w == 1 && s == 1, Log(w, s));
}
void StageEventHandler_Funnel::StartStage(int w, int s, const std::string& st) {
    if (Open(s)) Start(w == 1 && s == 1, Log(w, s, st));
}
// Typed starts use the untyped logs; only completions name their types.
void StageEventHandler_Funnel::StartStage(const std::string&, int s) {
    if (Open(s)) Start(s == 1, Log(s));
}
void StageEventHandler_Funnel::StartStage(const std::string&, int w, const std::string&, int s) {
    if (Open(s)) Start(w == 1 && s == 1, Log(w, s));
}
void StageEventHandler_Funnel::StartStage(const std::string&, int w, const std::string&, int s, const std::string& st) {
    if (Open(s)) Start(w == 1 && s == 1, Log(w, s, st));
}

void StageEventHandler_Funnel::CompleteStage(int s, int) {
    if (Open(s)) Send(EFunnelAction::End, Log(s));
}
void StageEventHandler_Funnel::CompleteStage(int w, int s, int) {
    if (Open(s)) Send(EFunnelAction::End, Log(w, s));
}
void StageEventHandler_Funnel::CompleteStage(int w, int s, const std::string& st, int) {
    if (Open(s)) Send(EFunnelAction::End, Log(w, s, st));
}
void StageEventHandler_Funnel::CompleteStage(const std::string& t, int s, int) {
    if (Open(s)) Send(EFunnelAction::End, Log(t, s));
}
// The caller's texts stand where the untyped log has World and Level: types "Area" and "Boss" give
// Area with the world number, an underscore, then Boss with the stage number.
void StageEventHandler_Funnel::CompleteStage(const std::string& wt, int w, const std::string& t, int s, int) {
    if (Open(s)) Send(EFunnelAction::End, Log(wt, w, t, s));
}
void StageEventHandler_Funnel::CompleteStage(const std::string& wt, int w, const std::string& t, int s,
                                             const std::string& st, int) {
    if (Open(s)) Send(EFunnelAction::End, Log(wt, w, t, s, st));
}

// Fails are dropped without asking the gate, so a failed try leaves its Start without an End until
// the stage is completed.
void StageEventHandler_Funnel::FailStage(int) {}
void StageEventHandler_Funnel::FailStage(int, int) {}
void StageEventHandler_Funnel::FailStage(int, int, const std::string&) {}
void StageEventHandler_Funnel::FailStage(const std::string&, int) {}
void StageEventHandler_Funnel::FailStage(const std::string&, int, const std::string&, int) {}
void StageEventHandler_Funnel::FailStage(const std::string&, int, const std::string&, int, const std::string&) {}

}  // namespace Halvern::Core::AnalyticsV2::Handlers
