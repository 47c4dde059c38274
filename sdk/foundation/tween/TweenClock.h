#pragma once
// The five clocks of the tween engine, in seconds, indexed by TimeType.
#include "sdk/foundation/tween/TweenTypes.h"

namespace Halvern::TweenUtil {

using Clock = double (*)();

extern const Clock TIME[5];

// TIME[type]; an out-of-range type reads the scaled clock.
Clock ClockOf(TimeType type);

}  // namespace Halvern::TweenUtil
