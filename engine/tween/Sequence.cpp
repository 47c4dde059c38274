/*
 * Plays child tweens and callbacks on one timeline. Tweens are placed through Adopt, which pushes
 * _duration out where needed, so an append lands at the current end. Render turns the loop time
 * into a timeline position, drives the children with GoTo at their own local time, then fires the
 * callbacks that were reached. ResetState returns children and callbacks to unplayed between loops
 * and on a rewind.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

Sequence::Sequence() : Tween(0.f) { _ease = Ease::Linear; }

bool Sequence::Adopt(Tween& tween, float start) {
    if (&tween == this || tween._inSequence || tween._killed) {
        Log::Warning("Sequence: a tween can be placed once, in one sequence, while it is alive");
        return false;
    }
    if (tween._loops < 0) {
        Log::Warning("Sequence: an endless tween counts as one loop inside a sequence");
        tween._loops = 1;
    }
    tween._inSequence = true;
    // The span is measured once, here, so the child's delay and loops must be set before it is
    // placed.
    float span = tween.FullDuration();
    _items.push_back({start, span, tween.shared_from_this()});
    _duration = std::max(_duration, start + span);
    return true;
}

Sequence& Sequence::Append(Tween& tween) {
    float at = _duration;
    if (Adopt(tween, at)) _lastAppendStart = at;
    return *this;
}

Sequence& Sequence::Join(Tween& tween) {
    Adopt(tween, _lastAppendStart);
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, Tween& tween) {
    Adopt(tween, std::max(0.f, atSeconds));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    _duration += std::max(0.f, seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    float s = std::max(0.f, seconds);
    for (auto& item : _items) item.start += s;
    for (auto& call : _calls) call.at += s;
    _lastAppendStart += s;
    _duration += s;
    return *this;
}

Sequence& Sequence::AppendCallback(Callback cb) {
    _calls.push_back({_duration, std::move(cb)});
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, Callback cb) {
    float at = std::max(0.f, atSeconds);
    _calls.push_back({at, std::move(cb)});
    _duration = std::max(_duration, at);
    return *this;
}

void Sequence::ResetState() {
    // Runs last to first, so when several children drive the same value, the start value of the
    // earliest one is written last and stays.
    for (auto it = _items.rbegin(); it != _items.rend(); ++it) {
        Tween& t = *it->tween;
        if (t._started && !t.TargetLost()) t.Render(0.f, 0, false);
        t._elapsed = 0.f;
        t._completedLoops = 0;
        t._complete = false;
        t._started = false;
        t.ResetState();
    }
    for (auto& c : _calls) c.fired = false;
    _lastLoop = 0;
}

void Sequence::Render(float loopTime, int loopIndex, bool backwards) {
    if (loopIndex != _lastLoop) {
        if (!backwards && _loopType != LoopType::Yoyo) ResetState();
        _lastLoop = loopIndex;
    }
    float t = backwards ? _duration - loopTime : loopTime;
    if (_ease != Ease::Linear && _duration > 0.f) t = Eased(t / _duration) * _duration;
    for (auto& item : _items) {
        Tween& child = *item.tween;
        if (child._killed || child.TargetLost()) continue;
        float local = t - item.start;
        if (local < 0.f) {
            if (child._started) child.GoTo(0.f);
            continue;
        }
        if (local >= item.span) {
            // A finished child is left alone going forward; otherwise it would overwrite a later
            // tween of the same value on every frame.
            if (child._complete && !backwards) continue;
            if (child._complete) child._complete = false;
            // Lands the child on its exact end: start 1, span 2 and t 3.5 give 2.5, cut to 2.
            local = item.span;
        } else if (child._complete) {
            child._complete = false;
        }
        child.GoTo(local);
    }
    if (backwards) return;
    for (std::size_t i = 0; i < _calls.size(); ++i) {
        if (!_calls[i].fired && t >= _calls[i].at) {
            // Set before the call, so a callback that renders the sequence again does not fire
            // itself twice.
            _calls[i].fired = true;
            Fire(_calls[i].cb);
        }
    }
}

}  // namespace engine
