/*
 * Ties canvases to the canvas pass: enabling one registers it, disabling one removes it, and the
 * pass asks isRootCanvas whether to start a walk from it.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Object.h"
#include "engine/ui/CanvasSystem.h"

namespace engine::ui {

void Canvas::Reflect(TypeBuilder<Canvas>& t) {
    t.Field("renderMode", &Canvas::_renderMode)
        .Field("sortingOrder", &Canvas::_sortingOrder)
        .Field("overrideSorting", &Canvas::_overrideSorting)
        .Field("scaleFactor", &Canvas::_scaleFactor)
        .Field("referencePixelsPerUnit", &Canvas::_referencePixelsPerUnit);
}

Canvas* Canvas::rootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    // The climb goes on to the top of the hierarchy, so the last enabled canvas found is the
    // outermost; disabled ones do not count.
    for (Transform* t = transform().parent(); t; t = t->parent())
        for (auto* c : t->object().GetComponents<Canvas>())
            if (c->enabled()) root = c;
    return root;
}

bool Canvas::isRootCanvas() const { return rootCanvas() == this; }

void Canvas::ForceUpdateCanvases() { CanvasSystem::Update(); }

void Canvas::OnEnable() { CanvasSystem::Register(*this); }
void Canvas::OnDisable() { CanvasSystem::Unregister(*this); }

}  // namespace engine::ui
