#pragma once
// Base of every generated view. A concrete view overrides OnButtonEvent (and OnToggleEvent
// where it has toggles) and compares the argument with its element references; by default
// both ignore the notice. Generated bases bind their controls when the view wakes (Bind), so a
// view that overrides Awake calls its base's Awake first.
#include "engine/core/Behaviour.h"
#include "sdk/foundation/view/IAssignable.h"
#include "sdk/foundation/view/IClickEventable.h"

namespace Halvern::UIv2 {

class UIBase : public engine::Behaviour, public IAssignable, public IClickEventable {
    ENGINE_TYPE(UIBase, engine::Behaviour, "Halvern.UIv2.UIBase")
public:
    static void Reflect(engine::TypeBuilder<UIBase>&) {}

    void OnButtonEvent(engine::ui::Button* /*button*/) override {}
    void OnToggleEvent(engine::ui::Toggle* /*toggle*/) override {}

protected:
    // Sends the control's press or change to this view, with the control as the argument, for
    // as long as the view lives. A missing control is skipped.
    void Bind(engine::ui::Button* button);
    void Bind(engine::ui::Toggle* toggle);
};

}  // namespace Halvern::UIv2
