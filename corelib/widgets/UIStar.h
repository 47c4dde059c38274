#pragma once
// A row of star images: the first `value` lit, the rest dimmed.
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"

namespace nx::corelib {

class UIStar : public engine::Behaviour {
    ENGINE_TYPE(UIStar, engine::Behaviour, "nx.corelib.UIStar")
public:
    static void Reflect(engine::TypeBuilder<UIStar>& t);

    engine::Ref<engine::Sprite> on;
    engine::Ref<engine::Sprite> off;
    engine::Color onColor{1.f, 1.f, 1.f, 1.f};
    engine::Color offColor{0.5f, 0.5f, 0.5f, 0.5f};
    std::vector<engine::Ref<engine::ui::Image>> images;

    void SetStar(int value);
};

}  // namespace nx::corelib
