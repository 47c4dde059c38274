/*
 * Runs the clock and life cycle of one tween. Advance adds time to _elapsed through GoTo, which
 * waits out the delay, calls Startup once, splits the run into a loop index and a time within that
 * loop, and passes both to Render; Render eases the fraction and calls Apply. Complete uses GoTo
 * to jump to the end of a finite tween. Callbacks may kill or complete the tween, so the state
 * flags are read again before a step goes on.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <exception>

#include "engine/core/Log.h"

namespace engine {

Tween& Tween::SetEase(Ease ease, float overshoot, float period) {
    _ease = ease;
    _overshoot = overshoot;
    _period = period;
    return *this;
}
Tween& Tween::SetDelay(float seconds) {
    _delay = seconds < 0.f ? 0.f : seconds;
    return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
    _loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    _loopType = type;
    return *this;
}
Tween& Tween::SetUpdate(bool ignoreTimeScale) {
    _unscaled = ignoreTimeScale;
    return *this;
}
Tween& Tween::SetTarget(Tracked& target) {
    _target.Reset(&target);
    return *this;
}
Tween& Tween::SetId(std::string id) {
    _id = std::move(id);
    return *this;
}
Tween& Tween::SetAutoKill(bool autoKill) {
    _autoKill = autoKill;
    return *this;
}
Tween& Tween::OnStart(Callback cb) {
    _onStart = std::move(cb);
    return *this;
}
Tween& Tween::OnUpdate(Callback cb) {
    _onUpdate = std::move(cb);
    return *this;
}
Tween& Tween::OnStepComplete(Callback cb) {
    _onStepComplete = std::move(cb);
    return *this;
}
Tween& Tween::OnComplete(Callback cb) {
    _onComplete = std::move(cb);
    return *this;
}
Tween& Tween::OnKill(Callback cb) {
    _onKill = std::move(cb);
    return *this;
}

float Tween::FullDuration() const {
    if (_loops < 0) return std::numeric_limits<float>::infinity();
    // The delay is counted once, not per loop: delay 1, duration 2 and 3 loops give 7 seconds.
    return _delay + _duration * static_cast<float>(_loops);
}

float Tween::Eased(float fraction) const { return Easing::Evaluate(_ease, fraction, _overshoot, _period); }

// Logs what a callback throws instead of passing it on, so the rest of the step and the other
// tweens still run.
void Tween::Fire(const Callback& cb) {
    if (cb.IsEmpty()) return;
    try {
        cb();
    } catch (const std::exception& e) {
        Log::Exception(e);
    } catch (...) {
        Log::Exception("unknown exception in a tween callback");
    }
}

void Tween::Kill(bool complete) {
    if (_killed) return;
    if (complete && _completing) {
        // Asked from a callback of the completion that is running: let it finish, then kill.
        _killAfterComplete = true;
        return;
    }
    if (complete && !_complete) Complete();
    if (_killed) return;  // the completion callback may have killed it
    // Set before OnKill is raised, so a Kill from inside that callback returns at once.
    _killed = true;
    _playing = false;
    if (!TargetLost()) Fire(_onKill);
}

void Tween::Complete() {
    // A callback of this completion that completes again would jump to the end again and raise
    // its own callbacks again, without end.
    if (_killed || _complete || _completing) return;
    struct Guard {
        bool& flag;
        explicit Guard(bool& f) : flag(f) { flag = true; }
        ~Guard() { flag = false; }
    };
    {
        Guard guard(_completing);
        if (_loops < 0) {
            // An endless tween ends where its first loop ends.
            if (!_started) {
                _started = true;
                Startup();
                Fire(_onStart);
                if (_killed) return;
            }
            if (!TargetLost()) Render(_duration, 0, false);
            _complete = true;
            Fire(_onComplete);
        } else {
            GoTo(FullDuration());
        }
    }
    if (_killed) return;
    // A child in a sequence is not auto-killed, because the sequence may play it again on its next
    // loop.
    if ((_autoKill && !_inSequence) || _killAfterComplete) Kill();
}

void Tween::Rewind(bool includeDelay) {
    if (_killed) return;
    _elapsed = includeDelay ? 0.f : _delay;
    _completedLoops = 0;
    _complete = false;
    _playing = false;
    ResetState();
    // _started is still true here, so the captured start value is applied; clearing it afterwards
    // makes the next run capture a new one and raise OnStart again.
    if (_started && !TargetLost()) Render(0.f, 0, false);
    if (includeDelay) _started = false;
}

void Tween::Restart() {
    if (_killed) return;
    Rewind(true);
    _playing = true;
}

void Tween::Pause() { _playing = false; }
void Tween::Play() {
    if (!_killed) _playing = true;
}

void Tween::Advance(float dt) {
    if (_killed || !_playing || _complete) return;
    GoTo(_elapsed + dt);
    if (_complete && _autoKill && !_inSequence) Kill();
}

void Tween::GoTo(float elapsed) {
    if (_killed) return;
    if (TargetLost()) return;
    if (elapsed < 0.f) elapsed = 0.f;
    _elapsed = elapsed;
    if (elapsed < _delay) {
        if (_started) Render(0.f, 0, false);
        return;
    }
    if (!_started) {
        _started = true;
        Startup();
        Fire(_onStart);
        // The start callback may have completed it: it stays at its end.
        if (_killed || _complete || TargetLost()) return;
    }
    float run = elapsed - _delay;
    bool done = false;
    int loop = 0;
    float loopTime = 0.f;
    // With delay 1, duration 2 and 3 loops, elapsed 6 gives run 5, loop 2 and loopTime 1. At
    // elapsed 7 the index stays at the last loop with a full loopTime, since dividing would give
    // the start of a fourth loop.
    if (_loops > 0 && run >= _duration * static_cast<float>(_loops)) {
        done = true;
        loop = _loops - 1;
        loopTime = _duration;
    } else if (_duration <= 0.f) {
        // Only endless zero-length tweens get here: they sit at their end.
        loopTime = 0.f;
    } else {
        loop = static_cast<int>(std::floor(run / _duration));
        loopTime = run - static_cast<float>(loop) * _duration;
    }
    // A long frame may cross several loops, and each one crossed raises OnStepComplete; the last
    // loop raises its own further down.
    while (_completedLoops < loop) {
        ++_completedLoops;
        Fire(_onStepComplete);
        if (_killed || _complete) return;
    }
    bool backwards = _loopType == LoopType::Yoyo && (loop % 2 == 1);
    Render(loopTime, loop, backwards);
    Fire(_onUpdate);
    if (_killed) return;
    if (done && !_complete) {
        _completedLoops = _loops;
        _complete = true;
        Fire(_onStepComplete);
        if (_killed) return;
        Fire(_onComplete);
    }
}

void Tween::Render(float loopTime, int loopIndex, bool backwards) {
    float fraction = _duration > 0.f ? loopTime / _duration : 1.f;
    if (fraction > 1.f) fraction = 1.f;
    // Flipped before easing, so a backward loop retraces the same eased values as the forward one.
    if (backwards) fraction = 1.f - fraction;
    float progress = Eased(fraction);
    // Halfway through loop index 2 with a linear ease, progress is 2.5.
    if (_loopType == LoopType::Incremental) progress += static_cast<float>(loopIndex);
    Apply(progress);
}

}  // namespace engine
