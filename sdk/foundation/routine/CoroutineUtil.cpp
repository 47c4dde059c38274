/*
 * Builds each wait as a small job whose MoveNext answers true for "step me again" and false for
 * "done". Three private classes do the work, for time, for a condition and for both, while the
 * public factories only choose the clock and the flags. The clock is a plain function pointer, so
 * one class serves scaled, unscaled and real time. Run turns such a job into an engine routine by
 * stepping it and yielding one frame between steps.
 */
#include "sdk/foundation/routine/CoroutineUtil.h"

#include <memory>
#include <utility>

#include "engine/core/World.h"

namespace Halvern {

namespace {

using Clock = double (*)();
double Scaled() { return engine::World::Get().time().time; }
double Unscaled() { return engine::World::Get().time().unscaledTime; }
double Realtime() { return engine::World::Get().time().realtime; }

// The deadline is fixed at the first step, not at construction, so a job built early and started
// later still waits its full time. With 2 seconds and a first step at 10.0 the deadline is 12.0: a
// step at 11.9 goes on, one at 12.0 ends. Zero or negative seconds end on the first step. The
// deadline is never set again, so a finished job cannot serve for a second wait.
class TimeWait final : public IJob {
public:
    TimeWait(Clock clock, double sec) : _clock(clock), _sec(sec) {}
    bool MoveNext() override {
        const double now = _clock();
        if (!_started) {
            _started = true;
            _done = now + _sec;
        }
        return now < _done;
    }

private:
    Clock _clock;
    double _sec;
    double _done = 0;
    bool _started = false;
};

class PredicateWait final : public IJob {
public:
    PredicateWait(CoroutineUtil::Predicate predicate, bool until) : _predicate(std::move(predicate)), _until(until) {}
    bool MoveNext() override {
        // Calling an empty std::function throws std::bad_function_call, so a missing predicate has
        // to be caught before the call.
        if (!_predicate) return false;
        // With _until true the wait goes on while the answer is false; with _until false it goes
        // on while the answer is true.
        return _predicate() != _until;
    }

private:
    CoroutineUtil::Predicate _predicate;
    bool _until;
};

class CombinedWait final : public IJob {
public:
    CombinedWait(Clock clock, double sec, CoroutineUtil::Predicate predicate, bool isOr, bool isUntil)
        : _clock(clock), _sec(sec), _predicate(std::move(predicate)), _isOr(isOr), _isUntil(isUntil) {}
    bool MoveNext() override {
        const double now = _clock();
        if (!_started) {
            _started = true;
            _done = now + _sec;
        }
        const bool timeLeft = now < _done;
        if (!_predicate) return timeLeft;
        // Left to right: the predicate is asked only when the time test does not decide.
        if (_isOr) return timeLeft && (_predicate() != _isUntil);
        // Goes on while either part is unmet. With 5 seconds and an "until" predicate that is
        // already true at second 3, the wait still runs to second 5; if the predicate is false
        // then, it goes on until a step finds it true.
        return timeLeft || (_predicate() != _isUntil);
    }

private:
    Clock _clock;
    double _sec;
    CoroutineUtil::Predicate _predicate;
    // _isOr describes the ending: either part may end the wait, so the test for going on joins the
    // two with &&, and the "And" case with ||.
    bool _isOr, _isUntil;
    double _done = 0;
    bool _started = false;
};

}  // namespace

const engine::EndOfFrame CoroutineUtil::EndOfFrameWait{};
const engine::FixedStep CoroutineUtil::FixedStepWait{};

JobPtr CoroutineUtil::WaitForSeconds(double sec) { return std::make_shared<TimeWait>(Scaled, sec); }
JobPtr CoroutineUtil::WaitForSecondsUnscaled(double sec) { return std::make_shared<TimeWait>(Unscaled, sec); }
JobPtr CoroutineUtil::WaitForSecondsRealtime(double sec) { return std::make_shared<TimeWait>(Realtime, sec); }
JobPtr CoroutineUtil::WaitUntil(Predicate predicate) { return std::make_shared<PredicateWait>(std::move(predicate), true); }
JobPtr CoroutineUtil::WaitWhile(Predicate predicate) { return std::make_shared<PredicateWait>(std::move(predicate), false); }

JobPtr CoroutineUtil::WaitForSeconds_PredicateJob(double sec, Predicate predicate, bool isOr, bool isUntil) {
    return std::make_shared<CombinedWait>(Scaled, sec, std::move(predicate), isOr, isUntil);
}
JobPtr CoroutineUtil::WaitForUnscaled_PredicateJob(double sec, Predicate predicate, bool isOr, bool isUntil) {
    return std::make_shared<CombinedWait>(Unscaled, sec, std::move(predicate), isOr, isUntil);
}
JobPtr CoroutineUtil::WaitForRealtime_PredicateJob(double sec, Predicate predicate, bool isOr, bool isUntil) {
    return std::make_shared<CombinedWait>(Realtime, sec, std::move(predicate), isOr, isUntil);
}

// The two flags are isOr, then isUntil. The same four pairs repeat below for the unscaled and the
// real-time clock.
JobPtr CoroutineUtil::WaitForSecondsOrUntil(double s, Predicate p) { return WaitForSeconds_PredicateJob(s, std::move(p), true, true); }
JobPtr CoroutineUtil::WaitForSecondsAndUntil(double s, Predicate p) { return WaitForSeconds_PredicateJob(s, std::move(p), false, true); }
JobPtr CoroutineUtil::WaitForSecondsOrWhile(double s, Predicate p) { return WaitForSeconds_PredicateJob(s, std::move(p), true, false); }
JobPtr CoroutineUtil::WaitForSecondsAndWhile(double s, Predicate p) { return WaitForSeconds_PredicateJob(s, std::move(p), false, false); }
JobPtr CoroutineUtil::WaitForSecondsUnscaledOrUntil(double s, Predicate p) { return WaitForUnscaled_PredicateJob(s, std::move(p), true, true); }
JobPtr CoroutineUtil::WaitForSecondsUnscaledAndUntil(double s, Predicate p) { return WaitForUnscaled_PredicateJob(s, std::move(p), false, true); }
JobPtr CoroutineUtil::WaitForSecondsUnscaledOrWhile(double s, Predicate p) { return WaitForUnscaled_PredicateJob(s, std::move(p), true, false); }
JobPtr CoroutineUtil::WaitForSecondsUnscaledAndWhile(double s, Predicate p) { return WaitForUnscaled_PredicateJob(s, std::move(p), false, false); }
JobPtr CoroutineUtil::WaitForSecondsRealtimeOrUntil(double s, Predicate p) { return WaitForRealtime_PredicateJob(s, std::move(p), true, true); }
JobPtr CoroutineUtil::WaitForSecondsRealtimeAndUntil(double s, Predicate p) { return WaitForRealtime_PredicateJob(s, std::move(p), false, true); }
JobPtr CoroutineUtil::WaitForSecondsRealtimeOrWhile(double s, Predicate p) { return WaitForRealtime_PredicateJob(s, std::move(p), true, false); }
JobPtr CoroutineUtil::WaitForSecondsRealtimeAndWhile(double s, Predicate p) { return WaitForRealtime_PredicateJob(s, std::move(p), false, false); }

// The job is taken by value, so the coroutine frame holds its own share of it for as long as the
// routine exists. A null job ends the routine at once, and a job that is done on its first step
// ends it without yielding a frame.
engine::Routine CoroutineUtil::Run(JobPtr job) {
    while (job && job->MoveNext()) co_await engine::NextFrame();
}

}  // namespace Halvern
