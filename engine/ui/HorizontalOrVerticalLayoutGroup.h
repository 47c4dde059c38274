#pragma once
// Lays children out in a row (horizontal) or a column (vertical) with spacing between them.
// Along the axis, controlled sizes shrink from preferred towards min when space is short, and
// grow by their flexible share (force-expand counts as flexible 1) when there is room; without
// flexible children the row is placed by the child alignment. Across the axis each child fills
// the space (expanding) or takes its preferred size, placed by the alignment. Sizes that are not
// controlled stay as they are; only positions are set.
#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
    ENGINE_TYPE(HorizontalOrVerticalLayoutGroup, LayoutGroup, "engine.ui.HorizontalOrVerticalLayoutGroup")
public:
    static void Reflect(TypeBuilder<HorizontalOrVerticalLayoutGroup>& t);

    float spacing() const { return _spacing; }
    void SetSpacing(float s) { _spacing = s; }
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = true;
    bool childControlHeight = true;

    void SetLayout() override;
    glm::vec3 LayoutSize(Axis axis) const override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : _vertical(vertical) {}
    HorizontalOrVerticalLayoutGroup() = default;

private:
    glm::vec3 ChildSizes(const RectTransform& child, Axis axis) const;
    bool Controls(Axis axis) const { return axis == Axis::Horizontal ? childControlWidth : childControlHeight; }
    bool Expands(Axis axis) const { return axis == Axis::Horizontal ? childForceExpandWidth : childForceExpandHeight; }

    float _spacing = 0.f;
    bool _vertical = false;
};

}  // namespace engine::ui
