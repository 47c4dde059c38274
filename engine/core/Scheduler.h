#pragma once
// Runs routines for one world: parks each routine on its wait and resumes it on the right pass
// of the frame. A routine is owned by a host (a behaviour, or the world's app host).
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

struct RoutineState : std::enable_shared_from_this<RoutineState> {
    std::coroutine_handle<> root;  // owns the whole chain of nested frames
    std::coroutine_handle<> leaf;  // the frame that is waiting now
    int hostId = 0;
    std::string name;
    WaitKind wait = WaitKind::None;
    double due = 0;
    std::function<bool()> condition;
    std::uint64_t token = 0;  // bumps on every park, so stale queue entries are skipped
    bool running = false;
    bool dead = false;
    std::vector<std::weak_ptr<RoutineState>> waiters;  // routines waiting for this one to end
    Scheduler* scheduler = nullptr;
    std::size_t hostIndex = 0;  // position in the host's list, for swap-and-pop removal
};

class Scheduler {
public:
    Scheduler() = default;
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    RoutineHandle Start(const Tracked& host, Routine routine, std::string name = {});
    void Stop(const RoutineHandle& handle);
    void StopByName(const Tracked& host, const std::string& name);
    void StopAll(int hostId);
    void StopEverything();
    int CountRunning(int hostId) const;
    std::size_t CountAll() const;

    // Called by the world at each pass of the frame.
    void RunFixedStep();
    void RunFrame(double time, double realtime);  // frame, seconds and condition waits
    void RunEndOfFrame();

    // Used by the awaiters.
    void Park(RoutineState& state, std::coroutine_handle<> leaf, WaitKind kind, double value,
              std::function<bool()> condition, std::weak_ptr<RoutineState> other);
    void Finished(RoutineState& state);
    void SetClock(double time, double realtime) {
        _time = time;
        _realtime = realtime;
    }

private:
    struct Entry {
        std::shared_ptr<RoutineState> state;
        std::uint64_t token;
    };
    void Resume(const std::shared_ptr<RoutineState>& state);
    void Kill(const std::shared_ptr<RoutineState>& state);
    void RunQueue(std::vector<Entry>& queue, bool checkReady);
    bool Ready(const RoutineState& s) const;

    std::unordered_map<int, std::vector<std::shared_ptr<RoutineState>>> _byHost;
    std::vector<Entry> _frame, _timed, _fixed, _endOfFrame;
    double _time = 0, _realtime = 0;
};

}  // namespace engine
