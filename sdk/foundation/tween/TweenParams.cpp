/*
 * Fills in tween parameters; the setters change the object itself and also return a copy, so calls
 * chained on the result affect that copy.
 */
#include "sdk/foundation/tween/TweenParams.h"

namespace Halvern::TweenUtil {

Params::Params(TimeType type) : timeType(type), secBegin(ClockOf(type)()) {}
Params::Params(TimeType type, double begin) : timeType(type), secBegin(begin) {}
Params::Params(const Token& token) : Params(token.TypeTime) {}
Params::Params(const Token& token, float secOffset) : Params(token.TypeTime) { secBegin += secOffset; }

Params Params::SetBeginNow() {
    secBegin = GetTimer()();
    return *this;
}

// Keys from 1 to 3 give a duration of 2, and ratio 0.25 samples at 1.5. No keys give duration 0.
Params Params::SetCurve(const engine::AnimationCurve& curve) {
    const auto& keys = curve.keys();
    const float first = keys.empty() ? 0.f : keys.front().time;
    const float span = keys.empty() ? 0.f : keys.back().time - keys.front().time;
    secDuration = span;
    timeModular = [curve, first, span](float ratio) { return curve.Evaluate(first + ratio * span); };
    return *this;
}

}  // namespace Halvern::TweenUtil
