/*
 * Start remembers the original scale and Update multiplies from it each frame, so the pulse does
 * not compound.
 */
#include "sdk/foundation/ui/widgets/UISimpleScaler.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Halvern::UI {

void UISimpleScaler::Start() {
    _timer = 0.f;
    _curScale = _minScale;
    _scaleDist = _maxScale - _minScale;
    _orgScale = transform().localScale();
}

void UISimpleScaler::Update() {
    const float t = _scalingDuration > 0.f ? _timer / _scalingDuration : 0.f;
    _curScale = _scaleCurve.Evaluate(t) * _scaleDist + _minScale;
    transform().SetLocalScale(_orgScale * _curScale);
    _timer += engine::Time::deltaTime();
    // The overshoot is kept so that cycles do not drift: with a 1 s duration, 1.02 becomes 0.02.
    if (_scalingDuration > 0.f && _timer > _scalingDuration) _timer -= _scalingDuration;
    else if (_scalingDuration <= 0.f) _timer = 0.f;
}

}  // namespace Halvern::UI
