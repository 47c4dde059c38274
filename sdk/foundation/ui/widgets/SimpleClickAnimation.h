#pragma once
// A bounce of the element's scale when its button is pressed (bind OnClickButton to the press):
// the scale it woke with times the curve over `_duration` seconds, then that scale exactly. A
// new press restarts from the remembered scale.
#include <vector>

#include <glm/glm.hpp>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/Button.h"
#include "sdk/foundation/ui/widgets/WidgetTypes.h"

namespace Halvern::UIv2 {

class SimpleClickAnimation : public engine::Behaviour {
    ENGINE_TYPE(SimpleClickAnimation, engine::Behaviour, "Halvern.UIv2.SimpleClickAnimation")
public:
    static const std::vector<engine::Keyframe> BasicCurve;

    static void Reflect(engine::TypeBuilder<SimpleClickAnimation>& t) {
        t.Field("_style", &SimpleClickAnimation::_style)
            .Field("_duration", &SimpleClickAnimation::_duration)
            .Field("_curve", &SimpleClickAnimation::_curve)
            .Method("OnClickButton", &SimpleClickAnimation::OnClickButton);
    }

    void Awake() override { _orgScale = transform().localScale(); }
    void OnEnable() override { transform().SetLocalScale(_orgScale); }
    void OnDisable() override;
    void OnClickButton(engine::ui::Button* button);

    EAnimationStyle _style = EAnimationStyle::Bounce;
    float _duration = 0.25f;  // [Units: s]
    engine::AnimationCurve _curve{BasicCurve};

private:
    engine::Routine Bounce();
    engine::RoutineHandle _coPlayAnimation;
    glm::vec3 _orgScale{1.f};
};

}  // namespace Halvern::UIv2
