#pragma once
// The answer of every tween start: the id of the tween's job in the update service, its clock and
// its begin time. Ids are never reused, so an old token never names a newer tween.
#include "sdk/foundation/tween/TweenTypes.h"

namespace Halvern::TweenUtil {

struct Token {
    int Value = 0;
    TimeType TypeTime = TimeType::Scale;
    double SecBegin = 0;

    Token() = default;
    Token(int value, TimeType typeTime, double secBegin) : Value(value), TypeTime(typeTime), SecBegin(secBegin) {}

    // True while the tween runs.
    bool IsValid() const;
    // Ends the tween where it is: no end write, no done callback. True if it was running.
    bool Stop() const;
};

}  // namespace Halvern::TweenUtil
