#pragma once
// Stand-in for the crash reporter that comes with the analytics backend: lines written to its log
// are kept with the crash reports it would send. Each line is appended to the call log as
// ("CrashReporter", "Log", {"line": ...}) and kept in memory for tests.
#include <string>
#include <string_view>
#include <vector>

namespace engine::services {

class CrashReporter {
public:
    static constexpr const char* kService = "CrashReporter";

    static void Log(std::string_view line);
    static std::vector<std::string> Lines();

    CrashReporter() = delete;
};

}  // namespace engine::services
