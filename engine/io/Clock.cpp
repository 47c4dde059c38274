/*
 * Holds the current clock behind a mutex, so that Get and Set may run on different threads, and
 * starts out with the system clocks.
 */
#include "engine/io/Clock.h"

#include <mutex>

#include "engine/core/Statics.h"

namespace engine {
namespace {

class SystemClock final : public Clock {
public:
    TimePoint Now() const override { return std::chrono::system_clock::now(); }
    double Steady() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }
};

struct ClockState {
    std::mutex mutex;
    std::shared_ptr<Clock> clock = std::make_shared<SystemClock>();
};
Static<ClockState> g_state;
ClockState& TheState() { return g_state.Get(); }

}  // namespace

std::shared_ptr<Clock> Clock::Get() {
    auto& s = TheState();
    std::lock_guard lock(s.mutex);
    // The caller gets shared ownership, so a clock it is using stays alive when Set installs
    // another.
    return s.clock;
}

void Clock::Set(std::shared_ptr<Clock> clock) {
    auto& s = TheState();
    std::lock_guard lock(s.mutex);
    s.clock = clock ? std::move(clock) : std::make_shared<SystemClock>();
}

}  // namespace engine
