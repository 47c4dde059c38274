#pragma once
// A pulse with pauses: the scale it started with times curve(t) over `_scalingDuration` seconds,
// then, when the pause range is above 0, a pause drawn from [`_intervalMin`, `_intervalMax`]
// before the next cycle. A duration of 0 or less holds the curve's start.
#include <glm/glm.hpp>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Behaviour.h"
#include "sdk/foundation/ui/widgets/WidgetTypes.h"

namespace Halvern::UI {

class UISimpleScalerWithInterval : public engine::Behaviour {
    ENGINE_TYPE(UISimpleScalerWithInterval, engine::Behaviour, "Halvern.UI.UISimpleScalerWithInterval")
public:
    static void Reflect(engine::TypeBuilder<UISimpleScalerWithInterval>& t) {
        t.Field("_scaleCurve", &UISimpleScalerWithInterval::_scaleCurve)
            .Field("_scalingDuration", &UISimpleScalerWithInterval::_scalingDuration)
            .Field("_intervalMin", &UISimpleScalerWithInterval::_intervalMin)
            .Field("_intervalMax", &UISimpleScalerWithInterval::_intervalMax);
    }
    EState State() const { return _state; }
    float Interval() const { return _interval; }

    void Start() override;
    void Update() override;

    engine::AnimationCurve _scaleCurve = engine::AnimationCurve::EaseInOut(0.f, 1.f, 1.f, 1.f);
    float _scalingDuration = 1.f;  // [Units: s]
    float _intervalMin = 0.f;      // [Units: s]
    float _intervalMax = 0.f;      // [Units: s]

private:
    float DrawInterval() const;
    float _curScale = 1.f;
    float _scaleTimer = 0.f;
    float _interval = 0.f;
    float _intervalTimer = 0.f;
    glm::vec3 _orgScale{1.f};
    EState _state = EState::Scaling;
};

}  // namespace Halvern::UI
