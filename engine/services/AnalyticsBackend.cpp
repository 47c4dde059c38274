/*
 * Logs each call, answers the dependency check through a delayed callback on a worker thread, and
 * gathers typed event parameters into one JSON object.
 */
#include "engine/services/AnalyticsBackend.h"

#include "engine/services/CallLog.h"
#include "engine/services/StandIn.h"

namespace engine::services {

void AnalyticsBackend::CheckAndFixDependenciesAsync(std::function<void(bool available)> done) {
    CallLog::Append(kService, "CheckAndFixDependencies");
    // Settings are read before the delay, so the worker task carries only the callback and a
    // finished bool.
    const Json settings = StandIn::Section(kSettings);
    const double delay = StandIn::Number(settings, "dependencyDelay", 0.5);
    const bool available = StandIn::Flag(settings, "dependenciesAvailable", true);
    StandIn::AfterOnWorker(kService, "CheckAndFixDependencies", delay, [done = std::move(done), available] {
        if (done) done(available);
    });
}

void AnalyticsBackend::LogEvent(std::string_view name, const std::vector<Parameter>& parameters) {
    auto params = nlohmann::ordered_json::object();
    // Visiting the variant keeps the type: the integer 5 is logged as 5, not "5".
    for (const Parameter& p : parameters)
        std::visit([&](const auto& v) { params[p.name] = v; }, p.value);
    CallLog::Append(kService, "LogEvent", {{"name", std::string(name)}, {"params", std::move(params)}});
}

}  // namespace engine::services
