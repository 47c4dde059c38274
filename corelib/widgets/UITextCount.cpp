/*
 * Runs a number from one value to another in a text, updating it each frame; StartCount stops a
 * running count before starting the next.
 */
#include "corelib/widgets/UITextCount.h"

#include <algorithm>
#include <string>

#include "engine/core/Time.h"

namespace nx::corelib {

void UITextCount::StartCount(float from, float to, float duration) {
    if (_routine.IsRunning()) StopRoutine(_routine);
    _routine = StartRoutine(Count(from, to, duration));
}

engine::Routine UITextCount::Count(float from, float to, float duration) {
    const double start = engine::Time::timeAsDouble();
    for (;;) {
        // A zero duration avoids the division and shows the final value in the first step.
        const double t = duration == 0.f ? 1.0 : (engine::Time::timeAsDouble() - start) / duration;
        const double shown = from + std::clamp(t, 0.0, 1.0) * (static_cast<double>(to) - from);
        _property.Set(textWrapper.Get(), std::to_string(static_cast<long long>(shown)));
        if (t >= 1.0) co_return;
        co_await engine::NextFrame();
    }
}

}  // namespace nx::corelib
