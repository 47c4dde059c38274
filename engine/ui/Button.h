#pragma once
// A button: a click (press and release over it, without a drag taking the press away) runs its
// action list: the persistent calls written in content, then the listeners added by code. A
// button that cannot be used, or is not active and enabled, ignores clicks.
#include "engine/core/ActionList.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Button : public Selectable, public IPointerClickHandler {
    ENGINE_TYPE(Button, Selectable, "engine.ui.Button")
public:
    static void Reflect(TypeBuilder<Button>& t) { t.Field("onClick", &Button::onClick); }

    void OnPointerClick(PointerEventData& e) override;
    // Runs the click as if tapped (when usable).
    void Press();

    ActionList onClick;
};

}  // namespace engine::ui
