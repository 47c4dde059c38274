#pragma once
// Routines: C++20 coroutines that wait across frames.
//
//   engine::Routine Walk() { co_await engine::Seconds(0.5f); co_await Turn(); }
//   StartRoutine(Walk());            // the first step runs now, synchronously
//
// Waits: NextFrame, Seconds (scaled time), RealSeconds (unscaled), FixedStep, EndOfFrame,
// Until/While a condition (checked at once, then once per frame after Update), anything with
// isDone() (an async operation), a RoutineHandle, and a nested Routine, which runs its first step
// at once and hands control back the moment it ends, without costing a frame of its own.
// A routine ends when it returns, throws (logged), is stopped, or its host is deactivated or
// destroyed. Disabling a behaviour does not stop its routines.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Tracked.h"

namespace engine {

class Scheduler;
struct RoutineState;

enum class WaitKind { None, Frame, Seconds, RealSeconds, FixedStep, EndOfFrame, Condition, Routine };

struct NextFrame {};
struct EndOfFrame {};
struct FixedStep {};
struct Seconds {
    explicit Seconds(float s) : seconds(s) {}
    float seconds;
};
struct RealSeconds {
    explicit RealSeconds(float s) : seconds(s) {}
    float seconds;
};
struct Until {
    explicit Until(std::function<bool()> c) : condition(std::move(c)) {}
    std::function<bool()> condition;
};
struct While {
    explicit While(std::function<bool()> c) : condition(std::move(c)) {}
    std::function<bool()> condition;
};

// A started routine. Empty when the start failed. Stays valid after the routine ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> s) : _state(std::move(s)) {}
    bool IsRunning() const;
    bool IsEmpty() const { return _state.expired() && !_everSet; }
    const std::weak_ptr<RoutineState>& State() const { return _state; }
    friend bool operator==(const RoutineHandle& a, const RoutineHandle& b) {
        return !a._state.owner_before(b._state) && !b._state.owner_before(a._state);
    }

private:
    friend class Scheduler;
    std::weak_ptr<RoutineState> _state;
    bool _everSet = false;
};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    // A wait for a pass of the frame or for a time: small, as it lives in the routine's frame.
    struct WaitAwaiter {
        WaitKind kind;
        double value;
        RoutineState* state;
        bool await_ready() noexcept { return false; }
        void await_suspend(Handle h);
        void await_resume() noexcept {}
    };

    // A wait for a condition or for another routine.
    struct ParkAwaiter {
        WaitKind kind;
        double value = 0;
        std::function<bool()> condition;
        std::weak_ptr<RoutineState> other;
        bool await_ready();
        void await_suspend(Handle h);
        void await_resume() noexcept {}
        RoutineState* state = nullptr;
    };

    // Owns the child's frame for as long as the parent waits on it.
    struct NestedAwaiter {
        Handle child;
        RoutineState* state;
        NestedAwaiter(Handle c, RoutineState* s) : child(c), state(s) {}
        NestedAwaiter(NestedAwaiter&& o) noexcept : child(o.child), state(o.state) { o.child = nullptr; }
        NestedAwaiter(const NestedAwaiter&) = delete;
        ~NestedAwaiter() {
            if (child) child.destroy();
        }
        bool await_ready() noexcept { return !child; }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        RoutineState* state = nullptr;
        std::coroutine_handle<> continuation;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        WaitAwaiter await_transform(NextFrame) { return {WaitKind::Frame, 0, state}; }
        WaitAwaiter await_transform(EndOfFrame) { return {WaitKind::EndOfFrame, 0, state}; }
        WaitAwaiter await_transform(FixedStep) { return {WaitKind::FixedStep, 0, state}; }
        WaitAwaiter await_transform(Seconds s) { return {WaitKind::Seconds, s.seconds, state}; }
        WaitAwaiter await_transform(RealSeconds s) { return {WaitKind::RealSeconds, s.seconds, state}; }
        ParkAwaiter await_transform(Until u) { return {WaitKind::Condition, 0, std::move(u.condition), {}, state}; }
        ParkAwaiter await_transform(While w) {
            auto c = std::move(w.condition);
            return {WaitKind::Condition, 0, [c] { return !c(); }, {}, state};
        }
        ParkAwaiter await_transform(const RoutineHandle& h) { return {WaitKind::Routine, 0, {}, h.State(), state}; }
        NestedAwaiter await_transform(Routine&& child) {
            Handle h = child._h;
            child._h = nullptr;
            return NestedAwaiter(h, state);
        }
        // Async operations and anything else that can say it is done.
        template <class Op>
            requires requires(Op& op) { { op.isDone() } -> std::convertible_to<bool>; }
        ParkAwaiter await_transform(Op& op) {
            return {WaitKind::Condition, 0, [&op] { return op.isDone(); }, {}, state};
        }
        template <class Op>
            requires requires(Op& op) { { op.isDone() } -> std::convertible_to<bool>; }
        ParkAwaiter await_transform(std::shared_ptr<Op> op) {
            return {WaitKind::Condition, 0, [op] { return op->isDone(); }, {}, state};
        }
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : _h(o._h) { o._h = nullptr; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (_h) _h.destroy();
            _h = o._h;
            o._h = nullptr;
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() {
        if (_h) _h.destroy();
    }

private:
    friend class Scheduler;
    explicit Routine(Handle h) : _h(h) {}
    Handle _h;
};

}  // namespace engine
