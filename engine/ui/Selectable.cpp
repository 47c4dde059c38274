/*
 * Walks from the control up to the root to decide whether it is usable, and tracks the left-button
 * hold that IsPressed combines with that answer.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"

namespace engine::ui {

bool Selectable::IsInteractable() const {
    if (!_interactable) return false;
    for (const Transform* t = &transform(); t; t = t->parent()) {
        for (auto* g : t->object().GetComponents<CanvasGroup>()) {
            // A disabled group neither blocks the control nor ends the walk.
            if (!g->enabled()) continue;
            if (!g->interactable()) return false;
            if (g->ignoreParentGroups()) return true;
        }
    }
    return true;
}

void Selectable::OnPointerDown(PointerEventData& e) {
    if (e.button != PointerButton::Left || !IsActive() || !IsInteractable()) return;
    _pointerDown = true;
}

// Usability is not tested, so a release ends the hold even on a control switched off meanwhile.
void Selectable::OnPointerUp(PointerEventData& e) {
    if (e.button != PointerButton::Left) return;
    _pointerDown = false;
}

}  // namespace engine::ui
