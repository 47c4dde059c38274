#pragma once
// A clock that moves only when told to. Both the wall time and the steady time advance together.
#include <mutex>

#include "engine/io/Clock.h"

namespace engine {

class ManualClock : public Clock {
public:
    // Starts at 2026-01-01T00:00:00Z with the steady clock at 0.
    ManualClock();
    explicit ManualClock(TimePoint now);

    TimePoint Now() const override;
    double Steady() const override;

    // Moves both clocks forward (a negative value moves the wall time back; the steady clock
    // never goes back and ignores it).
    void Advance(double seconds);
    // Sets the wall time only; the steady clock is unaffected, as with a real clock change.
    void SetNow(TimePoint now);

private:
    mutable std::mutex _mutex;
    TimePoint _now;
    double _steady = 0.0;
};

}  // namespace engine
