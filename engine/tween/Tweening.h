#pragma once
// The tween library: makes tweens, runs them every frame of the current world (at the animation
// phase, after Update and routines), and kills, completes or rewinds them by target or by id.
//
//   Tweening::Scale(t, 1.f, 0.2f).SetEase(Ease::OutBack).OnComplete([&] { ... });
//   TweenHandle h = Tweening::Jump(t, end, 2.f, 1, 0.5f).SetEase(Ease::OutQuad);
//   Tweening::Kill(t);            // every tween whose target is t, without completing them
//
// Transform tweens target their transform. The default ease is OutQuad. A tween made during a
// frame receives that frame's delta at the animation phase. Tweens placed into a sequence are run
// by the sequence and are not found by the calls by target or id.
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/tween/JumpTween.h"
#include "engine/tween/PunchTween.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/ValueTween.h"

namespace engine {

class Transform;

class Tweening {
public:
    // ---- Values through a getter and a setter ----
    static ValueTween<float>& To(std::function<float()> getter, std::function<void(const float&)> setter,
                                 float endValue, float duration);
    static ValueTween<glm::vec2>& To(std::function<glm::vec2()> getter,
                                     std::function<void(const glm::vec2&)> setter, glm::vec2 endValue,
                                     float duration);
    static ValueTween<glm::vec3>& To(std::function<glm::vec3()> getter,
                                     std::function<void(const glm::vec3&)> setter, glm::vec3 endValue,
                                     float duration);
    static ValueTween<glm::vec4>& To(std::function<glm::vec4()> getter,
                                     std::function<void(const glm::vec4&)> setter, glm::vec4 endValue,
                                     float duration);
    static ValueTween<Color>& To(std::function<Color()> getter, std::function<void(const Color&)> setter,
                                 Color endValue, float duration);
    // A float from one value to another, handed to onValue each frame.
    static ValueTween<float>& Float(float from, float to, float duration, std::function<void(float)> onValue);

    // ---- Transforms (the target is the transform) ----
    static ValueTween<glm::vec3>& Move(Transform& t, glm::vec3 position, float duration);
    static ValueTween<glm::vec3>& LocalMove(Transform& t, glm::vec3 localPosition, float duration);
    static ValueTween<glm::vec3>& Scale(Transform& t, glm::vec3 localScale, float duration);
    static ValueTween<glm::vec3>& Scale(Transform& t, float localScale, float duration);
    static ValueTween<glm::quat>& Rotate(Transform& t, glm::vec3 eulerDegrees, float duration);
    static ValueTween<glm::quat>& LocalRotate(Transform& t, glm::vec3 eulerDegrees, float duration);
    // Turns to face a world point, the end rotation being taken when the tween starts.
    static ValueTween<glm::quat>& LookAt(Transform& t, glm::vec3 worldPoint, float duration,
                                         glm::vec3 up = glm::vec3(0, 1, 0));
    static PunchTween& PunchScale(Transform& t, glm::vec3 punch, float duration, int vibrato = 10,
                                  float elasticity = 1.f);
    static PunchTween& PunchPosition(Transform& t, glm::vec3 punch, float duration, int vibrato = 10,
                                     float elasticity = 1.f);
    // World position.
    static JumpTween& Jump(Transform& t, glm::vec3 endPosition, float jumpPower, int numJumps, float duration);
    static JumpTween& LocalJump(Transform& t, glm::vec3 endLocalPosition, float jumpPower, int numJumps,
                                float duration);

    // ---- Timing ----
    // Calls `callback` after `delay` seconds; unscaled time by default.
    static Tween& DelayedCall(float delay, Tween::Callback callback, bool ignoreTimeScale = true);
    static Sequence& MakeSequence();

    // ---- By target or id (top-level tweens only); each returns how many tweens it touched ----
    static int Kill(const Tracked& target, bool complete = false);
    static int Kill(std::string_view id, bool complete = false);
    static int Complete(const Tracked& target);
    static int Complete(std::string_view id);
    static int Rewind(const Tracked& target, bool includeDelay = true);
    static int Rewind(std::string_view id, bool includeDelay = true);
    static int Pause(const Tracked& target);
    static int Play(const Tracked& target);
    static int KillAll(bool complete = false);
    static bool IsTweening(const Tracked& target);
    // Alive top-level tweens, and those of them that are playing.
    static int ActiveCount();
    static int PlayingCount();

    // One frame: the world's animation phase calls this itself; benchmarks may call it directly.
    static void Update(float scaledDelta, float unscaledDelta);

private:
    template <class T>
    static T& Add(std::shared_ptr<T> tween);
    static void EnsureDriven();
    template <class Pred, class Act>
    static int ForEach(Pred pred, Act act);
};

}  // namespace engine
