/*
 * Lets the base button handle the press first, then decides whether it fires onClick.
 */
#include "sdk/foundation/ui/widgets/FastButton.h"

#include "engine/core/Time.h"

namespace Halvern::UI {

void FastButton::OnPointerDown(engine::ui::PointerEventData& e) {
    Button::OnPointerDown(e);
    const double now = engine::Time::realtimeSinceStartupAsDouble();
    if (sec && now - *sec < 0.5) return;
    if (!IsActive() || !IsInteractable()) return;
    // Set only by presses that fire, so ignored ones do not lengthen the wait.
    sec = now;
    onClick.Invoke();
}

}  // namespace Halvern::UI
