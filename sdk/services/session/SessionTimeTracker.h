#pragma once
// Play time in whole seconds, grouped into sessions, counted on a background thread (TimeTracker)
// and kept in "session_data.json". One tracker per process: Initialize makes it (under LockObj),
// later calls do nothing, also after Quit.
//
// Creating it loads the record (or makes a fresh one), restarts today's time and the count on a new
// date, and starts a session (count + 1, the id kept). The file is first written by the first tick.
// Quit stops the thread, waits for it, stamps lastSessionEndTime and saves.
//
// The getters throw std::logic_error("SessionTimeTracker instance has not been initialized.")
// before Initialize; they read under the record's lock, so they never see a half-made tick.
#include <memory>
#include <mutex>
#include <string>

#include "sdk/services/records/LocalDateTime.h"
#include "sdk/services/session/SessionData.h"
#include "sdk/services/session/TimeTracker.h"

namespace Halvern::Core::AnalyticsV2 {

class SessionTimeTracker {
public:
    // ticks paces the thread (one second by default); the wall clock is engine::Clock::Get().
    static void Initialize(std::shared_ptr<TickSource> ticks = nullptr);
    static bool IsInitialized();
    static void Pause();
    static void Resume();
    static void Quit();

    static int GetSessionCount();
    static double GetTotalPlayTimeSeconds();
    static double GetTodayPlayTimeSeconds();
    static double GetElapsedTimeSeconds();
    static LocalDateTime GetSessionStartTimeDateTime();
    // A copy of the whole record, taken under the lock.
    static SessionData GetSessionData();

    ~SessionTimeTracker();
    SessionTimeTracker(const SessionTimeTracker&) = delete;
    SessionTimeTracker& operator=(const SessionTimeTracker&) = delete;

private:
    explicit SessionTimeTracker(std::shared_ptr<TickSource> ticks);
    static SessionTimeTracker& Instance();

    std::mutex _dataMutex;
    SessionData _sessionData;
    std::string _filePath;
    std::unique_ptr<TimeTracker> _timeTracker;
};

}  // namespace Halvern::Core::AnalyticsV2
