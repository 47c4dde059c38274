#pragma once
// The standard easing curves of the tween library. Evaluate maps a time fraction in [0, 1] to a
// progress value (0 at 0, 1 at 1); Back and Elastic overshoot.
#include "engine/core/EnumName.h"

namespace engine {

enum class Ease {
    Unset, Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce
};

class Easing {
public:
    // The overshoot of the Back eases when none is given.
    static constexpr float kDefaultOvershoot = 1.70158f;

    // `overshoot` is the Back eases' overshoot and the Elastic eases' amplitude; `period` is the
    // Elastic eases' period (0: the duration's 0.3). Unset evaluates as OutQuad, the library default.
    static float Evaluate(Ease ease, float t, float overshoot = kDefaultOvershoot, float period = 0.f);
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::Ease, {engine::Ease::Unset, "Unset"}, {engine::Ease::Linear, "Linear"},
                  {engine::Ease::InSine, "InSine"}, {engine::Ease::OutSine, "OutSine"},
                  {engine::Ease::InOutSine, "InOutSine"}, {engine::Ease::InQuad, "InQuad"},
                  {engine::Ease::OutQuad, "OutQuad"}, {engine::Ease::InOutQuad, "InOutQuad"},
                  {engine::Ease::InCubic, "InCubic"}, {engine::Ease::OutCubic, "OutCubic"},
                  {engine::Ease::InOutCubic, "InOutCubic"}, {engine::Ease::InQuart, "InQuart"},
                  {engine::Ease::OutQuart, "OutQuart"}, {engine::Ease::InOutQuart, "InOutQuart"},
                  {engine::Ease::InQuint, "InQuint"}, {engine::Ease::OutQuint, "OutQuint"},
                  {engine::Ease::InOutQuint, "InOutQuint"}, {engine::Ease::InExpo, "InExpo"},
                  {engine::Ease::OutExpo, "OutExpo"}, {engine::Ease::InOutExpo, "InOutExpo"},
                  {engine::Ease::InCirc, "InCirc"}, {engine::Ease::OutCirc, "OutCirc"},
                  {engine::Ease::InOutCirc, "InOutCirc"}, {engine::Ease::InElastic, "InElastic"},
                  {engine::Ease::OutElastic, "OutElastic"}, {engine::Ease::InOutElastic, "InOutElastic"},
                  {engine::Ease::InBack, "InBack"}, {engine::Ease::OutBack, "OutBack"},
                  {engine::Ease::InOutBack, "InOutBack"}, {engine::Ease::InBounce, "InBounce"},
                  {engine::Ease::OutBounce, "OutBounce"}, {engine::Ease::InOutBounce, "InOutBounce"})
