#pragma once
// Stand-in for the analytics backend that comes with the crash reporter: events are a name and
// an ordered list of parameters, and the dependency check answers whether the backend can run.
//
// Every call is appended to the call log as ("AnalyticsBackend", <call>, ...). The dependency
// check answers on a worker thread, after "dependencyDelay" unscaled seconds (default 0.5), with
// "dependenciesAvailable" (default true), both from the "analyticsBackend" stand-in settings.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine::services {

class AnalyticsBackend {
public:
    static constexpr const char* kService = "AnalyticsBackend";
    static constexpr const char* kSettings = "analyticsBackend";
    // The backend's own predefined ad-impression event.
    static constexpr const char* kAdImpressionEvent = "ad_impression";

    using Value = std::variant<std::string, std::int64_t, double>;
    struct Parameter {
        std::string name;
        Value value;
    };

    static void CheckAndFixDependenciesAsync(std::function<void(bool available)> done);
    // Parameters appear in the log as one object in list order; a repeated name keeps its last value.
    static void LogEvent(std::string_view name, const std::vector<Parameter>& parameters);

    AnalyticsBackend() = delete;
};

}  // namespace engine::services
