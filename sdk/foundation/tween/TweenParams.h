#pragma once
// The parameters of a tween, copied into it when it starts. secBegin is the clock reading at
// which the ratio is 0; a one-shot tween ends at secBegin + secDuration. timeModular reshapes the
// ratio (empty: linear).
#include <functional>

#include "engine/anim/AnimationCurve.h"
#include "sdk/foundation/tween/TweenClock.h"
#include "sdk/foundation/tween/TweenToken.h"
#include "sdk/foundation/tween/TweenTypes.h"

namespace Halvern::TweenUtil {

struct Params {
    bool isYoyo = false;
    TimeType timeType = TimeType::Scale;
    double secBegin = 0;
    double secDuration = 0;
    std::function<float(float)> timeModular;

    // Begins now on the clock.
    explicit Params(TimeType type);
    Params(TimeType type, double begin);
    // On the token's clock, beginning now (the token's own SecBegin is not used).
    explicit Params(const Token& token);
    Params(const Token& token, float secOffset);

    Clock GetTimer() const { return ClockOf(timeType); }
    Params SetBeginNow();
    // The ratio follows the curve across its time span, and one pass lasts that span.
    Params SetCurve(const engine::AnimationCurve& curve);
};

}  // namespace Halvern::TweenUtil
