/*
 * Alternates between two states: Scaling plays one curve cycle, and Interval waits with the scale
 * left at its last sample. The pause length is drawn ahead, at Start and again as each pause ends.
 */
#include "sdk/foundation/ui/widgets/UISimpleScalerWithInterval.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Halvern::UI {

float UISimpleScalerWithInterval::DrawInterval() const {
    // Both limits must be above 0: a range of 0 to 2 gives no pause. A 0 drawn at Start lasts,
    // since redrawing happens only when a pause ends.
    return _intervalMin > 0.f && _intervalMax > 0.f ? engine::Random::Range(_intervalMin, _intervalMax) : 0.f;
}

void UISimpleScalerWithInterval::Start() {
    _scaleTimer = 0.f;
    _intervalTimer = 0.f;
    _interval = DrawInterval();
    _orgScale = transform().localScale();
    _state = EState::Scaling;
}

void UISimpleScalerWithInterval::Update() {
    const float dt = engine::Time::deltaTime();
    if (_state == EState::Scaling) {
        const float t = _scalingDuration > 0.f ? _scaleTimer / _scalingDuration : 0.f;
        _curScale = _scaleCurve.Evaluate(t);
        transform().SetLocalScale(_orgScale * _curScale);
        _scaleTimer += dt;
        if (_scalingDuration <= 0.f) {
            _scaleTimer = 0.f;
        } else if (_scaleTimer >= _scalingDuration) {
            // The overshoot carries into the next cycle, even across a pause.
            _scaleTimer -= _scalingDuration;
            if (_interval > 0.f) _state = EState::Interval;
        }
        return;
    }
    _intervalTimer += dt;
    if (_intervalTimer >= _interval) {
        _interval = DrawInterval();
        _intervalTimer = 0.f;
        _state = EState::Scaling;
    }
}

}  // namespace Halvern::UI
