#include "engine/services/StandInTimer.h"

#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Statics.h"
#include "engine/core/World.h"

namespace engine::services {
namespace {
struct TimerState {
    std::mutex mutex;
    std::vector<std::thread> workers;
    ~TimerState() {
        for (auto& t : workers)
            if (t.joinable()) t.join();
    }
};
Static<TimerState> g_state;
TimerState& TheState() { return g_state.Get(); }

Routine Delayed(double seconds, std::function<void()> answer) {
    // One frame at least: an answer never comes back inside the call that asked for it.
    co_await NextFrame();
    if (seconds > 0) co_await RealSeconds(static_cast<float>(seconds));
    answer();
}

// The answer runs on a thread of its own, as the SDK's would, but the frame that released it waits
// for it: whatever it hands to the main loop then arrives on the same frame in every run.
void StartWorker(std::function<void()> answer) {
    std::thread worker(std::move(answer));
    worker.join();
}
}  // namespace

void StandInTimer::OnMainLoop(double delaySeconds, std::function<void()> answer) {
    World* world = World::Current();
    if (!world) {
        answer();
        return;
    }
    world->routines().Start(world->AppHost(), Delayed(delaySeconds, std::move(answer)));
}

void StandInTimer::OnWorker(double delaySeconds, std::function<void()> answer) {
    OnMainLoop(delaySeconds, [answer = std::move(answer)]() mutable { StartWorker(std::move(answer)); });
}

void StandInTimer::JoinWorkers() {
    std::vector<std::thread> workers;
    {
        std::lock_guard lock(TheState().mutex);
        workers.swap(TheState().workers);
    }
    for (auto& t : workers)
        if (t.joinable()) t.join();
}

}  // namespace engine::services
