/*
 * Resizes an element to its minimum or preferred size on each constrained axis.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutUtility.h"

namespace engine::ui {

void ContentSizeFitter::Fit() {
    RectTransform& rt = rectTransform();
    auto fit = [&](FitMode mode, Axis axis) {
        if (mode == FitMode::Unconstrained) return;
        float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis) : LayoutUtility::GetPreferredSize(rt, axis);
        if (rt.size()[static_cast<int>(axis)] != size) rt.SetSizeWithCurrentAnchors(axis, size);
    };
    fit(horizontalFit, Axis::Horizontal);
    // Height comes second, so that a height depending on the width can be measured against the new
    // width.
    fit(verticalFit, Axis::Vertical);
}

}  // namespace engine::ui
