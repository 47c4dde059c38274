/*
 * Runs coroutines by moving them between four queues and resuming those that are due. Start takes
 * over a routine's frame and runs its first step; each wait then calls Park, which records the
 * innermost suspended coroutine and queues it, and the Run functions resume it through RunQueue.
 * Kill is the single way out, for finished, failed and stopped routines alike, and wakes those
 * waiting on the one that ended. Queues hold raw pointers, so a state's queued count must match
 * its entries: it decides when a stopped state may be freed.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"

namespace engine {
namespace {
// Frame times are sums of float deltas; a wait due "now" must not slip a frame on rounding.
constexpr double kTimeEpsilon = 1e-6;
}

bool RoutineHandle::IsRunning() const {
    auto s = _state.lock();
    // A routine stopped from inside its own step is dead before its frame is destroyed, and
    // already reads as not running here.
    return s && !s->dead;
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    auto& p = h.promise();
    // When a nested routine ends, its parent resumes directly, within the same step. A root has no
    // continuation, and a dead state must not run its parent, so both return control to Resume.
    if (p.continuation && p.state && !p.state->dead) return p.continuation;
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle parent) noexcept {
    auto& cp = child.promise();
    // The child is still suspended at its start. Its state must be set before it runs, because its
    // own waits copy that pointer when they are created.
    cp.state = state;
    cp.continuation = parent;
    if (state) state->leaf = child;
    return child;
}

// Returning true skips the suspension, so a condition that already holds, or a routine that has
// already ended, costs no frame. A condition that throws a std::exception is logged and counts as
// met.
bool Routine::ParkAwaiter::await_ready() {
    switch (kind) {
        case WaitKind::Condition: {
            try {
                return condition && condition();
            } catch (const std::exception& e) {
                Log::Exception(e);
                return true;
            }
        }
        case WaitKind::Routine: {
            auto o = other.lock();
            return !o || o->dead;
        }
        default: return false;
    }
}

void Routine::WaitAwaiter::await_suspend(Handle h) { state->scheduler->Park(*state, h, kind, value); }

void Routine::ParkAwaiter::await_suspend(Handle h) { state->scheduler->Park(*state, h, kind, condition, other); }

void Routine::promise_type::unhandled_exception() {
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        Log::Exception(std::string("routine") + (state && !state->name.empty() ? " '" + state->name + "'" : "") +
                       " ended by an exception: " + e.what());
    } catch (...) {
        Log::Exception("routine ended by an unknown exception");
    }
    // Ends the whole chain: the exception does not travel to a parent routine, and Resume destroys
    // all the frames once control returns.
    if (state) state->dead = true;
}

Scheduler::~Scheduler() { StopEverything(); }

// An empty Routine gives an empty handle. The first step runs before this returns, so the handle
// may already refer to a finished routine.
RoutineHandle Scheduler::Start(const Tracked& host, Routine routine, std::string name) {
    if (!routine._h) return {};
    auto state = std::make_shared<RoutineState>();
    state->root = routine._h;
    state->leaf = routine._h;
    state->hostId = host.InstanceId();
    state->name = std::move(name);
    state->scheduler = this;
    routine._h.promise().state = state.get();
    routine._h = nullptr;  // the state owns the frame now
    auto& list = _byHost[state->hostId];
    state->hostIndex = list.size();
    list.push_back(state);
    RoutineHandle handle(state);
    handle._everSet = true;
    Resume(*state);
    return handle;
}

// Inlined into the passes: a resume is the hot path of every routine.
[[gnu::always_inline]] inline void Scheduler::Resume(RoutineState& state) {
    // The one place where a routine's code is entered. While running is set, a Kill from inside
    // the step only marks the state dead; the frame is destroyed below, after the coroutine has
    // suspended.
    if (state.dead) {
        Kill(state);
        return;
    }
    if (state.wait == WaitKind::Condition) state.condition = nullptr;
    state.wait = WaitKind::None;
    state.running = true;
    auto leaf = state.leaf;
    leaf.resume();
    state.running = false;
    if (state.dead || state.root.done()) Kill(state);
}

[[gnu::noinline]] void Scheduler::Enqueue(std::vector<Entry>& queue, RoutineState& state) {
    ++state.queued;
    queue.push_back({&state, state.token});
}

void Scheduler::Park(RoutineState& state, std::coroutine_handle<> leaf, WaitKind kind, double value) {
    state.leaf = leaf;
    state.wait = kind;
    // Entries queued for an earlier wait carry the old token, so RunQueue drops them instead of
    // resuming this wait too early.
    state.token++;
    std::vector<Entry>* queue = &_frame;
    switch (kind) {
        case WaitKind::Frame: break;
        case WaitKind::Seconds:
            // Counted from the time of the latest RunFrame: at _time 10.0 a wait of 0.5 is due at
            // 10.5.
            state.due = _time + value;
            queue = &_timed;
            break;
        case WaitKind::RealSeconds:
            state.due = _realtime + value;
            queue = &_timed;
            break;
        case WaitKind::FixedStep: queue = &_fixed; break;
        case WaitKind::EndOfFrame: queue = &_endOfFrame; break;
        default: return;
    }
    // The queues keep their storage between frames, so growing is rare: keep it out of the way.
    if (queue->size() == queue->capacity()) [[unlikely]] {
        Enqueue(*queue, state);
        return;
    }
    ++state.queued;
    queue->push_back({&state, state.token});
}

void Scheduler::Park(RoutineState& state, std::coroutine_handle<> leaf, WaitKind kind, std::function<bool()>& condition,
                     const std::weak_ptr<RoutineState>& other) {
    state.leaf = leaf;
    state.wait = kind;
    state.token++;
    if (kind == WaitKind::Condition) {
        state.condition = std::move(condition);
        Enqueue(_frame, state);
    } else if (kind == WaitKind::Routine) {
        // Waiting on a routine uses no queue: the other's Kill resumes this one. await_ready has
        // just found the other alive, so no ending is missed.
        if (auto o = other.lock()) o->waiters.push_back(state.weak_from_this());
    }
}

void Scheduler::Kill(RoutineState& state) {
    if (state.running) {
        state.dead = true;  // destroyed once it suspends; a frame cannot destroy itself
        return;
    }
    // Tells the first real kill from a repeated one, so that waiters are woken once.
    bool wasAlive = static_cast<bool>(state.root);
    state.dead = true;
    if (state.root) {
        auto root = state.root;
        // Cleared before destroy, since destructors in the frame may call back into Kill, which
        // must not destroy it again. Destroying the root also frees nested frames, as each
        // parent's awaiter owns its child.
        state.root = nullptr;
        state.leaf = nullptr;
        root.destroy();
    }
    std::shared_ptr<RoutineState> keep;  // the host list's hold, released when this returns
    auto it = _byHost.find(state.hostId);
    if (it != _byHost.end()) {
        auto& list = it->second;
        std::size_t i = state.hostIndex;
        if (i < list.size() && list[i].get() == &state) {
            keep = std::move(list[i]);
            // Removal swaps in the last element: killing A in [A, B, C] leaves [C, B], and C's
            // hostIndex becomes 0. The order of a host's routines is therefore not kept.
            if (i + 1 != list.size()) {
                list[i] = std::move(list.back());
                list[i]->hostIndex = i;
            }
            list.pop_back();
        }
        if (list.empty()) _byHost.erase(it);
    }
    // Queue entries still point at this state, so it is held here until RunQueue has dropped them.
    if (keep && state.queued > 0) _stopped.push_back(keep);
    if (!wasAlive) return;
    // Waiters run right here, inside Kill, whether the routine finished or was stopped, so a call
    // to Stop can execute other routines' code.
    auto waiters = std::move(state.waiters);
    for (auto& w : waiters) {
        auto ws = w.lock();
        if (ws && !ws->dead && ws->wait == WaitKind::Routine) Resume(*ws);
    }
}

void Scheduler::Finished(RoutineState&) {}

void Scheduler::Stop(const RoutineHandle& handle) {
    if (auto s = handle._state.lock()) Kill(*s);
}

void Scheduler::StopByName(const Tracked& host, const std::string& name) {
    auto it = _byHost.find(host.InstanceId());
    if (it == _byHost.end()) return;
    // Kill changes the host's list and may erase it from the map, so the loop needs its own copy,
    // which also keeps the states alive.
    auto copy = it->second;
    for (auto& s : copy)
        if (s->name == name) Kill(*s);
}

void Scheduler::StopAll(int hostId) {
    auto it = _byHost.find(hostId);
    if (it == _byHost.end()) return;
    auto copy = it->second;
    for (auto& s : copy) Kill(*s);
}

void Scheduler::StopEverything() {
    std::vector<std::shared_ptr<RoutineState>> all;
    for (auto& [id, list] : _byHost) all.insert(all.end(), list.begin(), list.end());
    for (auto& s : all) Kill(*s);
    for (auto* queue : {&_frame, &_timed, &_fixed, &_endOfFrame}) {
        // The counts must drop along with the entries, or the states held in _stopped would never
        // reach 0 and be released.
        for (Entry& e : *queue) --e.state->queued;
        queue->clear();
    }
    // A pass under way still walks its entries; it frees what it leaves behind.
    if (!_batchInUse) _stopped.clear();
}

int Scheduler::CountRunning(int hostId) const {
    auto it = _byHost.find(hostId);
    if (it == _byHost.end()) return 0;
    int n = 0;
    for (auto& s : it->second)
        if (!s->dead) ++n;
    return n;
}

std::size_t Scheduler::CountAll() const {
    std::size_t n = 0;
    for (auto& [id, list] : _byHost) n += list.size();
    return n;
}

namespace {
// Out of line: the common waits never pay for the exception handling around a condition.
[[gnu::noinline]] bool ConditionHolds(const RoutineState& s) {
    // Going on after an exception means it is logged once; returning false would evaluate and log
    // it again in every frame.
    try {
        return !s.condition || s.condition();
    } catch (const std::exception& e) {
        Log::Exception(e);
        return true;
    }
}
}  // namespace

bool Scheduler::Ready(const RoutineState& s) const {
    switch (s.wait) {
        // The margin absorbs rounding: with due 0.3 and summed frame times of 0.29999998, the wait
        // ends in this frame, not the next.
        case WaitKind::Seconds: return _time + kTimeEpsilon >= s.due;
        case WaitKind::RealSeconds: return _realtime + kTimeEpsilon >= s.due;
        case WaitKind::Condition: return ConditionHolds(s);
        default: return true;
    }
}

// Takes the queue's entries away, resumes the ready ones and puts the rest back. With checkReady
// false, reaching the pass is itself what the routines waited for.
void Scheduler::RunQueue(std::vector<Entry>& queue, bool checkReady) {
    if (queue.empty()) return;
    // A pass run from inside a routine of another pass (a world stepped by a routine) gets its
    // own storage.
    std::vector<Entry> own;
    std::vector<Entry>& batch = _batchInUse ? own : _batch;
    const bool ownsBatch = !_batchInUse;
    _batchInUse = true;
    // Routines parked during this pass wait for the next one: they go to the emptied queue.
    batch.swap(queue);
    std::size_t kept = 0;
    const std::size_t n = batch.size();
    for (std::size_t i = 0; i < n; ++i) {
        // States and frames lie apart in memory: fetch them a few routines ahead of their resume.
        if (i + 8 < n) __builtin_prefetch(batch[i + 8].state);
        if (i + 4 < n) {
            const RoutineState* ahead = batch[i + 4].state;
            if (ahead->leaf) __builtin_prefetch(ahead->leaf.address());
        }
        const Entry e = batch[i];
        RoutineState& s = *e.state;
        if (s.dead || s.token != e.token) {
            --s.queued;
            continue;
        }
        if (checkReady && !Ready(s)) {
            // Waiting entries are packed to the front in place; kept never exceeds i, so no unread
            // entry is overwritten.
            batch[kept++] = e;
            continue;
        }
        // Counted down before the resume, because the routine may park again and count anew, or
        // end, and Kill then checks for remaining entries.
        --s.queued;
        Resume(s);
    }
    // Waiting ones first, in their order, then those parked during the pass.
    batch.resize(kept);
    // If A and C still wait and B ran and parked again, [A, B, C] becomes [A, C, B].
    batch.insert(batch.end(), queue.begin(), queue.end());
    batch.swap(queue);
    batch.clear();
    if (ownsBatch) _batchInUse = false;
    if (!_stopped.empty()) std::erase_if(_stopped, [](const auto& s) { return s->queued == 0; });
}

void Scheduler::RunFixedStep() { RunQueue(_fixed, false); }

void Scheduler::RunFrame(double time, double realtime) {
    // The clocks are set before the passes because Ready compares with them and new waits are
    // counted from them.
    _time = time;
    _realtime = realtime;
    RunQueue(_frame, true);
    // Runs after _frame in the same call, so a routine resumed there that then waits for
    // Seconds(0) is already due and continues in this pass.
    RunQueue(_timed, true);
}

void Scheduler::RunEndOfFrame() { RunQueue(_endOfFrame, false); }

}  // namespace engine
