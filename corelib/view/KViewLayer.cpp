/*
 * Closes views of a layer by stack position, from the top down for HideLast and HideAll, which
 * both go through HideAt.
 */
#include "corelib/view/KViewLayer.h"

#include "corelib/view/KViewContext.h"

namespace nx::corelib {

bool KViewLayer::HideAt(int stackIndex) {
    if (stackIndex < 0 || stackIndex >= static_cast<int>(stack.size())) return false;
    // Hold a reference: Hide takes the context off this stack and could otherwise destroy it
    // mid-call.
    const std::shared_ptr<KViewContext> ctx = stack[static_cast<std::size_t>(stackIndex)];
    ctx->Hide();
    return true;
}

bool KViewLayer::HideLast() {
    if (stack.empty()) return false;
    return HideAt(static_cast<int>(stack.size()) - 1);
}

void KViewLayer::HideAll() {
    for (int i = static_cast<int>(stack.size()) - 1; i >= 0; --i) {
        // A hide callback may have emptied more than one slot.
        if (i < static_cast<int>(stack.size())) HideAt(i);
    }
}

}  // namespace nx::corelib
