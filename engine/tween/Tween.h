#pragma once
// One running tween of the tween library (made by Tweening, owned by it until killed).
//
// Timing: a tween waits its delay, then starts (captures its start value and raises OnStart),
// then runs `duration` seconds per loop, `loops` times (-1: for ever), applying its eased
// progress every frame, and completes (OnComplete) at the end of the last loop, where it is
// killed unless auto-kill is off. Every frame of the world in which the tween exists counts,
// including the frame it was made in. Time is the world's scaled delta, or its unscaled delta
// after SetUpdate(true).
//
// A tween with a target (every transform tween has one) is killed quietly, without callbacks,
// once the target's destruction has taken effect; nothing is applied to a dead target.
// Rewind puts the tween back to its start (its start value is applied when it had started) and
// pauses it; Complete jumps to the end value and completes it (an endless tween ends where its
// first loop ends). Complete or Kill(true) asked from one of the tween's own callbacks while it
// completes does nothing more: the running completion finishes once (and kills it, for Kill(true)).
// A killed tween stays a valid object for whoever still holds it, and every
// control call on it does nothing.
#include <limits>
#include <memory>
#include <string>

#include "engine/tween/Easing.h"
#include "engine/tween/TweenTypes.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"

namespace engine {

class Sequence;

class Tween : public std::enable_shared_from_this<Tween> {
public:
    using Callback = Delegate<void()>;

    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // ---- Settings (before or while it runs) ----
    Tween& SetEase(Ease ease, float overshoot = Easing::kDefaultOvershoot, float period = 0.f);
    Tween& SetDelay(float seconds);
    // -1 loops for ever; 0 counts as 1.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // true: counts unscaled time (goes on while the time scale is 0).
    Tween& SetUpdate(bool ignoreTimeScale);
    Tween& SetTarget(Tracked& target);
    Tween& SetId(std::string id);
    Tween& SetAutoKill(bool autoKill);
    Tween& OnStart(Callback cb);
    Tween& OnUpdate(Callback cb);
    Tween& OnStepComplete(Callback cb);
    Tween& OnComplete(Callback cb);
    Tween& OnKill(Callback cb);

    // ---- Control ----
    void Kill(bool complete = false);
    void Complete();
    void Rewind(bool includeDelay = true);
    void Restart();
    void Pause();
    void Play();

    // ---- State ----
    bool IsActive() const { return !_killed; }
    bool IsPlaying() const { return !_killed && _playing && !_complete; }
    bool IsComplete() const { return _complete; }
    bool IsStarted() const { return _started; }
    // One loop, without the delay.
    float Duration() const { return _duration; }
    // All loops plus the delay; infinity for endless tweens.
    float FullDuration() const;
    // Seconds run since it was made or rewound, delay included.
    float Elapsed() const { return _elapsed; }
    int CompletedLoops() const { return _completedLoops; }
    Tracked* Target() const { return _target.Get(); }
    bool HasTarget() const { return _target.WasSet(); }
    const std::string& Id() const { return _id; }
    bool ignoresTimeScale() const { return _unscaled; }
    bool inSequence() const { return _inSequence; }

    // ---- Driving (the library and sequences) ----
    // Advances by dt seconds of this tween's own time.
    void Advance(float dt);
    // Puts the tween at `elapsed` seconds (delay included), raising the callbacks it crosses.
    void GoTo(float elapsed);
    // True when it has a target that no longer exists.
    bool TargetLost() const { return _target.WasSet() && !_target.Get(); }

protected:
    explicit Tween(float duration) : _duration(duration < 0.f ? 0.f : duration) {}
    // Captures start values (after the delay).
    virtual void Startup() {}
    // Applies one loop's position: `loopTime` seconds into loop `loopIndex`, `backwards` for the
    // odd loops of a yoyo.
    virtual void Render(float loopTime, int loopIndex, bool backwards);
    // Applies an eased progress (0 at the start, 1 at the end; beyond for incremental loops).
    virtual void Apply(float /*progress*/) {}
    // Called when the tween goes back to its start (rewind, restart).
    virtual void ResetState() {}
    float Eased(float fraction) const;

    float _duration;
    Ease _ease = Ease::Unset;

private:
    friend class Tweening;
    friend class Sequence;
    void Fire(const Callback& cb);

    float _overshoot = Easing::kDefaultOvershoot;
    float _period = 0.f;
    float _delay = 0.f;
    int _loops = 1;
    LoopType _loopType = LoopType::Restart;
    bool _unscaled = false;
    bool _autoKill = true;
    Ref<Tracked> _target;
    std::string _id;
    Callback _onStart, _onUpdate, _onStepComplete, _onComplete, _onKill;

    float _elapsed = 0.f;
    int _completedLoops = 0;
    bool _started = false;
    bool _complete = false;
    bool _playing = true;
    bool _killed = false;
    bool _inSequence = false;
    bool _completing = false;
    bool _killAfterComplete = false;
};

}  // namespace engine
