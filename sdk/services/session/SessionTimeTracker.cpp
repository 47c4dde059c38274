/*
 * Owns the process's one session record and the TimeTracker that counts into it. Initialize builds
 * both, and the getters then read the record through Instance. Two locks split the work: LockObj
 * covers creating and finding the instance, _dataMutex covers the record shared with the counting
 * thread. Pause, Resume and Quit do nothing before Initialize, whereas the getters throw.
 */
#include "sdk/services/session/SessionTimeTracker.h"

#include <stdexcept>

#include "engine/core/Statics.h"
#include "engine/io/Clock.h"
#include "sdk/services/session/SessionFileManager.h"

namespace Halvern::Core::AnalyticsV2 {

namespace {

struct TrackerState {
    std::mutex LockObj;  // guards the creation of instance
    std::unique_ptr<SessionTimeTracker> instance;
};

engine::Static<TrackerState> g_state;
TrackerState& TheState() { return g_state.Get(); }

}  // namespace

SessionTimeTracker::SessionTimeTracker(std::shared_ptr<TickSource> ticks) : _filePath(SessionFileManager::FilePath()) {
    std::shared_ptr<engine::Clock> clock = engine::Clock::Get();
    const LocalDateTime now = LocalDateTime::Now(*clock);
    auto loaded = SessionFileManager::LoadSessionDataAt(_filePath);
    _sessionData = loaded ? *loaded : SessionData::Create(now);
    const std::string today = now.ToDateText();
    // Any difference counts, so a clock set back to an earlier day also restarts the count. A
    // stored count of 7 becomes 0 here and 1 below, while the total play time is kept.
    if (today != _sessionData.currentDate) {
        _sessionData.SetTodayPlayTimeSpan(SessionData::Ticks::zero());
        _sessionData.currentDate = today;
        _sessionData.sessionCount = 0;
    }
    _sessionData.SetSessionStartTimeDateTime(now);
    _sessionData.SetElapsedTimeSpan(SessionData::Ticks::zero());
    _sessionData.sessionCount += 1;
    // Comes last because the lines above change the record without the lock; from here on it is
    // shared through _dataMutex.
    _timeTracker = std::make_unique<TimeTracker>(_sessionData, _dataMutex, _filePath, std::move(clock), std::move(ticks));
}

// After Quit this stops the same TimeTracker a second time, so Stop has to allow repeated calls.
SessionTimeTracker::~SessionTimeTracker() {
    if (_timeTracker) _timeTracker->Stop();
}

void SessionTimeTracker::Initialize(std::shared_ptr<TickSource> ticks) {
    TrackerState& s = TheState();
    std::lock_guard lock(s.LockObj);
    // LockObj is held through the whole construction, file load included, so other callers wait
    // for a finished tracker. Plain new is used because the constructor is private and make_unique
    // could not reach it.
    if (!s.instance) s.instance.reset(new SessionTimeTracker(std::move(ticks)));
}

bool SessionTimeTracker::IsInitialized() {
    TrackerState& s = TheState();
    std::lock_guard lock(s.LockObj);
    return s.instance != nullptr;
}

SessionTimeTracker& SessionTimeTracker::Instance() {
    TrackerState& s = TheState();
    std::lock_guard lock(s.LockObj);
    if (!s.instance) throw std::logic_error("SessionTimeTracker instance has not been initialized.");
    return *s.instance;
}

void SessionTimeTracker::Pause() {
    // Each call takes LockObj and frees it before the next; the mutex is not recursive, so they
    // must not be nested.
    if (IsInitialized()) Instance()._timeTracker->Pause();
}

void SessionTimeTracker::Resume() {
    if (IsInitialized()) Instance()._timeTracker->Resume();
}

void SessionTimeTracker::Quit() {
    if (!IsInitialized()) return;
    SessionTimeTracker& t = Instance();
    // Has to come before the lock: the thread needs _dataMutex to finish a tick, and waiting for
    // it with the mutex held could hang.
    t._timeTracker->Stop();
    std::lock_guard lock(t._dataMutex);
    t._sessionData.SetLastSessionEndTimeDateTime(LocalDateTime::Now());
    // Passes the record's own elapsed time back, since saving overwrites that field with its
    // argument. The instance stays in place, so the getters still work afterwards.
    SessionFileManager::SaveSessionDataAt(t._filePath, t._sessionData, t._sessionData.ElapsedTimeSpan());
}

int SessionTimeTracker::GetSessionCount() {
    SessionTimeTracker& t = Instance();
    std::lock_guard lock(t._dataMutex);
    return t._sessionData.sessionCount;
}

double SessionTimeTracker::GetTotalPlayTimeSeconds() {
    SessionTimeTracker& t = Instance();
    std::lock_guard lock(t._dataMutex);
    return TimeSpanText::TotalSeconds(t._sessionData.TotalPlayTimeSpan());
}

double SessionTimeTracker::GetTodayPlayTimeSeconds() {
    SessionTimeTracker& t = Instance();
    std::lock_guard lock(t._dataMutex);
    return TimeSpanText::TotalSeconds(t._sessionData.TodayPlayTimeSpan());
}

double SessionTimeTracker::GetElapsedTimeSeconds() {
    SessionTimeTracker& t = Instance();
    std::lock_guard lock(t._dataMutex);
    return TimeSpanText::TotalSeconds(t._sessionData.ElapsedTimeSpan());
}

LocalDateTime SessionTimeTracker::GetSessionStartTimeDateTime() {
    SessionTimeTracker& t = Instance();
    std::lock_guard lock(t._dataMutex);
    return t._sessionData.SessionStartTimeDateTime();
}

SessionData SessionTimeTracker::GetSessionData() {
    SessionTimeTracker& t = Instance();
    std::lock_guard lock(t._dataMutex);
    // The returned copy is made before the lock is released, so its fields belong to the same
    // moment, unlike values from separate getter calls.
    return t._sessionData;
}

}  // namespace Halvern::Core::AnalyticsV2
