#pragma once
// The wall clock, injectable. Code that needs the date or a monotonic stopwatch asks Clock::Get();
// tests install a ManualClock so that timestamps and time-outs repeat exactly.
#include <chrono>
#include <memory>

namespace engine {

class Clock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    virtual ~Clock() = default;

    // Current UTC time.
    virtual TimePoint Now() const = 0;
    // Seconds on a monotonic clock; only differences mean anything.
    virtual double Steady() const = 0;

    // The installed clock (the system clocks until Set is called, and again after Statics::ResetAll).
    static std::shared_ptr<Clock> Get();
    // Installs a clock; nullptr restores the system clocks.
    static void Set(std::shared_ptr<Clock> clock);
};

}  // namespace engine
