/*
 * Imitates an analytics and remote-value service by writing calls to the call log and answering
 * after delays taken from settings. Event calls only log, while Initialize and
 * RemoteConfigsUpdated also schedule a later answer that changes the shared ABTestState.
 * GetRemoteConfigForKey reads the values that the latest answer stored, under the same mutex the
 * answer takes.
 */
#include "engine/services/ABTestService.h"

#include <mutex>

#include "engine/core/Statics.h"
#include "engine/services/CallLog.h"
#include "engine/services/StandIn.h"

namespace engine::services {
namespace {
using Json = nlohmann::ordered_json;

struct ABTestState {
    bool initialized = false;
    bool libraryReady = false;
    std::mutex mutex;  // the worker's answer writes the values the main loop reads
    // The transparent std::less<> lets find take a string_view without building a std::string.
    std::map<std::string, std::string, std::less<>> remote;
};
Static<ABTestState> g_state;
ABTestState& TheState() { return g_state.Get(); }

void Log(const char* call, Json args = Json::object()) { CallLog::Append(ABTestService::kService, call, std::move(args)); }
}  // namespace

void ABTestService::Initialize() {
    Log("Initialize");
    // A repeated call is still logged but starts no second delay. IsInitialized turns true at
    // once, the library's own readiness only after initDelay.
    if (TheState().initialized) return;
    TheState().initialized = true;
    StandIn::After(kService, "Initialize", StandIn::Number(StandIn::Section(kSettings), "initDelay", 0.2),
                   [] { TheState().libraryReady = true; });
}

bool ABTestService::IsInitialized() { return TheState().initialized; }
bool ABTestService::IsByteBrewInitialized() { return TheState().libraryReady; }

void ABTestService::RemoteConfigsUpdated(std::function<void()> done) {
    Log("RemoteConfigsUpdated");
    const Json settings = StandIn::Section(kSettings);
    Json values = settings.value("remoteValues", Json::object());
    std::map<std::string, std::string, std::less<>> fresh;
    // Text is kept as it is and other kinds become JSON text, so the number 5 is stored as "5" and
    // true as "true". If remoteValues is not an object, the map stays empty and lookups give their
    // defaults.
    if (values.is_object())
        for (auto& [k, v] : values.items()) fresh[k] = v.is_string() ? v.get<std::string>() : v.dump();
    StandIn::AfterOnWorker(kService, "RemoteConfigsUpdated", StandIn::Number(settings, "remoteDelay", 0.5),
                           [done = std::move(done), fresh = std::move(fresh)]() mutable {
                               {
                                   std::lock_guard lock(TheState().mutex);
                                   // Replaces the whole map, so keys missing from the new values
                                   // fall back to the default again.
                                   TheState().remote = std::move(fresh);
                               }
                               // Called after the lock's scope has closed: std::mutex is not
                               // recursive, and a callback that calls GetRemoteConfigForKey would
                               // otherwise deadlock.
                               if (done) done();
                           });
}

std::string ABTestService::GetRemoteConfigForKey(std::string_view key, std::string_view defaultValue) {
    std::lock_guard lock(TheState().mutex);
    auto it = TheState().remote.find(key);
    // Returns a copy made under the lock, so a later update cannot change the text a caller holds.
    return it != TheState().remote.end() ? it->second : std::string(defaultValue);
}

void ABTestService::NewCustomEvent(std::string_view name) { Log("CustomEvent", {{"name", std::string(name)}}); }

void ABTestService::NewCustomEvent(std::string_view name, const std::map<std::string, std::string>& parameters) {
    // Starting from an object makes an empty map log as {} rather than null.
    Json params = Json::object();
    for (auto& [k, v] : parameters) params[k] = v;
    Log("CustomEvent", {{"name", std::string(name)}, {"params", std::move(params)}});
}

void ABTestService::TrackAdEvent(AdType type, std::string_view adLocation) {
    Log("TrackAdEvent", {{"type", type == AdType::Interstitial ? "Interstitial" : "Reward"},
                         {"location", std::string(adLocation)}});
}

void ABTestService::NewProgressionEvent(ProgressionType type, std::string_view environment, std::string_view stage,
                                        std::optional<std::string> value) {
    // Indexed by the enum's value, so the order must match ProgressionType: Failed is 2 and picks
    // the third name.
    static constexpr const char* kNames[] = {"Started", "Completed", "Failed"};
    Json args{{"type", kNames[static_cast<int>(type)]}, {"environment", std::string(environment)},
              {"stage", std::string(stage)}};
    if (value) args["value"] = *value;
    Log("ProgressionEvent", std::move(args));
}

void ABTestService::TrackGoogleInAppPurchaseEvent(std::string_view store, std::string_view currency, float amount,
                                                  std::string_view itemId, std::string_view category) {
    Log("InAppPurchase", {{"store", std::string(store)}, {"currency", std::string(currency)}, {"amount", amount},
                          {"itemId", std::string(itemId)}, {"category", std::string(category)}});
}

}  // namespace engine::services
