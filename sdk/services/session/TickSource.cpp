/*
 * A timed wait on a condition variable whose stop flag, guarded by the mutex, cuts the wait short
 * for good.
 */
#include "sdk/services/session/TickSource.h"

namespace Halvern::Core::AnalyticsV2 {

bool IntervalTicks::Wait() {
    std::unique_lock lock(_mutex);
    _wake.wait_for(lock, _interval, [this] { return _stopped; });
    return !_stopped;
}

void IntervalTicks::Stop() {
    {
        std::lock_guard lock(_mutex);
        _stopped = true;
    }
    _wake.notify_all();
}

}  // namespace Halvern::Core::AnalyticsV2
