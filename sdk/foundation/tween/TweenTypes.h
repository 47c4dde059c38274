#pragma once

namespace Halvern::TweenUtil {

// The clock of a tween.
enum class TimeType {
    Scale = 0,         // game time, scaled
    Unscale = 1,       // game time, not scaled
    FixedScale = 2,    // time of the latest fixed step, scaled
    FixedUnscale = 3,  // time of the latest fixed step, not scaled
    Real = 4,          // real time since start
};

}  // namespace Halvern::TweenUtil
