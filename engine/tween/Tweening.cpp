/*
 * Makes tweens, owns them and steps them once per frame. A factory method builds a tween and
 * passes it to Add, which hooks Update into the current world if needed and stores the tween in
 * the shared list. Update advances the listed tweens, then sweeps out the killed ones and those
 * taken over by a sequence, which holds its own reference to them. The bulk calls select from the
 * same list through ForEach, so they see a sequence as one tween and pass over its children.
 */
#include "engine/tween/Tweening.h"

#include <algorithm>

#include "engine/core/MathUtil.h"
#include "engine/core/Statics.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {
namespace {

struct TweenState {
    std::vector<std::shared_ptr<Tween>> tweens;
    int drivenWorld = 0;  // the app host id of the world whose frame runs the tweens
};

Static<TweenState> g_state;
TweenState& TheState() { return g_state.Get(); }

// Waits and then calls; the tween of a delayed call.
class CallbackTween : public Tween {
public:
    explicit CallbackTween(float delay) : Tween(delay) { _ease = Ease::Linear; }
};

}  // namespace

void Tweening::EnsureDriven() {
    World* w = World::Current();
    if (!w) return;
    TweenState& s = TheState();
    int id = w->AppHost().InstanceId();
    // One registration per app host: a second system in the same world would advance every tween
    // twice per frame.
    if (s.drivenWorld == id) return;
    s.drivenWorld = id;
    w->AddSystem(Phase::Animate, [] {
        World* cur = World::Current();
        if (!cur) return;
        const TimeState& t = cur->time();
        Update(static_cast<float>(t.deltaTime), static_cast<float>(t.unscaledDeltaTime));
    });
}

template <class T>
T& Tweening::Add(std::shared_ptr<T> tween) {
    EnsureDriven();
    // Taken before the move empties the pointer; the tween lives on the heap, so the reference
    // survives growth of the vector.
    T& ref = *tween;
    TheState().tweens.push_back(std::move(tween));
    return ref;
}

void Tweening::Update(float scaledDelta, float unscaledDelta) {
    TweenState& s = TheState();
    // Tweens made by callbacks during the loop lie past n and are first advanced on the next call.
    const std::size_t n = s.tweens.size();
    bool anyGone = false;
    for (std::size_t i = 0; i < n; ++i) {
        // Raw pointer: the vector may grow during callbacks, but nothing leaves it before the sweep.
        Tween* t = s.tweens[i].get();
        if (t->_killed || t->_inSequence) {
            anyGone = true;
            continue;
        }
        if (t->TargetLost()) {
            t->_killed = true;
            t->_playing = false;
            anyGone = true;
            continue;
        }
        t->Advance(t->_unscaled ? unscaledDelta : scaledDelta);
        if (t->_killed) anyGone = true;
    }
    // Erasing waits until the loop is over so the indices hold. A tween killed by a later one's
    // callback may go unnoticed here and is then removed on the next call.
    if (anyGone) std::erase_if(s.tweens, [](const std::shared_ptr<Tween>& t) { return t->_killed || t->_inSequence; });
}

// No target is set, so whatever the getter and setter refer to must outlive the tween unless the
// caller adds SetTarget. The same holds for the other To overloads.
ValueTween<float>& Tweening::To(std::function<float()> getter, std::function<void(const float&)> setter,
                                float endValue, float duration) {
    return Add(std::make_shared<ValueTween<float>>(std::move(getter), std::move(setter), endValue, duration));
}
ValueTween<glm::vec2>& Tweening::To(std::function<glm::vec2()> getter, std::function<void(const glm::vec2&)> setter,
                                    glm::vec2 endValue, float duration) {
    return Add(std::make_shared<ValueTween<glm::vec2>>(std::move(getter), std::move(setter), endValue, duration));
}
ValueTween<glm::vec3>& Tweening::To(std::function<glm::vec3()> getter, std::function<void(const glm::vec3&)> setter,
                                    glm::vec3 endValue, float duration) {
    return Add(std::make_shared<ValueTween<glm::vec3>>(std::move(getter), std::move(setter), endValue, duration));
}
ValueTween<glm::vec4>& Tweening::To(std::function<glm::vec4()> getter, std::function<void(const glm::vec4&)> setter,
                                    glm::vec4 endValue, float duration) {
    return Add(std::make_shared<ValueTween<glm::vec4>>(std::move(getter), std::move(setter), endValue, duration));
}
ValueTween<Color>& Tweening::To(std::function<Color()> getter, std::function<void(const Color&)> setter,
                                Color endValue, float duration) {
    return Add(std::make_shared<ValueTween<Color>>(std::move(getter), std::move(setter), endValue, duration));
}

