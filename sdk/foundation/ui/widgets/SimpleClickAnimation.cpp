/*
 * Plays the bounce as a routine and keeps its handle, so a press stops the running bounce before
 * starting another.
 */
#include "sdk/foundation/ui/widgets/SimpleClickAnimation.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace Halvern::UIv2 {

// With the default 0.25 s duration, the middle key, about 1.2 times the scale, is reached after
// roughly 0.075 s.
const std::vector<engine::Keyframe> SimpleClickAnimation::BasicCurve = {
    {0.f, 1.f, 1.485121f, 1.485121f, 0.f, 0.1287549f, engine::WeightedMode::None},
    {0.2984212f, 1.200003f, 0.01557483f, 0.01557483f, 0.3333333f, 0.05951206f, engine::WeightedMode::None},
    {1.f, 1.f, -0.5665656f, -0.5665656f, 0.09043368f, 0.f, engine::WeightedMode::None},
};

// Stopping midway leaves the scale wherever the bounce was; OnEnable puts it back.
void SimpleClickAnimation::OnDisable() {
    if (_coPlayAnimation.IsRunning()) StopRoutine(_coPlayAnimation);
}

void SimpleClickAnimation::OnClickButton(engine::ui::Button*) {
    if (!object().activeInHierarchy() || _style != EAnimationStyle::Bounce) return;
    if (_coPlayAnimation.IsRunning()) StopRoutine(_coPlayAnimation);
    _coPlayAnimation = StartRoutine(Bounce());
}

engine::Routine SimpleClickAnimation::Bounce() {
    float elapsed = 0.f;
    while (elapsed < _duration) {
        transform().SetLocalScale(_orgScale * _curve.Evaluate(elapsed / _duration));
        co_await engine::NextFrame();
        elapsed += engine::Time::deltaTime();
    }
    // The last sample falls short of the curve's end, so the exact scale is written here.
    transform().SetLocalScale(_orgScale);
}

}  // namespace Halvern::UIv2
