#pragma once
// The handlers' debug lines: "[Halvern.AnalyticsV2.<className>.<funcName>] <log>" at info level,
// written only in development builds or with the release-log flag of the build settings.
#include <string_view>

namespace Halvern::Core::AnalyticsV2 {

class DebugLogger {
public:
    static void Log(std::string_view className, std::string_view funcName, std::string_view log);

    DebugLogger() = delete;
};

}  // namespace Halvern::Core::AnalyticsV2