ValueTween<float>& Tweening::Float(float from, float to, float duration, std::function<void(float)> onValue) {
    // With no getter to read from, From supplies the start value. An empty onValue is allowed: the
    // tween then runs without effect but still raises its callbacks.
    auto& t = To(nullptr, [onValue = std::move(onValue)](const float& v) { if (onValue) onValue(v); }, to, duration);
    t.From(from);
    return t;
}

// The lambdas hold the transform by reference; SetTarget is what keeps them from running once it
// is destroyed, so the helpers below that capture a transform set it too.
ValueTween<glm::vec3>& Tweening::Move(Transform& t, glm::vec3 position, float duration) {
    auto& tw = To([&t] { return t.position(); }, [&t](const glm::vec3& v) { t.SetPosition(v); }, position, duration);
    tw.SetTarget(t);
    return tw;
}
ValueTween<glm::vec3>& Tweening::LocalMove(Transform& t, glm::vec3 localPosition, float duration) {
    auto& tw = To([&t] { return t.localPosition(); }, [&t](const glm::vec3& v) { t.SetLocalPosition(v); },
                  localPosition, duration);
    tw.SetTarget(t);
    return tw;
}
ValueTween<glm::vec3>& Tweening::Scale(Transform& t, glm::vec3 localScale, float duration) {
    auto& tw = To([&t] { return t.localScale(); }, [&t](const glm::vec3& v) { t.SetLocalScale(v); }, localScale,
                  duration);
    tw.SetTarget(t);
    return tw;
}
ValueTween<glm::vec3>& Tweening::Scale(Transform& t, float localScale, float duration) {
    return Scale(t, glm::vec3(localScale), duration);
}
// glm builds the quaternion from radians, hence the conversion. Full turns are lost in it: 370
// degrees ends in the same orientation as 10.
ValueTween<glm::quat>& Tweening::Rotate(Transform& t, glm::vec3 eulerDegrees, float duration) {
    auto& tw = Add(std::make_shared<ValueTween<glm::quat>>([&t] { return t.rotation(); },
                                                           [&t](const glm::quat& q) { t.SetRotation(q); },
                                                           glm::quat(glm::radians(eulerDegrees)), duration));
    tw.SetTarget(t);
    return tw;
}
ValueTween<glm::quat>& Tweening::LocalRotate(Transform& t, glm::vec3 eulerDegrees, float duration) {
    auto& tw = Add(std::make_shared<ValueTween<glm::quat>>([&t] { return t.localRotation(); },
                                                           [&t](const glm::quat& q) { t.SetLocalRotation(q); },
                                                           glm::quat(glm::radians(eulerDegrees)), duration));
    tw.SetTarget(t);
    return tw;
}
ValueTween<glm::quat>& Tweening::LookAt(Transform& t, glm::vec3 worldPoint, float duration, glm::vec3 up) {
    auto& tw = Add(std::make_shared<ValueTween<glm::quat>>([&t] { return t.rotation(); },
                                                           [&t](const glm::quat& q) { t.SetRotation(q); },
                                                           glm::quat(1, 0, 0, 0), duration));
    tw.EndAtStart([&t, worldPoint, up] {
        glm::vec3 dir = worldPoint - t.position();
        // Closer than about 1e-6 units there is no usable direction, and normalising a zero vector
        // would give NaN, so the current rotation is kept.
        if (glm::dot(dir, dir) < 1e-12f) return t.rotation();
        return Mathf::LookRotation(glm::normalize(dir), up);
    });
    tw.SetTarget(t);
    return tw;
}
// It returns to the scale read once the delay is over, so a punch that starts during another
// settles on the scale reached at that moment.
PunchTween& Tweening::PunchScale(Transform& t, glm::vec3 punch, float duration, int vibrato, float elasticity) {
    auto& tw = Add(std::make_shared<PunchTween>([&t] { return t.localScale(); },
                                                [&t](const glm::vec3& v) { t.SetLocalScale(v); }, punch, duration,
                                                vibrato, elasticity));
    tw.SetTarget(t);
    return tw;
}
PunchTween& Tweening::PunchPosition(Transform& t, glm::vec3 punch, float duration, int vibrato, float elasticity) {
    auto& tw = Add(std::make_shared<PunchTween>([&t] { return t.localPosition(); },
                                                [&t](const glm::vec3& v) { t.SetLocalPosition(v); }, punch,
                                                duration, vibrato, elasticity));
    tw.SetTarget(t);
    return tw;
}
JumpTween& Tweening::Jump(Transform& t, glm::vec3 endPosition, float jumpPower, int numJumps, float duration) {
    auto& tw = Add(std::make_shared<JumpTween>([&t] { return t.position(); },
                                               [&t](const glm::vec3& v) { t.SetPosition(v); }, endPosition,
                                               jumpPower, numJumps, duration));
    tw.SetTarget(t);
    return tw;
}
JumpTween& Tweening::LocalJump(Transform& t, glm::vec3 endLocalPosition, float jumpPower, int numJumps,
                               float duration) {
    auto& tw = Add(std::make_shared<JumpTween>([&t] { return t.localPosition(); },
                                               [&t](const glm::vec3& v) { t.SetLocalPosition(v); },
                                               endLocalPosition, jumpPower, numJumps, duration));
    tw.SetTarget(t);
    return tw;
}

