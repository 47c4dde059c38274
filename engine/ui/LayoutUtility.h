#pragma once
// The sizes an element reports for layout, gathered from its enabled parts (graphic, layout
// group, layout element): per value the highest priority that says something wins, ties take the
// largest. Min defaults to 0, preferred to at least min, flexible to 0.
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEnums.h"

namespace engine::ui {

class LayoutUtility {
public:
    static float GetMinSize(const RectTransform& rt, Axis axis);
    static float GetPreferredSize(const RectTransform& rt, Axis axis);
    static float GetFlexibleSize(const RectTransform& rt, Axis axis);
    // Whether a LayoutElement takes the element out of its group's layout.
    static bool IgnoresLayout(const RectTransform& rt);
};

}  // namespace engine::ui
