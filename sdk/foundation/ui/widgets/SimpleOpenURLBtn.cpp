/*
 * Opens the address only when the sender is the assigned button, so an unassigned `_button` opens
 * nothing.
 */
#include "sdk/foundation/ui/widgets/SimpleOpenURLBtn.h"

#include "engine/platform/Application.h"

namespace Halvern::UIv2 {

void SimpleOpenURLBtn::OnClickButton_OpenUrlEvent(engine::ui::Button* button) {
    if (!button || button != _button.Get() || _url.empty()) return;
    engine::Application::OpenURL(_url);
}

}  // namespace Halvern::UIv2
