#pragma once
// An endless pulse: the scale it started with times minScale + curve(t) x (maxScale - minScale),
// t running over `_scalingDuration` seconds and starting over. A duration of 0 or less holds
// the curve's start.
#include <glm/glm.hpp>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Behaviour.h"

namespace Halvern::UI {

class UISimpleScaler : public engine::Behaviour {
    ENGINE_TYPE(UISimpleScaler, engine::Behaviour, "Halvern.UI.UISimpleScaler")
public:
    static void Reflect(engine::TypeBuilder<UISimpleScaler>& t) {
        t.Field("_scaleCurve", &UISimpleScaler::_scaleCurve)
            .Field("_minScale", &UISimpleScaler::_minScale)
            .Field("_maxScale", &UISimpleScaler::_maxScale)
            .Field("_scalingDuration", &UISimpleScaler::_scalingDuration);
    }
    float MinScale() const { return _minScale; }
    void SetMinScale(float s) { _minScale = s; }
    float MaxScale() const { return _maxScale; }
    void SetMaxScale(float s) { _maxScale = s; }
    float CurScale() const { return _curScale; }

    void Start() override;
    void Update() override;

    engine::AnimationCurve _scaleCurve = engine::AnimationCurve::EaseInOut(0.f, 0.f, 1.f, 1.f);
    float _minScale = 0.f;
    float _maxScale = 0.f;
    float _scalingDuration = 1.f;  // [Units: s]

private:
    float _curScale = 1.f;
    float _scaleDist = 0.f;
    float _timer = 0.f;
    glm::vec3 _orgScale{1.f};
};

}  // namespace Halvern::UI
