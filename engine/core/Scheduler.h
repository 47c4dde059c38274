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
    // What every resume reads, together.
    std::coroutine_handle<> root;  // owns the whole chain of nested frames
    std::coroutine_handle<> leaf;  // the frame that is waiting now
    Scheduler* scheduler = nullptr;
    std::uint64_t token = 0;  // bumps on every park, so stale queue entries are skipped
    int queued = 0;           // queue entries that point at this state (it outlives them)
    WaitKind wait = WaitKind::None;
    bool running = false;
    bool dead = false;

    double due = 0;

    int hostId = 0;
    std::size_t hostIndex = 0;  // position in the host's list, for swap-and-pop removal
    std::string name;
    std::function<bool()> condition;
    std::vector<std::weak_ptr<RoutineState>> waiters;  // routines waiting for this one to end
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

    // Used by the awaiters: a wait for a pass or a time, and one for a condition or a routine.
    void Park(RoutineState& state, std::coroutine_handle<> leaf, WaitKind kind, double value);
    void Park(RoutineState& state, std::coroutine_handle<> leaf, WaitKind kind, std::function<bool()>& condition,
              const std::weak_ptr<RoutineState>& other);
    void Finished(RoutineState& state);
    void SetClock(double time, double realtime) {
        _time = time;
        _realtime = realtime;
    }

private:
    // A parked routine. The state lives while entries point at it (RoutineState::queued).
    struct Entry {
        RoutineState* state;
        std::uint64_t token;
    };
    void Resume(RoutineState& state);
    void Kill(RoutineState& state);
    void Enqueue(std::vector<Entry>& queue, RoutineState& state);
    void RunQueue(std::vector<Entry>& queue, bool checkReady);
    bool Ready(const RoutineState& s) const;

    std::unordered_map<int, std::vector<std::shared_ptr<RoutineState>>> _byHost;
    std::vector<Entry> _frame, _timed, _fixed, _endOfFrame;
    // The pass being run; kept between frames with its storage, so a steady frame allocates nothing.
    std::vector<Entry> _batch;
    bool _batchInUse = false;
    // Stopped routines that queue entries still point at; freed once no entry does.
    std::vector<std::shared_ptr<RoutineState>> _stopped;
    double _time = 0, _realtime = 0;
};

}  // namespace engine
