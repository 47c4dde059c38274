#include "engine/ui/Graphic.h"

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

void Graphic::Reflect(TypeBuilder<Graphic>& t) {
    t.Field("color", &Graphic::_color).Field("raycastTarget", &Graphic::_raycastTarget);
}

Canvas* Graphic::canvas() const {
    for (const Transform* t = &transform(); t; t = t->parent())
        for (auto* c : t->object().GetComponents<Canvas>())
            if (c->enabled()) return c;
    return nullptr;
}

}  // namespace engine::ui
