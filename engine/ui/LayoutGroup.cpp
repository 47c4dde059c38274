/*
 * Picks the children a concrete group has to place and writes their positions through the edge
 * anchoring of RectTransform.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/Object.h"
#include "engine/ui/LayoutUtility.h"

namespace engine::ui {

void LayoutGroup::Reflect(TypeBuilder<LayoutGroup>& t) {
    t.Field("padding", &LayoutGroup::_padding).Field("childAlignment", &LayoutGroup::_childAlignment);
}

std::vector<RectTransform*> LayoutGroup::RectChildren() const {
    std::vector<RectTransform*> out;
    for (Transform* c : transform().children()) {
        if (!c->object().activeSelf()) continue;
        auto* rt = dynamic_cast<RectTransform*>(c);
        if (!rt || LayoutUtility::IgnoresLayout(*rt)) continue;
        out.push_back(rt);
    }
    return out;
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, Axis axis, float pos, float size) {
    // Vertical positions count downwards from the parent's top edge.
    child.SetInsetAndSizeFromParentEdge(axis == Axis::Horizontal ? Edge::Left : Edge::Top, pos, size);
}

void LayoutGroup::SetChildPositionAlongAxis(RectTransform& child, Axis axis, float pos) {
    int i = static_cast<int>(axis);
    // Read before the anchors collapse onto one edge; a stretched child would otherwise lose the
    // part of its size that came from the anchors' span.
    float size = child.size()[i];
    SetChildAlongAxis(child, axis, pos, size);
}

}  // namespace engine::ui
