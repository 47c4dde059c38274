/*
 * Turns a TimeType into a function that reads the matching clock from the world's time state,
 * fetching that state again at each call.
 */
#include "sdk/foundation/tween/TweenClock.h"

#include "engine/core/World.h"

namespace Halvern::TweenUtil {

namespace {
const engine::TimeState& T() { return engine::World::Get().time(); }
double ScaleClock() { return T().time; }
double UnscaleClock() { return T().unscaledTime; }
double FixedScaleClock() { return T().fixedTime; }
double FixedUnscaleClock() { return T().fixedUnscaledTime; }
double RealClock() { return T().realtime; }
}  // namespace

// The order must follow the numeric values of TimeType, because ClockOf uses them as indexes.
const Clock TIME[5] = {ScaleClock, UnscaleClock, FixedScaleClock, FixedUnscaleClock, RealClock};

Clock ClockOf(TimeType type) {
    const int i = static_cast<int>(type);
    return i >= 0 && i < 5 ? TIME[i] : TIME[0];
}

}  // namespace Halvern::TweenUtil
