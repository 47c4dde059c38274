/*
 * Takes each message through one path: Write stamps it with the frame count, drops it if it is
 * below the filter, then may store and echo it and hands it to the hooks. Filter, switches, hooks
 * and history share one state behind a single lock, while the frame count is atomic and read
 * without it. LogCapture builds on the hook list: it registers when made, unregisters when
 * destroyed and answers queries from its own entries.
 */
#include "engine/core/Log.h"

#include <atomic>
#include <cstdio>
#include <map>

namespace engine {
namespace {

constexpr std::size_t kHistoryLimit = 2000;

struct LogState {
    std::recursive_mutex mutex;
    std::map<int, Log::Hook> hooks;
    int nextHook = 1;
    LogType filter = LogType::Log;
    bool console = false;
    bool keepInfo = false;
    std::vector<LogEntry> history;
    std::atomic<std::uint64_t> frame{0};
};

// Leaked on purpose: messages may be written from static destructors and other threads.
LogState& TheState() {
    static LogState* state = new LogState();
    return *state;
}

}  // namespace

const char* LogTypeName(LogType type) {
    switch (type) {
        case LogType::Log: return "Log";
        case LogType::Warning: return "Warning";
        case LogType::Assert: return "Assert";
        case LogType::Error: return "Error";
        case LogType::Exception: return "Exception";
    }
    // Reached only by a value outside the enum, since the switch covers its names.
    return "Log";
}

void Log::Write(LogType type, std::string_view message) {
    LogState& s = TheState();
    LogEntry entry{type, std::string(message), s.frame.load()};
    // Hooks are copied under the lock and called after its release, so a hook may add or remove
    // hooks and a slow one does not block other writers. The copy also keeps such changes out of
    // the round in progress.
    std::vector<Hook> hooks;
    {
        std::lock_guard lock(s.mutex);
        if (static_cast<int>(type) < static_cast<int>(s.filter)) return;
        if (type != LogType::Log || s.keepInfo) {
            // At 2000 entries the oldest goes before the new one is added, so the size stays
            // within the limit.
            if (s.history.size() >= kHistoryLimit) s.history.erase(s.history.begin());
            s.history.push_back(entry);
        }
        if (s.console) {
            std::fprintf(stderr, "[%s] %s\n", LogTypeName(type), entry.message.c_str());
        }
        hooks.reserve(s.hooks.size());
        // The map is ordered by id, so hooks run in the order they were added.
        for (auto& [id, hook] : s.hooks) hooks.push_back(hook);
    }
    for (auto& hook : hooks) {
        try {
            hook(entry);
        } catch (...) {
            // A failing hook must not take the log down with it.
        }
    }
}

void Log::Info(std::string_view message) { Write(LogType::Log, message); }
void Log::Warning(std::string_view message) { Write(LogType::Warning, message); }
void Log::Error(std::string_view message) { Write(LogType::Error, message); }
void Log::Exception(const std::exception& e) { Write(LogType::Exception, e.what()); }
void Log::Exception(std::string_view message) { Write(LogType::Exception, message); }

bool Log::Assert(bool condition, std::string_view message) {
    if (!condition) Write(LogType::Assert, message);
    return condition;
}

int Log::AddHook(Hook hook) {
    LogState& s = TheState();
    std::lock_guard lock(s.mutex);
    // Ids count up from 1 and are not reused after removal, so a late RemoveHook cannot take out
    // another hook.
    int id = s.nextHook++;
    s.hooks.emplace(id, std::move(hook));
    return id;
}

void Log::RemoveHook(int id) {
    LogState& s = TheState();
    std::lock_guard lock(s.mutex);
    s.hooks.erase(id);
}

void Log::SetFilter(LogType minimum) {
    std::lock_guard lock(TheState().mutex);
    TheState().filter = minimum;
}

LogType Log::Filter() {
    std::lock_guard lock(TheState().mutex);
    return TheState().filter;
}

void Log::SetConsole(bool on) {
    std::lock_guard lock(TheState().mutex);
    TheState().console = on;
}

void Log::SetKeepInfo(bool on) {
    std::lock_guard lock(TheState().mutex);
    TheState().keepInfo = on;
}

std::vector<LogEntry> Log::History() {
    std::lock_guard lock(TheState().mutex);
    return TheState().history;
}

void Log::ClearHistory() {
    std::lock_guard lock(TheState().mutex);
    TheState().history.clear();
}

void Log::SetFrame(std::uint64_t frame) { TheState().frame.store(frame); }

LogCapture::LogCapture() {
    // The hook holds this object's address, so the capture must not move while registered. Hooks
    // run outside the log's lock, perhaps on several threads at once, hence the separate mutex.
    _hook = Log::AddHook([this](const LogEntry& e) {
        std::lock_guard lock(_mutex);
        _entries.push_back(e);
    });
}

LogCapture::~LogCapture() { Log::RemoveHook(_hook); }

std::vector<LogEntry> LogCapture::Entries() const {
    std::lock_guard lock(_mutex);
    return _entries;
}

std::vector<std::string> LogCapture::Messages(LogType type) const {
    std::lock_guard lock(_mutex);
    std::vector<std::string> out;
    for (auto& e : _entries)
        if (e.type == type) out.push_back(e.message);
    return out;
}

// An empty text is found at position 0 of any message, so leaving it out counts every entry of the
// type.
int LogCapture::Count(LogType type, std::string_view contains) const {
    std::lock_guard lock(_mutex);
    int n = 0;
    for (auto& e : _entries)
        if (e.type == type && e.message.find(contains) != std::string::npos) ++n;
    return n;
}

bool LogCapture::Contains(std::string_view text) const {
    std::lock_guard lock(_mutex);
    for (auto& e : _entries)
        if (e.message.find(text) != std::string::npos) return true;
    return false;
}

void LogCapture::Clear() {
    std::lock_guard lock(_mutex);
    _entries.clear();
}

}  // namespace engine
