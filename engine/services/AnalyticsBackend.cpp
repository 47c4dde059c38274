#include "engine/services/AnalyticsBackend.h"

#include "engine/services/CallLog.h"
#include "engine/services/StandInSettings.h"
#include "engine/services/StandInTimer.h"

namespace engine::services {

void AnalyticsBackend::CheckAndFixDependenciesAsync(std::function<void(bool available)> done) {
    CallLog::Append(kService, "CheckAndFixDependencies");
    const double delay = StandInSettings::Number(kSettings, "dependencyDelay", 0.5);
    const bool available = StandInSettings::Flag(kSettings, "dependenciesAvailable", true);
    StandInTimer::OnWorker(delay, [done = std::move(done), available] {
        if (done) done(available);
    });
}

void AnalyticsBackend::LogEvent(std::string_view name, const std::vector<Parameter>& parameters) {
    auto params = nlohmann::ordered_json::object();
    for (const Parameter& p : parameters)
        std::visit([&](const auto& v) { params[p.name] = v; }, p.value);
    CallLog::Append(kService, "LogEvent", {{"name", std::string(name)}, {"params", std::move(params)}});
}

}  // namespace engine::services
