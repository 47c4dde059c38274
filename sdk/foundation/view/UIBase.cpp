/*
 * Forwards button presses and toggle changes to the view's own event methods, through listeners
 * that Bind attaches to each control.
 */
#include "sdk/foundation/view/UIBase.h"

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

namespace Halvern::UIv2 {

void UIBase::Bind(engine::ui::Button* button) {
    if (!button) return;
    engine::Ref<UIBase> self(this);
    engine::Ref<engine::ui::Button> control(button);
    // The listener may outlive the view, so it holds Refs and does nothing once the view is gone.
    button->onClick.AddListener([self, control] {
        if (UIBase* view = self.Get()) view->OnButtonEvent(control.Get());
    });
}

void UIBase::Bind(engine::ui::Toggle* toggle) {
    if (!toggle) return;
    engine::Ref<UIBase> self(this);
    engine::Ref<engine::ui::Toggle> control(toggle);
    toggle->onValueChanged.Add([self, control](bool) {
        if (UIBase* view = self.Get()) view->OnToggleEvent(control.Get());
    });
}

}  // namespace Halvern::UIv2
