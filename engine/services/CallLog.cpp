/*
 * Keeps one shared list of service calls behind a mutex, since entries may come from worker
 * threads; readers get copies in the order of appending.
 */
#include "engine/services/CallLog.h"

#include <mutex>

#include "engine/core/Statics.h"
#include "engine/core/World.h"

namespace engine::services {
namespace {
struct CallLogState {
    std::mutex mutex;
    std::vector<ServiceCall> calls;
};
Static<CallLogState> g_state;
CallLogState& TheState() { return g_state.Get(); }
}  // namespace

void CallLog::Append(std::string_view service, std::string_view call, nlohmann::ordered_json args) {
    // Stand-ins may answer on worker threads; the frame is read without touching the world's state.
    std::uint64_t frame = World::Current() ? World::Current()->time().frameCount : 0;
    // The frame was read before taking the lock, and stays 0 when there is no current world.
    std::lock_guard lock(TheState().mutex);
    TheState().calls.push_back({frame, std::string(service), std::string(call), std::move(args)});
}

std::vector<ServiceCall> CallLog::Entries() {
    std::lock_guard lock(TheState().mutex);
    // The copy is made under the lock, so the caller can walk it while other threads append.
    return TheState().calls;
}

std::vector<ServiceCall> CallLog::Of(std::string_view service, std::string_view call) {
    std::lock_guard lock(TheState().mutex);
    std::vector<ServiceCall> out;
    for (auto& c : TheState().calls)
        if (c.service == service && (call.empty() || c.call == call)) out.push_back(c);
    return out;
}

void CallLog::Clear() {
    std::lock_guard lock(TheState().mutex);
    TheState().calls.clear();
}

nlohmann::ordered_json CallLog::ToJson() {
    // Held for the whole loop, so the dump shows the list at one moment.
    std::lock_guard lock(TheState().mutex);
    auto out = nlohmann::ordered_json::array();
    for (auto& c : TheState().calls)
        out.push_back({{"frame", c.frame}, {"service", c.service}, {"call", c.call}, {"args", c.args}});
    return out;
}

}  // namespace engine::services
