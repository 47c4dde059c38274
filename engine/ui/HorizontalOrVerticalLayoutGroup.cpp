/*
 * Measures and places children in one line along an axis. ChildSizes gives each child's min,
 * preferred and flexible size as x, y and z, the order used throughout. LayoutSize combines them
 * into what the group itself asks for, and SetLayout divides the real rect among the children by
 * the same numbers.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/LayoutUtility.h"

namespace engine::ui {

void HorizontalOrVerticalLayoutGroup::Reflect(TypeBuilder<HorizontalOrVerticalLayoutGroup>& t) {
    t.Field("spacing", &HorizontalOrVerticalLayoutGroup::_spacing)
        .Field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::childForceExpandWidth)
        .Field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::childForceExpandHeight)
        .Field("childControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth)
        .Field("childControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight);
}

glm::vec3 HorizontalOrVerticalLayoutGroup::ChildSizes(const RectTransform& child, Axis axis) const {
    glm::vec3 s;
    if (Controls(axis)) {
        s.x = LayoutUtility::GetMinSize(child, axis);
        s.y = LayoutUtility::GetPreferredSize(child, axis);
        s.z = LayoutUtility::GetFlexibleSize(child, axis);
    } else {
        // An uncontrolled child's current size serves as both min and preferred, so it cannot be
        // squeezed.
        float size = child.size()[static_cast<int>(axis)];
        s = {size, size, 0.f};
    }
    // Raises flexible to at least 1; a child asking for 2 keeps 2. For an uncontrolled child this
    // widens its slot, not the child.
    if (Expands(axis)) s.z = std::max(s.z, 1.f);
    return s;
}

// Sums along the layout axis and takes the largest across it. Preferred sizes 50 and 70 with
// spacing 10 and total padding 20 give 150 along, or 90 across. Flexible gets neither spacing nor
// padding.
glm::vec3 HorizontalOrVerticalLayoutGroup::LayoutSize(Axis axis) const {
    Axis along = _vertical ? Axis::Vertical : Axis::Horizontal;
    float pad = axis == Axis::Horizontal ? static_cast<float>(_padding.horizontal()) : static_cast<float>(_padding.vertical());
    auto children = RectChildren();
    glm::vec3 total(0.f);
    for (std::size_t i = 0; i < children.size(); ++i) {
        glm::vec3 c = ChildSizes(*children[i], axis);
        if (axis == along) {
            total += c;
            if (i > 0) total.x += _spacing, total.y += _spacing;
        } else {
            total = glm::max(total, c);
        }
    }
    total.x += pad;
    total.y += pad;
    return total;
}

void HorizontalOrVerticalLayoutGroup::SetLayout() {
    auto children = RectChildren();
    Rect r = rectTransform().rect();
    Axis along = _vertical ? Axis::Vertical : Axis::Horizontal;
    Axis across = _vertical ? Axis::Horizontal : Axis::Vertical;
    const float padStartAlong = _vertical ? static_cast<float>(_padding.top) : static_cast<float>(_padding.left);
    const float padStartAcross = _vertical ? static_cast<float>(_padding.left) : static_cast<float>(_padding.top);
    const float innerAlong = (_vertical ? r.height - static_cast<float>(_padding.vertical()) : r.width - static_cast<float>(_padding.horizontal()));
    const float innerAcross = (_vertical ? r.width - static_cast<float>(_padding.horizontal()) : r.height - static_cast<float>(_padding.vertical()));
    const float alignAlong = _vertical ? AlignY(_childAlignment) : AlignX(_childAlignment);
    const float alignAcross = _vertical ? AlignX(_childAlignment) : AlignY(_childAlignment);

    std::vector<glm::vec3> sizes;
    glm::vec3 sum(0.f);
    for (auto* c : children) {
        sizes.push_back(ChildSizes(*c, along));
        sum += sizes.back();
    }
    float gaps = children.empty() ? 0.f : _spacing * static_cast<float>(children.size() - 1);
    float available = innerAlong - gaps;
    float minToPref = 0.f;  // share from min towards preferred when space is short
    bool shrinking = available < sum.y;
    // Mins totalling 100, preferred sizes totalling 200 and 150 available give 0.5, so each child
    // sits halfway between its two sizes. Below the mins the share stays 0 and the row overflows.
    // The test on the sums also avoids dividing by zero.
    if (shrinking && sum.y > sum.x) minToPref = std::clamp((available - sum.x) / (sum.y - sum.x), 0.f, 1.f);
    float extra = shrinking ? 0.f : available - sum.y;
    float pos = padStartAlong;
    // With flexible children the extra space goes into their sizes, leaving nothing to align.
    if (!shrinking && sum.z <= 0.f) pos += extra * alignAlong;

    for (std::size_t i = 0; i < children.size(); ++i) {
        RectTransform& c = *children[i];
        glm::vec3 s = sizes[i];
        // When there is room, 90 extra units with flexible 1 and 2 become 30 and 60.
        float size = shrinking ? s.x + (s.y - s.x) * minToPref : s.y + (sum.z > 0.f ? extra * s.z / sum.z : 0.f);
        if (Controls(along)) SetChildAlongAxis(c, along, pos, size);
        else SetChildPositionAlongAxis(c, along, pos + (size - c.size()[static_cast<int>(along)]) * alignAlong);

        glm::vec3 a = ChildSizes(c, across);
        // An expanding or flexible child fills the inner space but never goes below its min.
        // Otherwise, with min 20 and preferred 60, an inner space of 100 gives 60, 40 gives 40 and
        // 10 gives 20. The inner max keeps the upper bound from falling below the lower, which
        // std::clamp requires.
        float crossSize = Controls(across)
                              ? ((Expands(across) || a.z > 0.f) ? std::max(a.x, innerAcross) : std::clamp(innerAcross, a.x, std::max(a.x, a.y)))
                              : c.size()[static_cast<int>(across)];
        float crossPos = padStartAcross + (innerAcross - crossSize) * alignAcross;
        if (Controls(across)) SetChildAlongAxis(c, across, crossPos, crossSize);
        else SetChildPositionAlongAxis(c, across, crossPos);
        // Advances by the slot, not by the child's own size, so uncontrolled children do not shift
        // the ones after them.
        pos += size + _spacing;
    }
}

}  // namespace engine::ui
