/*
 * Builds the ready-made tweens by one pattern: check the target, read whatever start or end value
 * the caller did not give, pack both into the job for that property and pass the job to Start
 * through Once or Loop. The transform tweens take a component and animate its transform, while the
 * colour tweens write to the very object passed in. All checks come before Start, so a rejected
 * call throws without starting anything. From a `from` component only a position is taken, so it
 * may be destroyed while the tween runs.
 */
#include "sdk/foundation/tween/TweenOperations.h"

#include "engine/core/MathUtil.h"
#include "engine/core/Transform.h"
#include "sdk/foundation/tween/GraphicColorJob.h"
#include "sdk/foundation/tween/LocalPositionJob.h"
#include "sdk/foundation/tween/LocalRotationJob.h"
#include "sdk/foundation/tween/MaterialColorJob.h"
#include "sdk/foundation/tween/ScaleJob.h"
#include "sdk/foundation/tween/SpriteColorJob.h"
#include "sdk/foundation/tween/WorldPositionJob.h"
#include "sdk/foundation/tween/WorldRotationJob.h"

namespace Halvern::TweenUtil {

namespace {

// The order matters: IsAlive screens the pointer first, and only then is it dereferenced to rule
// out an object whose destruction is under way.
bool Alive(const engine::Tracked* t) { return engine::IsAlive(t) && !t->IsDestroying(); }

// Gives a mutable transform from a const component, since the component only serves to find it.
// This check holds for the moment of the call; afterwards the running job has to ask IsInvalid at
// each step.
engine::Transform& To(const engine::Component* to) {
    if (!Alive(to)) throw Except_ToNull;
    return to->transform();
}
// Called after To wherever both are needed, so when both components are dead the caller gets
// Except_ToNull.
engine::Transform& From(const engine::Component* from) {
    if (!Alive(from)) throw Except_FromNull;
    return from->transform();
}
// Hands the pointer back unchanged, so the check can sit inside a job's argument list.
template <class T>
T* ToTarget(T* to) {
    if (!Alive(to)) throw Except_ToNull;
    return to;
}

// The rotation facing along the direction; the current one when there is no direction.
glm::quat Look(const glm::vec3& direction, const glm::quat& current) {
    // The negated comparison also catches a NaN length, for which > is false, so LookRotation
    // receives neither that nor a near-zero vector. A direction of (0, 0, 0.5) has length 0.5 and
    // passes; (0, 0, 0) returns the current rotation.
    if (!(glm::length(direction) > 1e-6f)) return current;
    return engine::Mathf::LookRotation(direction);
}

// Takes the job by value and moves it on, so callers can pass a temporary, and keeps its concrete
// type J up to Start.
template <class J>
Token Once(J job, const Params& args, DoneCallback done) {
    return Start(false, std::move(job), args, std::move(done));
}
// The empty braces stand for the done callback, as a loop does not complete by itself.
template <class J>
Token Loop(J job, const Params& args) {
    return Start(true, std::move(job), args, {});
}

}  // namespace

// ---- Positions ----
Token TweenPosition(const engine::Component* to, const engine::Component* from, const Params& args, DoneCallback done) {
    // Both components are checked before either position is read.
    engine::Transform& t = To(to);
    engine::Transform& f = From(from);
    return Once(WorldPositionJob(&t, t.position(), f.position()), args, std::move(done));
}
Token TweenPosition(const engine::Component* to, const glm::vec3& end, const Params& args, DoneCallback done) {
    // One checked transform supplies both the job's target and its start value.
    engine::Transform& t = To(to);
    return Once(WorldPositionJob(&t, t.position(), end), args, std::move(done));
}
Token TweenPosition(const engine::Component* to, const glm::vec3& start, const glm::vec3& end, const Params& args,
                    DoneCallback done) {
    // To runs while the job is being built, so a dead target throws before Once is entered.
    return Once(WorldPositionJob(&To(to), start, end), args, std::move(done));
}
Token TweenLocalPosition(const engine::Component* to, const glm::vec3& end, const Params& args, DoneCallback done) {
    engine::Transform& t = To(to);
    // Start and end must both be local. With the world position as start, a target under a
    // displaced parent would leap at the first step.
    return Once(LocalPositionJob(&t, t.localPosition(), end), args, std::move(done));
}
Token TweenLocalPosition(const engine::Component* to, const glm::vec3& start, const glm::vec3& end, const Params& args,
                         DoneCallback done) {
    return Once(LocalPositionJob(&To(to), start, end), args, std::move(done));
}
Token LoopPosition(const engine::Component* to, const engine::Component* from, const Params& args) {
    engine::Transform& t = To(to);
    engine::Transform& f = From(from);
    // The position of f is copied into the job here, so each pass aims at the same point.
    return Loop(WorldPositionJob(&t, t.position(), f.position()), args);
}
Token LoopPosition(const engine::Component* to, const glm::vec3& end, const Params& args) {
    engine::Transform& t = To(to);
    // Without isYoyo the ratio falls back at each wrap: with a duration of 2 it is 0.95 after 1.9
    // seconds and 0.05 after 2.1.
    return Loop(WorldPositionJob(&t, t.position(), end), args);
}
Token LoopPosition(const engine::Component* to, const glm::vec3& start, const glm::vec3& end, const Params& args) {
    return Loop(WorldPositionJob(&To(to), start, end), args);
}
Token LoopLocalPosition(const engine::Component* to, const glm::vec3& end, const Params& args) {
    engine::Transform& t = To(to);
    return Loop(LocalPositionJob(&t, t.localPosition(), end), args);
}
Token LoopLocalPosition(const engine::Component* to, const glm::vec3& start, const glm::vec3& end, const Params& args) {
    return Loop(LocalPositionJob(&To(to), start, end), args);
}

// ---- Look-at ----
Token TweenLookAt(const engine::Component* to, const engine::Component* from, const Params& args, DoneCallback done) {
    engine::Transform& t = To(to);
    engine::Transform& f = From(from);
    // Read once because it serves twice, as the start and as the fallback of Look. When the two
    // points coincide, the job gets equal start and end values and the tween still runs for its
    // full duration.
    const glm::quat now = t.rotation();
    // The direction runs from the target to the point: (4, 0, 0) minus (1, 0, 0) gives (3, 0, 0).
    // Swapping the operands would turn the target's back to it.
    return Once(WorldRotationJob(&t, now, Look(f.position() - t.position(), now)), args, std::move(done));
}
Token TweenLookAt(const engine::Component* to, const glm::vec3& from, const Params& args, DoneCallback done) {
    engine::Transform& t = To(to);
    const glm::quat now = t.rotation();
    return Once(WorldRotationJob(&t, now, Look(from - t.position(), now)), args, std::move(done));
}
Token TweenLocalLookAt(const engine::Component* to, const glm::vec3& from, const Params& args, DoneCallback done) {
    engine::Transform& t = To(to);
    const glm::quat now = t.localRotation();
    // localPosition and localRotation belong together: the direction is measured in the parent's
    // axes, so the rotation made from it is relative to the parent as well.
    return Once(LocalRotationJob(&t, now, Look(from - t.localPosition(), now)), args, std::move(done));
}
Token LoopLookAt(const engine::Component* to, const engine::Component* from, const Params& args) {
    engine::Transform& t = To(to);
    engine::Transform& f = From(from);
    const glm::quat now = t.rotation();
    // The end rotation is worked out once, so the loop repeats a single turn and does not track f.
    return Loop(WorldRotationJob(&t, now, Look(f.position() - t.position(), now)), args);
}
Token LoopLookAt(const engine::Component* to, const glm::vec3& from, const Params& args) {
    engine::Transform& t = To(to);
    const glm::quat now = t.rotation();
    return Loop(WorldRotationJob(&t, now, Look(from - t.position(), now)), args);
}
Token LoopLocalLookAt(const engine::Component* to, const glm::vec3& from, const Params& args) {
    engine::Transform& t = To(to);
    const glm::quat now = t.localRotation();
    // Unlike the world form, this stays in the parent's axes for the point, the direction and both
    // rotations.
    return Loop(LocalRotationJob(&t, now, Look(from - t.localPosition(), now)), args);
}

// ---- Rotations ----
Token TweenRotation(const engine::Component* to, const glm::vec3& end, const Params& args, DoneCallback done) {
    engine::Transform& t = To(to);
    // The end is given as angles, so the present rotation is converted to give the job two values
    // of the same kind.
    return Once(WorldRotationJob(&t, engine::Mathf::ToEuler(t.rotation()), end), args, std::move(done));
}
Token TweenRotation(const engine::Component* to, const glm::vec3& start, const glm::vec3& end, const Params& args,
                    DoneCallback done) {
    return Once(WorldRotationJob(&To(to), start, end), args, std::move(done));
}
Token TweenRotation(const engine::Component* to, const glm::quat& end, const Params& args, DoneCallback done) {
    engine::Transform& t = To(to);
    // Both values are quaternions here, so the present rotation goes in without a detour through
    // Euler angles.
    return Once(WorldRotationJob(&t, t.rotation(), end), args, std::move(done));
}
Token TweenRotation(const engine::Component* to, const glm::quat& start, const glm::quat& end, const Params& args,
                    DoneCallback done) {
    return Once(WorldRotationJob(&To(to), start, end), args, std::move(done));
}
Token TweenLocalRotation(const engine::Component* to, const glm::vec3& end, const Params& args, DoneCallback done) {
    engine::Transform& t = To(to);
    // Must read localRotation, because the end is relative to the parent too.
    return Once(LocalRotationJob(&t, engine::Mathf::ToEuler(t.localRotation()), end), args, std::move(done));
}
Token TweenLocalRotation(const engine::Component* to, const glm::vec3& start, const glm::vec3& end, const Params& args,
                         DoneCallback done) {
    return Once(LocalRotationJob(&To(to), start, end), args, std::move(done));
}
Token TweenLocalRotation(const engine::Component* to, const glm::quat& end, const Params& args, DoneCallback done) {
    engine::Transform& t = To(to);
    return Once(LocalRotationJob(&t, t.localRotation(), end), args, std::move(done));
}
Token TweenLocalRotation(const engine::Component* to, const glm::quat& start, const glm::quat& end, const Params& args,
                         DoneCallback done) {
    return Once(LocalRotationJob(&To(to), start, end), args, std::move(done));
}
Token LoopRotation(const engine::Component* to, const glm::vec3& end, const Params& args) {
    engine::Transform& t = To(to);
    // The conversion happens once per call and not per pass, so the angles at which each pass
    // starts stay the same.
    return Loop(WorldRotationJob(&t, engine::Mathf::ToEuler(t.rotation()), end), args);
}
Token LoopRotation(const engine::Component* to, const glm::vec3& start, const glm::vec3& end, const Params& args) {
    return Loop(WorldRotationJob(&To(to), start, end), args);
}
Token LoopRotation(const engine::Component* to, const glm::quat& end, const Params& args) {
    engine::Transform& t = To(to);
    return Loop(WorldRotationJob(&t, t.rotation(), end), args);
}
Token LoopRotation(const engine::Component* to, const glm::quat& start, const glm::quat& end, const Params& args) {
    return Loop(WorldRotationJob(&To(to), start, end), args);
}
Token LoopLocalRotation(const engine::Component* to, const glm::vec3& end, const Params& args) {
    engine::Transform& t = To(to);
    return Loop(LocalRotationJob(&t, engine::Mathf::ToEuler(t.localRotation()), end), args);
}
Token LoopLocalRotation(const engine::Component* to, const glm::vec3& start, const glm::vec3& end, const Params& args) {
    return Loop(LocalRotationJob(&To(to), start, end), args);
}
Token LoopLocalRotation(const engine::Component* to, const glm::quat& end, const Params& args) {
    engine::Transform& t = To(to);
    // Start, end and job are all local; changing just one of them to the world form would compile
    // but mix two spaces.
    return Loop(LocalRotationJob(&t, t.localRotation(), end), args);
}
Token LoopLocalRotation(const engine::Component* to, const glm::quat& start, const glm::quat& end, const Params& args) {
    return Loop(LocalRotationJob(&To(to), start, end), args);
}

// ---- Scale ----
Token TweenScale(const engine::Component* to, const glm::vec3& end, const Params& args, DoneCallback done) {
    engine::Transform& t = To(to);
    // From a present scale of (1, 1, 1) to (2, 2, 2) the job's gap is 1 per axis, so ratio 0.25
    // writes 1.25.
    return Once(ScaleJob(&t, t.localScale(), end), args, std::move(done));
}
Token TweenScale(const engine::Component* to, const glm::vec3& start, const glm::vec3& end, const Params& args,
                 DoneCallback done) {
    return Once(ScaleJob(&To(to), start, end), args, std::move(done));
}
Token LoopScale(const engine::Component* to, const glm::vec3& end, const Params& args) {
    engine::Transform& t = To(to);
    // A call made while the scale is 1.4 loops from 1.4, so repeated calls can drift. The form
    // with an explicit start keeps the range fixed.
    return Loop(ScaleJob(&t, t.localScale(), end), args);
}
Token LoopScale(const engine::Component* to, const glm::vec3& start, const glm::vec3& end, const Params& args) {
    return Loop(ScaleJob(&To(to), start, end), args);
}

// ---- Colours ----
#define HALVERN_COLOR_TWEENS(TargetType, JobType)                                                               \
    Token TweenColor(TargetType* to, const engine::Color& end, const Params& args, DoneCallback done) {          \
        TargetType* t = ToTarget(to);                                                                           \
        return Once(JobType(t, t->color(), end), args, std::move(done));                                        \
    }                                                                                                           \
    Token TweenColor(TargetType* to, const engine::Color& start, const engine::Color& end, const Params& args,   \
                     DoneCallback done) {                                                                       \
        return Once(JobType(ToTarget(to), start, end), args, std::move(done));                                  \
    }                                                                                                           \
    Token LoopColor(TargetType* to, const engine::Color& end, const Params& args) {                              \
        TargetType* t = ToTarget(to);                                                                           \
        return Loop(JobType(t, t->color(), end), args);                                                         \
    }                                                                                                           \
    Token LoopColor(TargetType* to, const engine::Color& start, const engine::Color& end, const Params& args) {  \
        return Loop(JobType(ToTarget(to), start, end), args);                                                   \
    }

// Each use defines four functions, one-shot and loop, with the present or a given start colour.
// TargetType needs color() and must convert to engine::Tracked for Alive; JobType must be
// constructible from target, start and end. A further coloured type needs a line here and its
// declarations in the header.
HALVERN_COLOR_TWEENS(engine::Material, MaterialColorJob)
HALVERN_COLOR_TWEENS(engine::SpriteRenderer, SpriteColorJob)
HALVERN_COLOR_TWEENS(engine::ui::Graphic, GraphicColorJob)
#undef HALVERN_COLOR_TWEENS

}  // namespace Halvern::TweenUtil
