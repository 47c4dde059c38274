/*
 * Fans stage starts, completions and failures out to the registered stage handlers. Each public
 * call forwards to the handler overload with the same argument list, so the shape the caller
 * picked is the shape a handler sees; nothing is merged or filled in on the way. The TryAdd steps
 * choose the handler types, and the funnel step first asks the settings.
 */
#include "sdk/services/analytics/StageEventDelegator.h"

#include "sdk/services/analytics/AnalyticsSender.h"
#include "sdk/services/analytics/AnalyticsV2Settings.h"
#include "sdk/services/analytics/handlers/StageEventHandler_Adjust.h"
#include "sdk/services/analytics/handlers/StageEventHandler_ByteBrew.h"
#include "sdk/services/analytics/handlers/StageEventHandler_Firebase.h"
#include "sdk/services/analytics/handlers/StageEventHandler_Funnel.h"
#include "sdk/services/analytics/handlers/StageEventHandler_GameAnalytics.h"

namespace Halvern::Core::AnalyticsV2::Delegator {

using Handlers::IStageEventHandler;

void StageEventDelegator::StartStage(int stageId) {
    // The lambda captures the arguments by reference, here and in the calls below, so it must not
    // be kept for use after the call returns.
    ForEach([&](IStageEventHandler& h) { h.StartStage(stageId); });
}
// The world comes first: StartStage(2, 7) is world 2, stage 7.
void StageEventDelegator::StartStage(int worldId, int stageId) {
    ForEach([&](IStageEventHandler& h) { h.StartStage(worldId, stageId); });
}
void StageEventDelegator::StartStage(int worldId, int stageId, const std::string& stateName) {
    ForEach([&](IStageEventHandler& h) { h.StartStage(worldId, stageId, stateName); });
}
// A string as first argument selects the typed shape, where the int is the stage id and no world
// is given.
void StageEventDelegator::StartStage(const std::string& stageType, int stageId) {
    ForEach([&](IStageEventHandler& h) { h.StartStage(stageType, stageId); });
}
void StageEventDelegator::StartStage(const std::string& worldType, int worldId, const std::string& stageType, int stageId) {
    ForEach([&](IStageEventHandler& h) { h.StartStage(worldType, worldId, stageType, stageId); });
}
void StageEventDelegator::StartStage(const std::string& worldType, int worldId, const std::string& stageType, int stageId, const std::string& stateName) {
    ForEach([&](IStageEventHandler& h) { h.StartStage(worldType, worldId, stageType, stageId, stateName); });
}
// Here two ints are stage and score, so CompleteStage(2, 7) is stage 2 with score 7, unlike the
// two-int StartStage.
void StageEventDelegator::CompleteStage(int stageId, int score) {
    ForEach([&](IStageEventHandler& h) { h.CompleteStage(stageId, score); });
}
void StageEventDelegator::CompleteStage(int worldId, int stageId, int score) {
    ForEach([&](IStageEventHandler& h) { h.CompleteStage(worldId, stageId, score); });
}
// The score stays behind the state name, as the last argument, so the leading arguments match
// those of StartStage with a state name.
void StageEventDelegator::CompleteStage(int worldId, int stageId, const std::string& stateName, int score) {
    ForEach([&](IStageEventHandler& h) { h.CompleteStage(worldId, stageId, stateName, score); });
}
void StageEventDelegator::CompleteStage(const std::string& stageType, int stageId, int score) {
    ForEach([&](IStageEventHandler& h) { h.CompleteStage(stageType, stageId, score); });
}
void StageEventDelegator::CompleteStage(const std::string& worldType, int worldId, const std::string& stageType, int stageId, int score) {
    ForEach([&](IStageEventHandler& h) { h.CompleteStage(worldType, worldId, stageType, stageId, score); });
}
void StageEventDelegator::CompleteStage(const std::string& worldType, int worldId, const std::string& stageType, int stageId, const std::string& stateName, int score) {
    ForEach([&](IStageEventHandler& h) { h.CompleteStage(worldType, worldId, stageType, stageId, stateName, score); });
}
// Failures take the same argument lists as starts and carry no score; a score passed by habit, as
// in FailStage(7, 300), would be read as world 7, stage 300.
void StageEventDelegator::FailStage(int stageId) {
    ForEach([&](IStageEventHandler& h) { h.FailStage(stageId); });
}
void StageEventDelegator::FailStage(int worldId, int stageId) {
    ForEach([&](IStageEventHandler& h) { h.FailStage(worldId, stageId); });
}
void StageEventDelegator::FailStage(int worldId, int stageId, const std::string& stateName) {
    ForEach([&](IStageEventHandler& h) { h.FailStage(worldId, stageId, stateName); });
}
void StageEventDelegator::FailStage(const std::string& stageType, int stageId) {
    ForEach([&](IStageEventHandler& h) { h.FailStage(stageType, stageId); });
}
void StageEventDelegator::FailStage(const std::string& worldType, int worldId, const std::string& stageType, int stageId) {
    ForEach([&](IStageEventHandler& h) { h.FailStage(worldType, worldId, stageType, stageId); });
}
void StageEventDelegator::FailStage(const std::string& worldType, int worldId, const std::string& stageType, int stageId, const std::string& stateName) {
    ForEach([&](IStageEventHandler& h) { h.FailStage(worldType, worldId, stageType, stageId, stateName); });
}

void StageEventDelegator::TryAddGameAnalyticsHandler() { Add<Handlers::StageEventHandler_GameAnalytics>(); }
void StageEventDelegator::TryAddFirebaseHandler() { Add<Handlers::StageEventHandler_Firebase>(); }
void StageEventDelegator::TryAddAdjust() { Add<Handlers::StageEventHandler_Adjust>(); }
// The setting is read when this step runs, not when a stage is reported. Changing it afterwards
// neither adds nor removes the handler until the step runs again. SettingsOrDefaults supplies the
// value.
void StageEventDelegator::TryAddFunnel() {
    if (AnalyticsSender::SettingsOrDefaults().UseStageAutoFunnel()) Add<Handlers::StageEventHandler_Funnel>();
}
void StageEventDelegator::TryAddByteBrew() { Add<Handlers::StageEventHandler_ByteBrew>(); }

}  // namespace Halvern::Core::AnalyticsV2::Delegator
