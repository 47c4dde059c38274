/*
 * Counts play time on a background thread that the constructor starts and Stop ends. Run calls
 * Tick, unless paused, and then blocks in the tick source until the next round. Tick compares the
 * clock with the last counted time, updates the shared record under its mutex and saves it before
 * letting go of the lock.
 */
#include "sdk/services/session/TimeTracker.h"

#include <exception>

#include "engine/core/Log.h"
#include "sdk/services/session/SessionFileManager.h"

namespace Halvern::Core::AnalyticsV2 {

TimeTracker::TimeTracker(SessionData& data, std::mutex& dataMutex, std::string filePath,
                         std::shared_ptr<engine::Clock> clock, std::shared_ptr<TickSource> ticks)
    : _sessionData(data),
      _dataMutex(dataMutex),
      _filePath(std::move(filePath)),
      _clock(std::move(clock)),
      _ticks(ticks ? std::move(ticks) : std::make_shared<IntervalTicks>()),
      _lastCheckedTime(LocalDateTime::Now(*_clock)) {
    // Started in the body, once the members Run reads are set up, since the thread may tick before
    // the constructor returns.
    _trackingThread = std::thread([this] { Run(); });
}

TimeTracker::~TimeTracker() { Stop(); }

void TimeTracker::Stop() {
    _isRunning = false;
    _ticks->Stop();
    // A thread that joins itself would get an exception, and after the first join the thread is no
    // longer joinable.
    if (_trackingThread.joinable() && _trackingThread.get_id() != std::this_thread::get_id()) _trackingThread.join();
}

bool TimeTracker::ShouldStartNewSession(const SessionData& data, const LocalDateTime& currentTime) {
    return currentTime.Utc() - data.LastSessionEndTimeDateTime().Utc() > std::chrono::minutes(SessionTimeoutMinutes);
}

void TimeTracker::Run() {
    while (_isRunning) {
        if (!_isPaused) {
            try {
                Tick();
            } catch (const std::exception& e) {
                // A throw would end the process from this thread; the next tick tries again.
                engine::Log::Error(std::string("[SessionTimeTracker] tick failed: ") + e.what());
            }
        }
        if (!_isRunning || !_ticks->Wait()) break;
    }
}

void TimeTracker::Tick() {
    const LocalDateTime now = LocalDateTime::Now(*_clock);
    const auto gap = now.Utc() - _lastCheckedTime.Utc();
    const auto limit = std::chrono::minutes(SessionTimeoutMinutes);
    {
        std::lock_guard lock(_dataMutex);
        SessionData& d = _sessionData;
        // A gap of exactly 5 minutes stays in the session; 5 minutes and 1 second, forwards or
        // backwards, opens a new one.
        if (gap > limit || -gap > limit) {
            d.SetSessionStartTimeDateTime(now);
            d.SetElapsedTimeSpan(SessionData::Ticks::zero());
            d.sessionCount += 1;
        }
        const SessionData::Ticks second = std::chrono::seconds(1);
        const SessionData::Ticks elapsed = d.ElapsedTimeSpan() + second;
        d.SetElapsedTimeSpan(elapsed);
        const std::string today = now.ToDateText();
        // Reset before the second is added, so the first tick of a new date leaves today's time at
        // 1 second, while the total runs on.
        if (today != d.currentDate) {
            d.SetTodayPlayTimeSpan(SessionData::Ticks::zero());
            d.currentDate = today;
        }
        d.SetTodayPlayTimeSpan(d.TodayPlayTimeSpan() + second);
        d.SetTotalPlayTimeSpan(d.TotalPlayTimeSpan() + second);
        SessionFileManager::SaveSessionDataAt(_filePath, d, elapsed);
    }
    _lastCheckedTime = now;
}

}  // namespace Halvern::Core::AnalyticsV2
