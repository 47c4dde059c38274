#pragma once
// Stars that light up one after another: star i plays its animation (timeOffset × i) seconds
// after SetStar, at 60 frames a second, and its sound effect soundDelay seconds later; stars from
// `value` on are reset, dimmed and their pending steps cancelled.
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"

namespace nx::corelib {

class UIStarAnim : public engine::Behaviour {
    ENGINE_TYPE(UIStarAnim, engine::Behaviour, "nx.corelib.UIStarAnim")
public:
    static void Reflect(engine::TypeBuilder<UIStarAnim>& t);

    float timeOffset = 0.f;  // [Units: s] between stars
    float soundDelay = 0.5f;  // [Units: s]
    std::string soundFX = "star";
    std::vector<engine::Ref<engine::Animation>> stars;
    std::vector<engine::Ref<engine::ui::Image>> activeStars;  // one per star

    void SetStar(int value);
    void Play2() { SetStar(2); }
    void Play3() { SetStar(3); }
};

}  // namespace nx::corelib
