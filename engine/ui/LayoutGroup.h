#pragma once
// Base of the layout groups: lays out its active child rects (those not ignoring layout) inside
// its own rect minus padding, during the canvas pass, before the children are placed. The group
// drives the children's anchors, positions and (where it controls them) sizes; what it writes
// replaces what was there. It reports its own min, preferred and flexible sizes from its children.
#include <vector>

#include "engine/ui/ILayoutElement.h"
#include "engine/ui/UiBehaviour.h"
#include "engine/ui/UiEnums.h"

namespace engine::ui {

class LayoutGroup : public UiBehaviour, public ILayoutElement {
    ENGINE_TYPE(LayoutGroup, UiBehaviour, "engine.ui.LayoutGroup")
public:
    static void Reflect(TypeBuilder<LayoutGroup>& t);

    const RectOffset& padding() const { return _padding; }
    void SetPadding(RectOffset p) { _padding = p; }
    TextAnchor childAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAnchor a) { _childAlignment = a; }

    // Places the children in the group's current rect.
    virtual void SetLayout() = 0;
    // (min, preferred, flexible) of the group along an axis.
    virtual glm::vec3 LayoutSize(Axis axis) const = 0;

    float minWidth() const override { return LayoutSize(Axis::Horizontal).x; }
    float preferredWidth() const override { return LayoutSize(Axis::Horizontal).y; }
    float flexibleWidth() const override { return LayoutSize(Axis::Horizontal).z; }
    float minHeight() const override { return LayoutSize(Axis::Vertical).x; }
    float preferredHeight() const override { return LayoutSize(Axis::Vertical).y; }
    float flexibleHeight() const override { return LayoutSize(Axis::Vertical).z; }

protected:
    std::vector<RectTransform*> RectChildren() const;
    // Places a child along one axis: `pos` from the group's left (or top) edge, `size` wide.
    static void SetChildAlongAxis(RectTransform& child, Axis axis, float pos, float size);
    static void SetChildPositionAlongAxis(RectTransform& child, Axis axis, float pos);

    RectOffset _padding;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;
};

}  // namespace engine::ui
