/*
 * Places a rectangle along one axis of its parent according to the value; the other axis keeps its
 * position.
 */
#include "corelib/widgets/AnchoredPositionBinding.h"

namespace nx::corelib {

void AnchoredPositionBinding::Refresh(float p) {
    engine::ui::RectTransform* t = target.Get();
    if (!t) return;
    auto* parent = dynamic_cast<engine::ui::RectTransform*>(t->parent());
    if (!parent) return;
    const glm::vec2 parentSize = parent->rect().size();
    const glm::vec2 size = t->rect().size();
    const float a = padding.x, b = padding.y;
    glm::vec2 pos = t->anchoredPosition();
    const int axis = isHorz ? 0 : 1;
    // With parent 200, size 40, padding 0.5 each and anchorMin 0, p = 0 gives 20 and p = 1 gives
    // 20 + 160 = 180.
    pos[axis] = a * size[axis] + ((parentSize[axis] - size[axis] * (a + b)) * p - parentSize[axis] * t->anchorMin()[axis]);
    t->SetAnchoredPosition(pos);
}

}  // namespace nx::corelib