Tween& Tweening::DelayedCall(float delay, Tween::Callback callback, bool ignoreTimeScale) {
    auto& tw = Add(std::make_shared<CallbackTween>(delay));
    // The callback is the tween's OnComplete, so Complete or Kill(true) runs it early, a plain
    // Kill drops it, and setting OnComplete on the result replaces it.
    tw.OnComplete(std::move(callback)).SetUpdate(ignoreTimeScale);
    return tw;
}

// An empty sequence has zero duration and would complete and be killed on its first Update, so
// fill it before then.
Sequence& Tweening::MakeSequence() { return Add(std::make_shared<Sequence>()); }

template <class Pred, class Act>
int Tweening::ForEach(Pred pred, Act act) {
    // A snapshot: the actions run callbacks, which may make or kill tweens.
    std::vector<std::shared_ptr<Tween>> hits;
    // The return value counts matches, not changes: if the first of three hits kills the second
    // from a callback, the second's action does nothing and the result is still 3.
    for (auto& t : TheState().tweens)
        if (!t->_killed && !t->_inSequence && pred(*t)) hits.push_back(t);
    for (auto& t : hits) act(*t);
    return static_cast<int>(hits.size());
}

// Compares addresses through the tween's own target, so a sequence is found only if SetTarget was
// called on the sequence itself, not through its children.
int Tweening::Kill(const Tracked& target, bool complete) {
    return ForEach([&](Tween& t) { return t._target.Get() == &target; }, [&](Tween& t) { t.Kill(complete); });
}
int Tweening::Kill(std::string_view id, bool complete) {
    return ForEach([&](Tween& t) { return t._id == id; }, [&](Tween& t) { t.Kill(complete); });
}
int Tweening::Complete(const Tracked& target) {
    return ForEach([&](Tween& t) { return t._target.Get() == &target; }, [](Tween& t) { t.Complete(); });
}
int Tweening::Complete(std::string_view id) {
    return ForEach([&](Tween& t) { return t._id == id; }, [](Tween& t) { t.Complete(); });
}
// Rewound tweens are left paused; call Play to run them again.
int Tweening::Rewind(const Tracked& target, bool includeDelay) {
    return ForEach([&](Tween& t) { return t._target.Get() == &target; },
                   [&](Tween& t) { t.Rewind(includeDelay); });
}
int Tweening::Rewind(std::string_view id, bool includeDelay) {
    return ForEach([&](Tween& t) { return t._id == id; }, [&](Tween& t) { t.Rewind(includeDelay); });
}
int Tweening::Pause(const Tracked& target) {
    return ForEach([&](Tween& t) { return t._target.Get() == &target; }, [](Tween& t) { t.Pause(); });
}
// A completed tween that is still listed does not move again on Play alone, since Advance stops at
// _complete; rewind it first.
int Tweening::Play(const Tracked& target) {
    return ForEach([&](Tween& t) { return t._target.Get() == &target; }, [](Tween& t) { t.Play(); });
}
// Tweens made by callbacks while this runs are not in the snapshot and stay alive.
int Tweening::KillAll(bool complete) {
    return ForEach([](Tween&) { return true; }, [&](Tween& t) { t.Kill(complete); });
}
bool Tweening::IsTweening(const Tracked& target) {
    // A tween waiting out its delay counts as playing; a paused or completed one does not.
    for (auto& t : TheState().tweens)
        if (!t->_killed && !t->_inSequence && t->_target.Get() == &target && t->IsPlaying()) return true;
    return false;
}
int Tweening::ActiveCount() {
    int n = 0;
    // Counts instead of taking the vector's size, which may include killed tweens and new sequence
    // children until the next sweep.
    for (auto& t : TheState().tweens) n += (!t->_killed && !t->_inSequence) ? 1 : 0;
    return n;
}
int Tweening::PlayingCount() {
    int n = 0;
    for (auto& t : TheState().tweens) n += (!t->_inSequence && t->IsPlaying()) ? 1 : 0;
    return n;
}

}  // namespace engine
