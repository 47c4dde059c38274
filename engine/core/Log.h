#pragma once
// The engine log: one sink that every layer writes to. Hooks see every message that passes the
// level filter; tests capture it to assert exactly what was written.
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Severity order matters for the filter: a message passes when its level is at or above the filter.
enum class LogType { Log = 0, Warning = 1, Assert = 2, Error = 3, Exception = 4 };

const char* LogTypeName(LogType type);

struct LogEntry {
    LogType type = LogType::Log;
    std::string message;
    std::uint64_t frame = 0;  // the frame count when it was written
};

class Log {
public:
    using Hook = std::function<void(const LogEntry&)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Exception(const std::exception& e);
    static void Exception(std::string_view message);
    // Logs an assert-level message when the condition is false; returns the condition.
    static bool Assert(bool condition, std::string_view message);
    static void Write(LogType type, std::string_view message);

    // Hooks may be added and removed from inside a hook; a hook that throws is dropped from that
    // message, never from the log.
    static int AddHook(Hook hook);
    static void RemoveHook(int id);

    // Messages below the filter are dropped before hooks, the console and the history see them.
    static void SetFilter(LogType minimum);
    static LogType Filter();

    // Echo to standard error (on in the program, off in tests).
    static void SetConsole(bool on);
    // Which levels the history keeps (the state dump reads it). Info lines are kept only when asked.
    static void SetKeepInfo(bool on);
    static std::vector<LogEntry> History();
    static void ClearHistory();

    // Frame count stamped on entries; the world sets it each frame.
    static void SetFrame(std::uint64_t frame);
};

// Records every message while alive (independent of the history's info setting).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogEntry> Entries() const;
    std::vector<std::string> Messages(LogType type) const;
    // Number of entries of that type whose message contains the text.
    int Count(LogType type, std::string_view contains = {}) const;
    bool Contains(std::string_view text) const;
    void Clear();

private:
    mutable std::mutex _mutex;
    std::vector<LogEntry> _entries;
    int _hook = 0;
};

}  // namespace engine
