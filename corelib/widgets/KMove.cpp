/*
 * Swings a rectangle out from its starting position and back.
 */
#include "corelib/widgets/KMove.h"

#include <cmath>

#include "engine/core/Time.h"

namespace nx::corelib {

void KMove::Awake() {
    // Taken once, so each frame's offset starts from the same point.
    if (auto* t = target.Get()) origin = t->anchoredPosition();
}

void KMove::Update() {
    if (auto* t = target.Get())
        t->SetAnchoredPosition(origin + direction * std::fabs(std::sin(engine::Time::time() * speed)));
}

}  // namespace nx::corelib
