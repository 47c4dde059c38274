/*
 * Keeps each logged line in a mutex-guarded list, then passes it to the call log once the lock is
 * released; Lines returns a copy, so a caller can read it while other threads log.
 */
#include "engine/services/CrashReporter.h"

#include <mutex>

#include "engine/core/Statics.h"
#include "engine/services/CallLog.h"

namespace engine::services {

namespace {
struct CrashState {
    std::mutex mutex;
    std::vector<std::string> lines;
};
Static<CrashState> g_state;
CrashState& TheState() { return g_state.Get(); }
}  // namespace

void CrashReporter::Log(std::string_view line) {
    {
        std::lock_guard lock(TheState().mutex);
        TheState().lines.emplace_back(line);
    }
    CallLog::Append(kService, "Log", {{"line", std::string(line)}});
}

std::vector<std::string> CrashReporter::Lines() {
    std::lock_guard lock(TheState().mutex);
    return TheState().lines;
}

}  // namespace engine::services
