#pragma once
// The session tracker's background thread. Each tick that is not paused adds exactly one second
// to the session, today's and the total play time (whatever real time passed), starts a new
// session when more than SessionTimeoutMinutes lie between this tick and the last counted one (or
// the clock went back that far), restarts today's time when the local date changed, and rewrites
// the session file. A pause counts nothing and leaves the last counted time where it was, so a long
// pause starts a new session at the first tick after it.
//
// The record is shared with the main thread: the tick holds the record's mutex while it updates
// and saves, and the getters hold it while they read.
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/io/Clock.h"
#include "sdk/services/records/LocalDateTime.h"
#include "sdk/services/session/SessionData.h"
#include "sdk/services/session/TickSource.h"

namespace Halvern::Core::AnalyticsV2 {

class TimeTracker {
public:
    static constexpr int SessionTimeoutMinutes = 5;

    // Starts the thread at once; its first tick runs straight away, then one per Wait of ticks.
    TimeTracker(SessionData& data, std::mutex& dataMutex, std::string filePath, std::shared_ptr<engine::Clock> clock,
                std::shared_ptr<TickSource> ticks);
    ~TimeTracker();
    TimeTracker(const TimeTracker&) = delete;
    TimeTracker& operator=(const TimeTracker&) = delete;

    void Pause() { _isPaused = true; }
    void Resume() { _isPaused = false; }
    bool IsPaused() const { return _isPaused; }
    bool IsRunning() const { return _isRunning; }
    // Ends the loop and waits for the thread. Safe to call twice.
    void Stop();

    // More than SessionTimeoutMinutes between the record's last session end and currentTime.
    static bool ShouldStartNewSession(const SessionData& data, const LocalDateTime& currentTime);

private:
    void Run();
    void Tick();

    SessionData& _sessionData;
    std::mutex& _dataMutex;
    const std::string _filePath;
    const std::shared_ptr<engine::Clock> _clock;
    const std::shared_ptr<TickSource> _ticks;
    std::atomic<bool> _isRunning{true};
    std::atomic<bool> _isPaused{false};
    LocalDateTime _lastCheckedTime;  // the thread's own after start
    std::thread _trackingThread;
};

}  // namespace Halvern::Core::AnalyticsV2
