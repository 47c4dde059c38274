/*
 * Reports stage starts as level_start and both completions and failures as level_end, with success
 * and fail flags telling the two apart. Each overload first builds its world and stage texts and
 * then calls one of two senders. A start stores its time and its three texts in the handler, and
 * an end compares its own texts with them to decide whether it can report the time spent. One
 * start is remembered at a time, so a new start replaces the one before.
 */
#include "sdk/services/analytics/handlers/StageEventHandler_Firebase.h"

#include <chrono>
#include <vector>

#include "engine/core/EnumName.h"
#include "engine/services/AnalyticsBackend.h"
#include "sdk/services/analytics/AnalyticsSender.h"
#include "sdk/services/analytics/AnalyticsV2Settings.h"
#include "sdk/services/analytics/FirebaseTypes.h"
#include "sdk/services/analytics/handlers/NumberText.h"
#include "sdk/services/app/App.h"

namespace Halvern::Core::AnalyticsV2::Handlers {

namespace {
using engine::services::AnalyticsBackend;

// Ids have at least three digits: "Stage" with 7 gives "Stage_007" and with 1001 gives
// "Stage_1001". These texts are also what an end is matched on, so starts and ends must be built
// the same way.
std::string Text(const std::string& prefix, int id) { return prefix + "_" + NumberText::D3(id); }
std::string StageText(int id) { return Text(AnalyticsSender::SettingsOrDefaults().StageSettings().Prefix_Stage(), id); }
std::string WorldText(int id) { return Text(AnalyticsSender::SettingsOrDefaults().StageSettings().Prefix_World(), id); }
// Parameter keys come from the enumerator names, so renaming one changes the key that is sent.
std::string Key(EFirebaseParamKey k) { return engine::EnumName(k); }

// Adds only the parts that are present; an empty world or state leaves its key out instead of
// sending an empty value.
void AppendPlace(std::vector<AnalyticsBackend::Parameter>& p, const std::string& world, const std::string& stage,
                 const std::string& state) {
    if (!world.empty()) p.push_back({Key(EFirebaseParamKey::world_id), world});
    if (!stage.empty()) p.push_back({Key(EFirebaseParamKey::stage_id), stage});
    if (!state.empty()) p.push_back({Key(EFirebaseParamKey::stage_state), state});
}
}  // namespace

// Gives the start time a value before any stage has started.
StageEventHandler_Firebase::StageEventHandler_Firebase() : _startTime(engine::Clock::Get()->Now()) {}

void StageEventHandler_Firebase::SendStartEvent(const std::string& world, const std::string& stage,
                                                const std::string& stateName) {
    // The start is stored before the readiness check, so a stage begun while the backend is not
    // ready can still report its time if the backend is ready by the end.
    _startTime = engine::Clock::Get()->Now();
    _lastWorld = world;
    _lastStage = stage;
    _lastStateName = stateName;
    if (!App::IsInitedFirebase()) return;
    std::vector<AnalyticsBackend::Parameter> p;
    AppendPlace(p, world, stage, stateName);
    AnalyticsSender::TryAppendUserPropertiesToFBParam(&p);
    AnalyticsBackend::LogEvent(engine::EnumName(EFirebaseEvent::level_start), p);
}

// The stored start is read but not cleared, so a second end for the same stage without a new start
// is again measured from that same start.
void StageEventHandler_Firebase::SendEndEvent(const std::string& world, const std::string& stage,
                                              const std::string& stateName, bool isComplete) {
    if (!App::IsInitedFirebase()) return;
    std::vector<AnalyticsBackend::Parameter> p;
    // Exactly one of the two flags is 1: a completion sends success 1 and fail 0, a failure the
    // reverse.
    p.push_back({Key(EFirebaseParamKey::success), std::int64_t{isComplete ? 1 : 0}});
    p.push_back({Key(EFirebaseParamKey::fail), std::int64_t{isComplete ? 0 : 1}});
    AppendPlace(p, world, stage, stateName);
    // All three texts must match the latest start. After StartStage(3), an end that also names
    // world 1 does not match, because the start stored an empty world; the event is then sent
    // without a time.
    if (world == _lastWorld && stage == _lastStage && stateName == _lastStateName) {
        // The duration is a double in seconds, so an interval of 1500 ms is sent as 1.5.
        const std::chrono::duration<double> spent = engine::Clock::Get()->Now() - _startTime;
        p.push_back({Key(EFirebaseParamKey::timespent), spent.count()});
    }
    // This must come after the other parameters are in place and before the event is logged, so
    // that one list carries everything.
    AnalyticsSender::TryAppendUserPropertiesToFBParam(&p);
    AnalyticsBackend::LogEvent(engine::EnumName(EFirebaseEvent::level_end), p);
}

// An empty world, not world 0, marks that none was given, so this start is not matched by an end
// naming world 0.
void StageEventHandler_Firebase::StartStage(int s) { SendStartEvent({}, StageText(s), {}); }
void StageEventHandler_Firebase::StartStage(int w, int s) { SendStartEvent(WorldText(w), StageText(s), {}); }
void StageEventHandler_Firebase::StartStage(int w, int s, const std::string& st) { SendStartEvent(WorldText(w), StageText(s), st); }
void StageEventHandler_Firebase::StartStage(const std::string& t, int s) { SendStartEvent({}, Text(t, s), {}); }
void StageEventHandler_Firebase::StartStage(const std::string& wt, int w, const std::string& t, int s) {
    SendStartEvent(Text(wt, w), Text(t, s), {});
}
void StageEventHandler_Firebase::StartStage(const std::string& wt, int w, const std::string& t, int s, const std::string& st) {
    SendStartEvent(Text(wt, w), Text(t, s), st);
}

// The score is unnamed and not sent; in this form the first int is the stage.
void StageEventHandler_Firebase::CompleteStage(int s, int) { SendEndEvent({}, StageText(s), {}, true); }
void StageEventHandler_Firebase::CompleteStage(int w, int s, int) { SendEndEvent(WorldText(w), StageText(s), {}, true); }
void StageEventHandler_Firebase::CompleteStage(int w, int s, const std::string& st, int) {
    SendEndEvent(WorldText(w), StageText(s), st, true);
}
void StageEventHandler_Firebase::CompleteStage(const std::string& t, int s, int) { SendEndEvent({}, Text(t, s), {}, true); }
void StageEventHandler_Firebase::CompleteStage(const std::string& wt, int w, const std::string& t, int s, int) {
    SendEndEvent(Text(wt, w), Text(t, s), {}, true);
}
void StageEventHandler_Firebase::CompleteStage(const std::string& wt, int w, const std::string& t, int s,
                                               const std::string& st, int) {
    SendEndEvent(Text(wt, w), Text(t, s), st, true);
}

// Failures use the same text builders as starts, which lets them match the stored start and report
// the time spent.
void StageEventHandler_Firebase::FailStage(int s) { SendEndEvent({}, StageText(s), {}, false); }
void StageEventHandler_Firebase::FailStage(int w, int s) { SendEndEvent(WorldText(w), StageText(s), {}, false); }
void StageEventHandler_Firebase::FailStage(int w, int s, const std::string& st) { SendEndEvent(WorldText(w), StageText(s), st, false); }
void StageEventHandler_Firebase::FailStage(const std::string& t, int s) { SendEndEvent({}, Text(t, s), {}, false); }
void StageEventHandler_Firebase::FailStage(const std::string& wt, int w, const std::string& t, int s) {
    SendEndEvent(Text(wt, w), Text(t, s), {}, false);
}
void StageEventHandler_Firebase::FailStage(const std::string& wt, int w, const std::string& t, int s, const std::string& st) {
    SendEndEvent(Text(wt, w), Text(t, s), st, false);
}

}  // namespace Halvern::Core::AnalyticsV2::Handlers
