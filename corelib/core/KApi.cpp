/*
 * Keeps one table from command id to delegate, plus a switch for warnings, in an engine::Static.
 * ExecuteInternal looks a command up through GetCommand, which also drops an entry whose target is
 * gone, then runs it and turns an exception into a warning.
 */
#include "corelib/core/KApi.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"

namespace {

struct KApiState {
    std::unordered_map<std::string, KApi::Command> map;
    bool enableLog = true;
};

engine::Static<KApiState> g_state;
KApiState& TheState() { return g_state.Get(); }

}  // namespace

// The first living holder keeps an id: a second registration gets a warning and changes nothing
// unless rewrite is set.
void KApi::RegisterCommand(const std::string& commandId, Command cmd, bool rewrite) {
    if (cmd.IsEmpty()) {
        LogWarning("Can not register a null cmd, commandId = " + commandId);
        return;
    }
    auto& map = TheState().map;
    auto it = map.find(commandId);
    if (it == map.end()) {
        map.emplace(commandId, std::move(cmd));
    } else if (rewrite || !it->second.IsAlive()) {
        // A server from an unloaded scene no longer holds its id.
        it->second = std::move(cmd);
    } else {
        LogWarning("CommandId " + commandId + " registered before!");
    }
}

void KApi::RemoveCommand(const std::string& commandId) { TheState().map.erase(commandId); }

// A missing command, one that throws and one that returns nothing all give an empty std::any, so
// the result alone does not tell them apart.
std::any KApi::ExecuteInternal(const std::string& commandId, const Args& data) {
    const Command* found = GetCommand(commandId);
    if (!found) return {};
    // A copy: the command may remove or replace itself while it runs.
    const Command cmd = *found;
    try {
        return cmd(data);
    } catch (const std::exception& e) {
        LogWarning("Exception when executing command " + commandId + " \n " + e.what());
    } catch (...) {
        LogWarning("Exception when executing command " + commandId + " \n unknown exception");
    }
    return {};
}

// The pointer leads into the table and is valid until that entry is erased; adding other commands
// does not move it.
const KApi::Command* KApi::GetCommand(const std::string& commandId) {
    auto& map = TheState().map;
    auto it = map.find(commandId);
    if (it != map.end() && !it->second.IsAlive()) {
        map.erase(it);
        it = map.end();
    }
    if (it == map.end()) {
        LogWarning("KApi command not found <" + commandId + ">");
        return nullptr;
    }
    return &it->second;
}

void KApi::LogWarning(const std::string& message) {
    if (TheState().enableLog) engine::Log::Warning(message);
}

bool KApi::enableLog() { return TheState().enableLog; }
void KApi::SetEnableLog(bool on) { TheState().enableLog = on; }
