/*
 * Declares free functions that turn a target, an end value and some timing into a running tween.
 * Except for look-at, each property has one form that takes the target's present value as the
 * start and one that is given the start. The first block takes full Params, so the caller chooses
 * clock, begin time and curve; the second takes just a yoyo flag and a duration. Each function
 * returns a Token, from which Params can be built to run another tween on the same clock.
 */
#pragma once
// The ready-made tweens: world or local position, rotation towards angles or to look at a point,
// local scale, and the colour of a material, a sprite renderer or a UI graphic. Each reads what it
// needs from its target once, when called (moving `from` later does not change the end), and
// starts one tween. "Tween..." runs once and takes a done callback; "Loop..." runs until stopped or
// until its target is gone. The short forms (isYoyo, secDuration) begin now on the scaled clock.
//
// A null or destroyed `to` throws Except_ToNull; a null or destroyed `from` component throws
// Except_FromNull. A look-at whose point is where the target stands keeps its current rotation.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/render/Material.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"
#include "sdk/foundation/tween/TweenUtil.h"

namespace Halvern::TweenUtil {

// Here `from` supplies the end and not the start: the target travels from its own world position
// to the one `from` has at the call.
Token TweenPosition(const engine::Component* to, const engine::Component* from, const Params& args, DoneCallback done = {});
// With isYoyo set, the target finishes back at the position it had at the call and not at `end`.
Token TweenPosition(const engine::Component* to, const glm::vec3& end, const Params& args, DoneCallback done = {});
// The target need not stand at `start`; its present position is ignored.
Token TweenPosition(const engine::Component* to, const glm::vec3& start, const glm::vec3& end, const Params& args, DoneCallback done = {});
// `end` is in the parent's space, like localPosition(). Pass a world point to TweenPosition
// instead.
Token TweenLocalPosition(const engine::Component* to, const glm::vec3& end, const Params& args, DoneCallback done = {});
Token TweenLocalPosition(const engine::Component* to, const glm::vec3& start, const glm::vec3& end, const Params& args, DoneCallback done = {});
// The final rotation also depends on where the target stands at the call. If something else moves
// the target meanwhile, it may end up not facing the point.
Token TweenLookAt(const engine::Component* to, const engine::Component* from, const Params& args, DoneCallback done = {});
// `from` is a world point and not a direction: with the target at (1, 0, 0) and `from` at (1, 0,
// 5), it turns to face along (0, 0, 5).
Token TweenLookAt(const engine::Component* to, const glm::vec3& from, const Params& args, DoneCallback done = {});
// `from` is compared with localPosition(), so a world point has to be converted to the parent's
// space first.
Token TweenLocalLookAt(const engine::Component* to, const glm::vec3& from, const Params& args, DoneCallback done = {});
// `end` holds Euler angles. The start angles are derived from the present rotation and can differ
// from the numbers last assigned, since one rotation has several Euler forms; give the start
// explicitly when the exact angles matter.
Token TweenRotation(const engine::Component* to, const glm::vec3& end, const Params& args, DoneCallback done = {});
Token TweenRotation(const engine::Component* to, const glm::vec3& start, const glm::vec3& end, const Params& args, DoneCallback done = {});
// Prefer this form when the end is already a quaternion, as neither value is then converted to
// angles.
Token TweenRotation(const engine::Component* to, const glm::quat& end, const Params& args, DoneCallback done = {});
Token TweenRotation(const engine::Component* to, const glm::quat& start, const glm::quat& end, const Params& args, DoneCallback done = {});
// Angles relative to the parent; the start comes from localRotation().
Token TweenLocalRotation(const engine::Component* to, const glm::vec3& end, const Params& args, DoneCallback done = {});
Token TweenLocalRotation(const engine::Component* to, const glm::vec3& start, const glm::vec3& end, const Params& args, DoneCallback done = {});
Token TweenLocalRotation(const engine::Component* to, const glm::quat& end, const Params& args, DoneCallback done = {});
Token TweenLocalRotation(const engine::Component* to, const glm::quat& start, const glm::quat& end, const Params& args, DoneCallback done = {});
// Ratios outside 0 to 1 carry on past the ends: from scale 1 to 3, a curve value of 0.5 gives 2
// and one of 1.1 gives 3.2.
Token TweenScale(const engine::Component* to, const glm::vec3& end, const Params& args, DoneCallback done = {});
// With a positive secDuration, no yoyo and no curve, `start` is written during this call, by the
// first step at ratio 0. With secDuration 0 that first step already counts as the end, so `end` is
// written at once, or `start` when isYoyo is set.
Token TweenScale(const engine::Component* to, const glm::vec3& start, const glm::vec3& end, const Params& args, DoneCallback done = {});
// The colour forms take the coloured object itself and not a component that leads to it. The
// pointer type selects the overload, so a literal nullptr is ambiguous and does not compile.
Token TweenColor(engine::Material* to, const engine::Color& end, const Params& args, DoneCallback done = {});
Token TweenColor(engine::Material* to, const engine::Color& start, const engine::Color& end, const Params& args, DoneCallback done = {});
Token TweenColor(engine::SpriteRenderer* to, const engine::Color& end, const Params& args, DoneCallback done = {});
// The present colour is not read, so this form gives the same run whatever colour an earlier tween
// left behind.
Token TweenColor(engine::SpriteRenderer* to, const engine::Color& start, const engine::Color& end, const Params& args, DoneCallback done = {});
Token TweenColor(engine::ui::Graphic* to, const engine::Color& end, const Params& args, DoneCallback done = {});
Token TweenColor(engine::ui::Graphic* to, const engine::Color& start, const engine::Color& end, const Params& args, DoneCallback done = {});
// A loop has no done parameter because it has no end of its own. Its secDuration is the length of
// one pass: 5 seconds after secBegin with a duration of 2, the remainder is 1 and the ratio 0.5.
Token LoopPosition(const engine::Component* to, const engine::Component* from, const Params& args);
// The start is read at the call and not at each pass, so every pass covers the same path.
Token LoopPosition(const engine::Component* to, const glm::vec3& end, const Params& args);
Token LoopPosition(const engine::Component* to, const glm::vec3& start, const glm::vec3& end, const Params& args);
Token LoopLocalPosition(const engine::Component* to, const glm::vec3& end, const Params& args);
Token LoopLocalPosition(const engine::Component* to, const glm::vec3& start, const glm::vec3& end, const Params& args);
// Repeats one fixed turn; to follow a moving component, a new tween has to be started with its new
// position.
Token LoopLookAt(const engine::Component* to, const engine::Component* from, const Params& args);
Token LoopLookAt(const engine::Component* to, const glm::vec3& from, const Params& args);
Token LoopLocalLookAt(const engine::Component* to, const glm::vec3& from, const Params& args);
// The pass starts from the angles derived at the call, even if other code turns the target later.
Token LoopRotation(const engine::Component* to, const glm::vec3& end, const Params& args);
Token LoopRotation(const engine::Component* to, const glm::vec3& start, const glm::vec3& end, const Params& args);
Token LoopRotation(const engine::Component* to, const glm::quat& end, const Params& args);
Token LoopRotation(const engine::Component* to, const glm::quat& start, const glm::quat& end, const Params& args);
Token LoopLocalRotation(const engine::Component* to, const glm::vec3& end, const Params& args);
Token LoopLocalRotation(const engine::Component* to, const glm::vec3& start, const glm::vec3& end, const Params& args);
Token LoopLocalRotation(const engine::Component* to, const glm::quat& end, const Params& args);
Token LoopLocalRotation(const engine::Component* to, const glm::quat& start, const glm::quat& end, const Params& args);
// With a secDuration of 0 or less and neither yoyo nor curve, the loop stays alive and keeps
// writing the start scale.
Token LoopScale(const engine::Component* to, const glm::vec3& end, const Params& args);
Token LoopScale(const engine::Component* to, const glm::vec3& start, const glm::vec3& end, const Params& args);
Token LoopColor(engine::Material* to, const engine::Color& end, const Params& args);
Token LoopColor(engine::Material* to, const engine::Color& start, const engine::Color& end, const Params& args);
// While the loop runs, each step sets the colour, so a colour set elsewhere lasts only until the
// next step.
Token LoopColor(engine::SpriteRenderer* to, const engine::Color& end, const Params& args);
Token LoopColor(engine::SpriteRenderer* to, const engine::Color& start, const engine::Color& end, const Params& args);
Token LoopColor(engine::ui::Graphic* to, const engine::Color& end, const Params& args);
Token LoopColor(engine::ui::Graphic* to, const engine::Color& start, const engine::Color& end, const Params& args);

// The flag comes before the duration, and swapped arguments still compile: 2.0, true would be
// taken as isYoyo true and secDuration 1.
Token TweenPosition(const engine::Component* to, const engine::Component* from, bool isYoyo, double secDuration, DoneCallback done = {});
// These forms leave no room for a curve, another clock or a begin time; use the Params forms for
// those.
Token TweenPosition(const engine::Component* to, const glm::vec3& end, bool isYoyo, double secDuration, DoneCallback done = {});
Token TweenPosition(const engine::Component* to, const glm::vec3& start, const glm::vec3& end, bool isYoyo, double secDuration, DoneCallback done = {});
Token TweenLocalPosition(const engine::Component* to, const glm::vec3& end, bool isYoyo, double secDuration, DoneCallback done = {});
Token TweenLocalPosition(const engine::Component* to, const glm::vec3& start, const glm::vec3& end, bool isYoyo, double secDuration, DoneCallback done = {});
Token TweenLookAt(const engine::Component* to, const engine::Component* from, bool isYoyo, double secDuration, DoneCallback done = {});
Token TweenLookAt(const engine::Component* to, const glm::vec3& from, bool isYoyo, double secDuration, DoneCallback done = {});
Token TweenLocalLookAt(const engine::Component* to, const glm::vec3& from, bool isYoyo, double secDuration, DoneCallback done = {});
// With isYoyo the tween finishes on its start value after one secDuration, not after two.
Token TweenRotation(const engine::Component* to, const glm::vec3& end, bool isYoyo, double secDuration, DoneCallback done = {});
Token TweenRotation(const engine::Component* to, const glm::vec3& start, const glm::vec3& end, bool isYoyo, double secDuration, DoneCallback done = {});
Token TweenRotation(const engine::Component* to, const glm::quat& end, bool isYoyo, double secDuration, DoneCallback done = {});
Token TweenRotation(const engine::Component* to, const glm::quat& start, const glm::quat& end, bool isYoyo, double secDuration, DoneCallback done = {});
Token TweenLocalRotation(const engine::Component* to, const glm::vec3& end, bool isYoyo, double secDuration, DoneCallback done = {});
Token TweenLocalRotation(const engine::Component* to, const glm::vec3& start, const glm::vec3& end, bool isYoyo, double secDuration, DoneCallback done = {});
Token TweenLocalRotation(const engine::Component* to, const glm::quat& end, bool isYoyo, double secDuration, DoneCallback done = {});
Token TweenLocalRotation(const engine::Component* to, const glm::quat& start, const glm::quat& end, bool isYoyo, double secDuration, DoneCallback done = {});
Token TweenScale(const engine::Component* to, const glm::vec3& end, bool isYoyo, double secDuration, DoneCallback done = {});
Token TweenScale(const engine::Component* to, const glm::vec3& start, const glm::vec3& end, bool isYoyo, double secDuration, DoneCallback done = {});
Token TweenColor(engine::Material* to, const engine::Color& end, bool isYoyo, double secDuration, DoneCallback done = {});
Token TweenColor(engine::Material* to, const engine::Color& start, const engine::Color& end, bool isYoyo, double secDuration, DoneCallback done = {});
Token TweenColor(engine::SpriteRenderer* to, const engine::Color& end, bool isYoyo, double secDuration, DoneCallback done = {});
Token TweenColor(engine::SpriteRenderer* to, const engine::Color& start, const engine::Color& end, bool isYoyo, double secDuration, DoneCallback done = {});
Token TweenColor(engine::ui::Graphic* to, const engine::Color& end, bool isYoyo, double secDuration, DoneCallback done = {});
Token TweenColor(engine::ui::Graphic* to, const engine::Color& start, const engine::Color& end, bool isYoyo, double secDuration, DoneCallback done = {});
// The duration is that of a single pass; it does not limit how long the loop runs.
Token LoopPosition(const engine::Component* to, const engine::Component* from, bool isYoyo, double secDuration);
Token LoopPosition(const engine::Component* to, const glm::vec3& end, bool isYoyo, double secDuration);
Token LoopPosition(const engine::Component* to, const glm::vec3& start, const glm::vec3& end, bool isYoyo, double secDuration);
Token LoopLocalPosition(const engine::Component* to, const glm::vec3& end, bool isYoyo, double secDuration);
Token LoopLocalPosition(const engine::Component* to, const glm::vec3& start, const glm::vec3& end, bool isYoyo, double secDuration);
Token LoopLookAt(const engine::Component* to, const engine::Component* from, bool isYoyo, double secDuration);
Token LoopLookAt(const engine::Component* to, const glm::vec3& from, bool isYoyo, double secDuration);
Token LoopLocalLookAt(const engine::Component* to, const glm::vec3& from, bool isYoyo, double secDuration);
Token LoopRotation(const engine::Component* to, const glm::vec3& end, bool isYoyo, double secDuration);
Token LoopRotation(const engine::Component* to, const glm::vec3& start, const glm::vec3& end, bool isYoyo, double secDuration);
Token LoopRotation(const engine::Component* to, const glm::quat& end, bool isYoyo, double secDuration);
Token LoopRotation(const engine::Component* to, const glm::quat& start, const glm::quat& end, bool isYoyo, double secDuration);
Token LoopLocalRotation(const engine::Component* to, const glm::vec3& end, bool isYoyo, double secDuration);
Token LoopLocalRotation(const engine::Component* to, const glm::vec3& start, const glm::vec3& end, bool isYoyo, double secDuration);
Token LoopLocalRotation(const engine::Component* to, const glm::quat& end, bool isYoyo, double secDuration);
Token LoopLocalRotation(const engine::Component* to, const glm::quat& start, const glm::quat& end, bool isYoyo, double secDuration);
Token LoopScale(const engine::Component* to, const glm::vec3& end, bool isYoyo, double secDuration);
Token LoopScale(const engine::Component* to, const glm::vec3& start, const glm::vec3& end, bool isYoyo, double secDuration);
// Without isYoyo the colour jumps from near `end` back to the start at each wrap, so choose
// matching ends or yoyo for a smooth cycle.
Token LoopColor(engine::Material* to, const engine::Color& end, bool isYoyo, double secDuration);
Token LoopColor(engine::Material* to, const engine::Color& start, const engine::Color& end, bool isYoyo, double secDuration);
Token LoopColor(engine::SpriteRenderer* to, const engine::Color& end, bool isYoyo, double secDuration);
Token LoopColor(engine::SpriteRenderer* to, const engine::Color& start, const engine::Color& end, bool isYoyo, double secDuration);
Token LoopColor(engine::ui::Graphic* to, const engine::Color& end, bool isYoyo, double secDuration);
Token LoopColor(engine::ui::Graphic* to, const engine::Color& start, const engine::Color& end, bool isYoyo, double secDuration);

}  // namespace Halvern::TweenUtil
