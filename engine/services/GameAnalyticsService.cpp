/*
 * Turns each analytics call into a call-log entry and keeps two pieces of state beside it: the
 * initialized flag and a map of named timers. The event methods build a JSON object, leave out
 * optional parts that were not given and hand it to the shared Log helper; none of them checks the
 * flag. A timer is started, paused, resumed and stopped under one key, and StopTimer returns the
 * measured milliseconds and forgets the key.
 */
#include "engine/services/GameAnalyticsService.h"

#include <cmath>
#include <map>
#include <string>

#include "engine/core/Statics.h"
#include "engine/core/World.h"
#include "engine/services/CallLog.h"

namespace engine::services {
namespace {
using Json = nlohmann::ordered_json;

// The measured time is kept plus, while the timer runs, Now() minus started. During a pause
// started is stale and must not be used.
struct Timer {
    double started = 0;  // [Units: s] unscaled time of the last start or resume
    double kept = 0;     // [Units: s] measured before the last pause
    bool paused = false;
};
struct GameAnalyticsState {
    bool initialized = false;
    // The transparent comparison lets find take a string_view key without building a string first.
    std::map<std::string, Timer, std::less<>> timers;
};
Static<GameAnalyticsState> g_state;
GameAnalyticsState& TheState() { return g_state.Get(); }

// Without a current world the clock reads 0.
double Now() {
    World* w = World::Current();
    return w ? w->time().unscaledTime : 0.0;
}
void Log(const char* call, Json args = Json::object()) { CallLog::Append(GameAnalyticsService::kService, call, std::move(args)); }
}  // namespace

void GameAnalyticsService::SetBuild(std::string_view build) { Log("SetBuild", {{"build", std::string(build)}}); }

void GameAnalyticsService::Initialize() {
    TheState().initialized = true;
    Log("Initialize");
}

bool GameAnalyticsService::IsInitialized() { return TheState().initialized; }

void GameAnalyticsService::SubscribeMaxImpressions() { Log("SubscribeMaxImpressions"); }

void GameAnalyticsService::SetCustomDimension01(std::string_view value) {
    Log("SetCustomDimension01", {{"value", std::string(value)}});
}

void GameAnalyticsService::AddProgressionEvent(GAProgressionStatus status, std::string_view p1, std::string_view p2,
                                               std::string_view p3, std::optional<int> score) {
    // Status and the first part are written even when the part is empty. A score of 0 is still
    // logged, because only an unset optional leaves the member out.
    Json args{{"status", EnumName(status)}, {"progression01", std::string(p1)}};
    if (!p2.empty()) args["progression02"] = std::string(p2);
    if (!p3.empty()) args["progression03"] = std::string(p3);
    if (score) args["score"] = *score;
    Log("AddProgressionEvent", std::move(args));
}

void GameAnalyticsService::AddDesignEvent(std::string_view eventName, std::optional<float> value) {
    Json args{{"eventName", std::string(eventName)}};
    if (value) args["value"] = *value;
    Log("AddDesignEvent", std::move(args));
}

void GameAnalyticsService::AddAdEvent(GAAdAction action, GAAdType type, std::string_view sdkName,
                                      std::string_view placement, std::optional<GAAdError> noAdReason,
                                      std::optional<std::int64_t> duration) {
    Json args{{"action", EnumName(action)}, {"type", EnumName(type)}, {"sdk", std::string(sdkName)},
              {"placement", std::string(placement)}};
    if (noAdReason) args["noAdReason"] = EnumName(*noAdReason);
    if (duration) args["duration"] = *duration;
    Log("AddAdEvent", std::move(args));
}

void GameAnalyticsService::AddBusinessEvent(std::string_view currency, int amount, std::string_view itemType,
                                            std::string_view itemId, std::string_view cartType) {
    Log("AddBusinessEvent", {{"currency", std::string(currency)}, {"amount", amount}, {"itemType", std::string(itemType)},
                             {"itemId", std::string(itemId)}, {"cartType", std::string(cartType)}});
}

void GameAnalyticsService::AddResourceEvent(GAResourceFlow flow, std::string_view currency, float amount,
                                            std::string_view itemType, std::string_view itemId) {
    Log("AddResourceEvent", {{"flow", EnumName(flow)}, {"currency", std::string(currency)}, {"amount", amount},
                             {"itemType", std::string(itemType)}, {"itemId", std::string(itemId)}});
}

void GameAnalyticsService::StartTimer(std::string_view key) {
    // Starting a key again replaces its timer, so time kept earlier and a pause in progress are
    // both dropped.
    TheState().timers.insert_or_assign(std::string(key), Timer{Now(), 0, false});
    Log("StartTimer", {{"key", std::string(key)}});
}

void GameAnalyticsService::PauseTimer(std::string_view key) {
    // Logged before the lookup, so pausing an unknown or already paused key still leaves an entry.
    Log("PauseTimer", {{"key", std::string(key)}});
    auto it = TheState().timers.find(key);
    // A second pause must end here, or the span since started would be added to kept twice.
    if (it == TheState().timers.end() || it->second.paused) return;
    it->second.kept += Now() - it->second.started;
    it->second.paused = true;
}

void GameAnalyticsService::ResumeTimer(std::string_view key) {
    Log("ResumeTimer", {{"key", std::string(key)}});
    auto it = TheState().timers.find(key);
    // A running timer is left alone, since moving its start to now would lose the time since it
    // last started.
    if (it == TheState().timers.end() || !it->second.paused) return;
    it->second.started = Now();
    it->second.paused = false;
}

std::int64_t GameAnalyticsService::StopTimer(std::string_view key) {
    auto& timers = TheState().timers;
    auto it = timers.find(key);
    std::int64_t ms = 0;
    if (it != timers.end()) {
        // Started at 10 s, paused at 12, resumed at 15 and stopped at 16.5, a timer has kept 2 and
        // runs for 1.5, which gives 3500 ms. Stopped while paused, it counts kept alone.
        double seconds = it->second.kept + (it->second.paused ? 0 : Now() - it->second.started);
        ms = static_cast<std::int64_t>(std::llround(seconds * 1000.0));
        timers.erase(it);
    }
    Log("StopTimer", {{"key", std::string(key)}, {"duration", ms}});
    return ms;
}

}  // namespace engine::services
