/*
 * Runs a chain of delayed steps: Start logs the call, the first delay marks the service as
 * started, and a second one delivers the attribution to the callback. A JSON file in the
 * persistent data folder carries the last reported attribution from run to run, and the chain ends
 * early when the scripted value equals it. Tracking calls do not wait for the chain; they are
 * logged at once with the current started flag.
 */
#include "engine/services/AttributionService.h"

#include "engine/core/Statics.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/Paths.h"
#include "engine/services/CallLog.h"
#include "engine/services/StandIn.h"

namespace engine::services {
namespace {
// starting is set by the first Start and not cleared here, so later calls are logged but schedule
// nothing. started follows once the delay has passed.
struct AttributionState {
    bool starting = false;
    bool started = false;
};
Static<AttributionState> g_state;
AttributionState& TheState() { return g_state.Get(); }

std::string FilePath() { return Paths::Combine(Paths::PersistentDataPath(), AttributionService::kFileName); }

// The attribution as the SDK reports it: an object with network and campaign, or null.
Json Scripted(const Json& settings) {
    auto a = settings.find("attribution");
    if (a == settings.end() || !a->is_object()) return nullptr;
    // Missing texts become empty strings, so Report can read both keys from an object without
    // checking.
    return Json{{"network", StandIn::Text(*a, "network", "")}, {"campaign", StandIn::Text(*a, "campaign", "")}};
}

// An empty result means nothing usable is on file, while a result holding JSON null means "no
// record" was already reported. A scripted null is therefore reported once and then stays quiet.
std::optional<Json> Remembered() {
    auto text = Files::ReadAll(FilePath());
    if (!text) return std::nullopt;
    auto j = ParseJson(*text);
    if (!j || !j->is_object() || !j->contains("attribution")) return std::nullopt;
    return (*j)["attribution"];
}

void Report(const AttributionService::AttributionChanged& callback, const Json& attribution) {
    // Written before the callback runs, so a callback that throws does not cause the same report
    // on the next run. The file and log entry are made even without a callback.
    Files::WriteAtomic(FilePath(), DumpJson(Json{{"attribution", attribution}}, true));
    CallLog::Append(AttributionService::kService, "AttributionChanged",
                    attribution.is_object() ? attribution : Json{{"attribution", nullptr}});
    if (!callback) return;
    if (attribution.is_null()) return callback(nullptr);
    const AttributionService::Attribution record{attribution["network"].get<std::string>(),
                                                 attribution["campaign"].get<std::string>()};
    callback(&record);
}

void ScheduleAttribution(const Json& settings, AttributionService::AttributionChanged callback) {
    if (!settings.contains("attribution")) return;
    Json attribution = Scripted(settings);
    if (Remembered() == attribution) return;  // unchanged since the SDK last told this device
    StandIn::After(AttributionService::kService, "AttributionChanged", StandIn::Number(settings, "attributionDelay", 1.0),
                   [callback = std::move(callback), attribution = std::move(attribution)] { Report(callback, attribution); });
}
}  // namespace

void AttributionService::Start(const Config& config) {
    CallLog::Append(kService, "Start", {{"environment", config.environment}, {"hasAppToken", !config.appToken.empty()}});
    if (TheState().starting) return;
    TheState().starting = true;
    const Json settings = StandIn::Section(kSettings);
    StandIn::After(kService, "Start", StandIn::Number(settings, "startDelay", 0),
                   [settings, callback = config.attributionChanged] {
                       TheState().started = true;
                       ScheduleAttribution(settings, callback);
                   });
}

void AttributionService::Start(std::string_view appToken, std::string_view environment) {
    Config config;
    config.appToken = std::string(appToken);
    config.environment = std::string(environment);
    Start(config);
}

bool AttributionService::IsStarted() { return TheState().started; }

void AttributionService::TrackEvent(std::string_view eventToken, std::optional<double> revenue, std::string_view currency) {
    Json args{{"token", std::string(eventToken)}};
    // Currency is logged only together with a revenue; given alone, it is dropped.
    if (revenue) {
        args["revenue"] = *revenue;
        args["currency"] = std::string(currency);
    }
    args["started"] = TheState().started;
    CallLog::Append(kService, "TrackEvent", std::move(args));
}

void AttributionService::TrackAdRevenue(const AdRevenue& r) {
    CallLog::Append(kService, "TrackAdRevenue",
                    {{"source", r.source}, {"revenue", r.revenue}, {"currency", r.currency}, {"network", r.network},
                     {"unit", r.unit}, {"placement", r.placement}, {"started", TheState().started}});
}

}  // namespace engine::services
