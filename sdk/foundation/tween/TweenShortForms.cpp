/*
 * Starts tweens and loops on components, materials, sprites and UI graphics from just a yoyo flag
 * and a length in seconds. Each function packs the two into a fresh Params through ShortParams and
 * calls the overload of its own name that takes Params, so argument types alone choose where the
 * call goes. Nothing is checked or stored at this level; an exception thrown by the Params
 * overload passes straight to the caller, and its token is returned unchanged. The Tween forms
 * also hand on a done callback, while the Loop forms have none.
 */
#include "sdk/foundation/tween/TweenOperations.h"

// The short forms: Params(Scale) beginning now, with the yoyo flag and duration given.
namespace Halvern::TweenUtil {

// The source component goes on as a pointer. No position is read from it here, so whatever is
// taken from it is taken in the Params overload.
Token TweenPosition(const engine::Component* to, const engine::Component* from, bool isYoyo, double secDuration, DoneCallback done) {
    // Moving done hands over the callable and what it holds instead of copying it; done is not
    // used again afterwards.
    return TweenPosition(to, from, ShortParams(isYoyo, secDuration), std::move(done));
}
// Flag and duration must keep this order. Swapped arguments still compile, because bool and double
// convert to each other: (0.5, true) would mean yoyo on and a duration of 1 second.
Token TweenPosition(const engine::Component* to, const glm::vec3& end, bool isYoyo, double secDuration, DoneCallback done) {
    return TweenPosition(to, end, ShortParams(isYoyo, secDuration), std::move(done));
}
// Here the caller fixes both ends. The form above has just the end to hand on, so its starting
// value is settled in the Params overload.
Token TweenPosition(const engine::Component* to, const glm::vec3& start, const glm::vec3& end, bool isYoyo, double secDuration, DoneCallback done) {
    return TweenPosition(to, start, end, ShortParams(isYoyo, secDuration), std::move(done));
}
// The space of the vector is decided solely by the name that is forwarded to, so this body must
// keep calling TweenLocalPosition and not TweenPosition, which would compile just as well.
Token TweenLocalPosition(const engine::Component* to, const glm::vec3& end, bool isYoyo, double secDuration, DoneCallback done) {
    return TweenLocalPosition(to, end, ShortParams(isYoyo, secDuration), std::move(done));
}
Token TweenLocalPosition(const engine::Component* to, const glm::vec3& start, const glm::vec3& end, bool isYoyo, double secDuration, DoneCallback done) {
    return TweenLocalPosition(to, start, end, ShortParams(isYoyo, secDuration), std::move(done));
}
// The type of from chooses the overload: a component pointer lands here, a vector in the form
// below, and both keep that type in the forwarded call.
Token TweenLookAt(const engine::Component* to, const engine::Component* from, bool isYoyo, double secDuration, DoneCallback done) {
    return TweenLookAt(to, from, ShortParams(isYoyo, secDuration), std::move(done));
}
Token TweenLookAt(const engine::Component* to, const glm::vec3& from, bool isYoyo, double secDuration, DoneCallback done) {
    return TweenLookAt(to, from, ShortParams(isYoyo, secDuration), std::move(done));
}
// The local look-at takes a vector; this group has no form with a component pointer beside it.
Token TweenLocalLookAt(const engine::Component* to, const glm::vec3& from, bool isYoyo, double secDuration, DoneCallback done) {
    return TweenLocalLookAt(to, from, ShortParams(isYoyo, secDuration), std::move(done));
}
// The vec3 is forwarded as it is. The glm constructor that makes a quat from a vec3 is explicit,
// so this form and the quat form never stand in for each other by accident.
Token TweenRotation(const engine::Component* to, const glm::vec3& end, bool isYoyo, double secDuration, DoneCallback done) {
    return TweenRotation(to, end, ShortParams(isYoyo, secDuration), std::move(done));
}
Token TweenRotation(const engine::Component* to, const glm::vec3& start, const glm::vec3& end, bool isYoyo, double secDuration, DoneCallback done) {
    return TweenRotation(to, start, end, ShortParams(isYoyo, secDuration), std::move(done));
}
// The quaternion is not normalised on the way, so the Params overload receives it just as the
// caller gave it.
Token TweenRotation(const engine::Component* to, const glm::quat& end, bool isYoyo, double secDuration, DoneCallback done) {
    return TweenRotation(to, end, ShortParams(isYoyo, secDuration), std::move(done));
}
// Start and end share one type, so exchanging them would still compile and would run the tween the
// other way round.
Token TweenRotation(const engine::Component* to, const glm::quat& start, const glm::quat& end, bool isYoyo, double secDuration, DoneCallback done) {
    return TweenRotation(to, start, end, ShortParams(isYoyo, secDuration), std::move(done));
}
Token TweenLocalRotation(const engine::Component* to, const glm::vec3& end, bool isYoyo, double secDuration, DoneCallback done) {
    return TweenLocalRotation(to, end, ShortParams(isYoyo, secDuration), std::move(done));
}
Token TweenLocalRotation(const engine::Component* to, const glm::vec3& start, const glm::vec3& end, bool isYoyo, double secDuration, DoneCallback done) {
    return TweenLocalRotation(to, start, end, ShortParams(isYoyo, secDuration), std::move(done));
}
Token TweenLocalRotation(const engine::Component* to, const glm::quat& end, bool isYoyo, double secDuration, DoneCallback done) {
    return TweenLocalRotation(to, end, ShortParams(isYoyo, secDuration), std::move(done));
}
Token TweenLocalRotation(const engine::Component* to, const glm::quat& start, const glm::quat& end, bool isYoyo, double secDuration, DoneCallback done) {
    return TweenLocalRotation(to, start, end, ShortParams(isYoyo, secDuration), std::move(done));
}
// The duration is not range-checked here or in ShortParams; zero or a negative number arrives in
// Params unchanged.
Token TweenScale(const engine::Component* to, const glm::vec3& end, bool isYoyo, double secDuration, DoneCallback done) {
    return TweenScale(to, end, ShortParams(isYoyo, secDuration), std::move(done));
}
Token TweenScale(const engine::Component* to, const glm::vec3& start, const glm::vec3& end, bool isYoyo, double secDuration, DoneCallback done) {
    return TweenScale(to, start, end, ShortParams(isYoyo, secDuration), std::move(done));
}
// Colour targets are non-const pointers, unlike the component targets above. A bare nullptr would
// fit the material, sprite and graphic forms equally and be ambiguous, so a null target has to
// carry its type to compile.
Token TweenColor(engine::Material* to, const engine::Color& end, bool isYoyo, double secDuration, DoneCallback done) {
    return TweenColor(to, end, ShortParams(isYoyo, secDuration), std::move(done));
}
Token TweenColor(engine::Material* to, const engine::Color& start, const engine::Color& end, bool isYoyo, double secDuration, DoneCallback done) {
    return TweenColor(to, start, end, ShortParams(isYoyo, secDuration), std::move(done));
}
Token TweenColor(engine::SpriteRenderer* to, const engine::Color& end, bool isYoyo, double secDuration, DoneCallback done) {
    return TweenColor(to, end, ShortParams(isYoyo, secDuration), std::move(done));
}
Token TweenColor(engine::SpriteRenderer* to, const engine::Color& start, const engine::Color& end, bool isYoyo, double secDuration, DoneCallback done) {
    return TweenColor(to, start, end, ShortParams(isYoyo, secDuration), std::move(done));
}
Token TweenColor(engine::ui::Graphic* to, const engine::Color& end, bool isYoyo, double secDuration, DoneCallback done) {
    return TweenColor(to, end, ShortParams(isYoyo, secDuration), std::move(done));
}
Token TweenColor(engine::ui::Graphic* to, const engine::Color& start, const engine::Color& end, bool isYoyo, double secDuration, DoneCallback done) {
    return TweenColor(to, start, end, ShortParams(isYoyo, secDuration), std::move(done));
}
// With no done callback to pass, the returned token is what the caller has to hold on to:
// Token::Stop needs it to end a loop whose target is still there.
Token LoopPosition(const engine::Component* to, const engine::Component* from, bool isYoyo, double secDuration) {
    return LoopPosition(to, from, ShortParams(isYoyo, secDuration));
}
Token LoopPosition(const engine::Component* to, const glm::vec3& end, bool isYoyo, double secDuration) {
    return LoopPosition(to, end, ShortParams(isYoyo, secDuration));
}
Token LoopPosition(const engine::Component* to, const glm::vec3& start, const glm::vec3& end, bool isYoyo, double secDuration) {
    return LoopPosition(to, start, end, ShortParams(isYoyo, secDuration));
}
// Start and end forms differ in the number of vectors before the flag, so the compiler tells them
// apart without help from the names.
Token LoopLocalPosition(const engine::Component* to, const glm::vec3& end, bool isYoyo, double secDuration) {
    return LoopLocalPosition(to, end, ShortParams(isYoyo, secDuration));
}
Token LoopLocalPosition(const engine::Component* to, const glm::vec3& start, const glm::vec3& end, bool isYoyo, double secDuration) {
    return LoopLocalPosition(to, start, end, ShortParams(isYoyo, secDuration));
}
Token LoopLookAt(const engine::Component* to, const engine::Component* from, bool isYoyo, double secDuration) {
    return LoopLookAt(to, from, ShortParams(isYoyo, secDuration));
}
Token LoopLookAt(const engine::Component* to, const glm::vec3& from, bool isYoyo, double secDuration) {
    return LoopLookAt(to, from, ShortParams(isYoyo, secDuration));
}
Token LoopLocalLookAt(const engine::Component* to, const glm::vec3& from, bool isYoyo, double secDuration) {
    return LoopLocalLookAt(to, from, ShortParams(isYoyo, secDuration));
}
// Nothing here ends an earlier loop on the same target. A caller who wants to replace one stops
// its token first.
Token LoopRotation(const engine::Component* to, const glm::vec3& end, bool isYoyo, double secDuration) {
    return LoopRotation(to, end, ShortParams(isYoyo, secDuration));
}
Token LoopRotation(const engine::Component* to, const glm::vec3& start, const glm::vec3& end, bool isYoyo, double secDuration) {
    return LoopRotation(to, start, end, ShortParams(isYoyo, secDuration));
}
Token LoopRotation(const engine::Component* to, const glm::quat& end, bool isYoyo, double secDuration) {
    return LoopRotation(to, end, ShortParams(isYoyo, secDuration));
}
Token LoopRotation(const engine::Component* to, const glm::quat& start, const glm::quat& end, bool isYoyo, double secDuration) {
    return LoopRotation(to, start, end, ShortParams(isYoyo, secDuration));
}
Token LoopLocalRotation(const engine::Component* to, const glm::vec3& end, bool isYoyo, double secDuration) {
    return LoopLocalRotation(to, end, ShortParams(isYoyo, secDuration));
}
Token LoopLocalRotation(const engine::Component* to, const glm::vec3& start, const glm::vec3& end, bool isYoyo, double secDuration) {
    return LoopLocalRotation(to, start, end, ShortParams(isYoyo, secDuration));
}
Token LoopLocalRotation(const engine::Component* to, const glm::quat& end, bool isYoyo, double secDuration) {
    return LoopLocalRotation(to, end, ShortParams(isYoyo, secDuration));
}
Token LoopLocalRotation(const engine::Component* to, const glm::quat& start, const glm::quat& end, bool isYoyo, double secDuration) {
    return LoopLocalRotation(to, start, end, ShortParams(isYoyo, secDuration));
}
// The duration stays a double all the way into Params, whereas the short manual starts in
// TweenUtil take it as a float.
Token LoopScale(const engine::Component* to, const glm::vec3& end, bool isYoyo, double secDuration) {
    return LoopScale(to, end, ShortParams(isYoyo, secDuration));
}
// ShortParams runs anew for each start, so two loops begun one after the other do not share a
// Params object.
Token LoopScale(const engine::Component* to, const glm::vec3& start, const glm::vec3& end, bool isYoyo, double secDuration) {
    return LoopScale(to, start, end, ShortParams(isYoyo, secDuration));
}
Token LoopColor(engine::Material* to, const engine::Color& end, bool isYoyo, double secDuration) {
    return LoopColor(to, end, ShortParams(isYoyo, secDuration));
}
Token LoopColor(engine::Material* to, const engine::Color& start, const engine::Color& end, bool isYoyo, double secDuration) {
    return LoopColor(to, start, end, ShortParams(isYoyo, secDuration));
}
Token LoopColor(engine::SpriteRenderer* to, const engine::Color& end, bool isYoyo, double secDuration) {
    return LoopColor(to, end, ShortParams(isYoyo, secDuration));
}
Token LoopColor(engine::SpriteRenderer* to, const engine::Color& start, const engine::Color& end, bool isYoyo, double secDuration) {
    return LoopColor(to, start, end, ShortParams(isYoyo, secDuration));
}
Token LoopColor(engine::ui::Graphic* to, const engine::Color& end, bool isYoyo, double secDuration) {
    return LoopColor(to, end, ShortParams(isYoyo, secDuration));
}
Token LoopColor(engine::ui::Graphic* to, const engine::Color& start, const engine::Color& end, bool isYoyo, double secDuration) {
    return LoopColor(to, start, end, ShortParams(isYoyo, secDuration));
}

}  // namespace Halvern::TweenUtil
