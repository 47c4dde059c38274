/*
 * Wall time and steady time share one mutex, so a reader on another thread sees each value either
 * before or after a change.
 */
#include "engine/io/ManualClock.h"

namespace engine {
namespace {

// 2026-01-01T00:00:00Z
constexpr std::chrono::seconds kDefaultStart{1767225600};

}  // namespace

ManualClock::ManualClock() : _now(kDefaultStart) {}

ManualClock::ManualClock(TimePoint now) : _now(now) {}

Clock::TimePoint ManualClock::Now() const {
    std::lock_guard lock(_mutex);
    return _now;
}

double ManualClock::Steady() const {
    std::lock_guard lock(_mutex);
    return _steady;
}

void ManualClock::Advance(double seconds) {
    std::lock_guard lock(_mutex);
    // The cast drops fractions of a system clock tick, while the steady time keeps them.
    _now += std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(seconds));
    if (seconds > 0) _steady += seconds;
}

void ManualClock::SetNow(TimePoint now) {
    std::lock_guard lock(_mutex);
    _now = now;
}

}  // namespace engine
