/*
 * Stores sizes and a priority and hands them out unchanged through the ILayoutElement getters.
 * LayoutUtility weighs them against the graphic and layout group of the same element, value by
 * value. The setters only store, so a change counts from the next time the sizes are read.
 */
#pragma once
// Overrides the sizes an element reports to layout groups and fitters (values below 0 leave
// them to the element's other parts), or takes it out of its group's layout altogether.
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/UiBehaviour.h"

namespace engine::ui {

class LayoutElement : public UiBehaviour, public ILayoutElement {
    ENGINE_TYPE(LayoutElement, UiBehaviour, "engine.ui.LayoutElement")
public:
    static void Reflect(TypeBuilder<LayoutElement>& t) {
        t.Field("ignoreLayout", &LayoutElement::ignoreLayout)
            .Field("minWidth", &LayoutElement::_minWidth)
            .Field("minHeight", &LayoutElement::_minHeight)
            .Field("preferredWidth", &LayoutElement::_preferredWidth)
            .Field("preferredHeight", &LayoutElement::_preferredHeight)
            .Field("flexibleWidth", &LayoutElement::_flexibleWidth)
            .Field("flexibleHeight", &LayoutElement::_flexibleHeight)
            .Field("layoutPriority", &LayoutElement::_layoutPriority);
    }
    float minWidth() const override { return _minWidth; }
    float preferredWidth() const override { return _preferredWidth; }
    float flexibleWidth() const override { return _flexibleWidth; }
    float minHeight() const override { return _minHeight; }
    float preferredHeight() const override { return _preferredHeight; }
    float flexibleHeight() const override { return _flexibleHeight; }
    int layoutPriority() const override { return _layoutPriority; }
    void SetMinWidth(float v) { _minWidth = v; }
    void SetMinHeight(float v) { _minHeight = v; }
    void SetPreferredWidth(float v) { _preferredWidth = v; }
    void SetPreferredHeight(float v) { _preferredHeight = v; }
    void SetFlexibleWidth(float v) { _flexibleWidth = v; }
    void SetFlexibleHeight(float v) { _flexibleHeight = v; }

    // Counts only while this component is enabled. It keeps the element out of
    // LayoutGroup::RectChildren but does not silence the sizes below.
    bool ignoreLayout = false;

private:
    // Negative means no say, while 0 is a real answer that can replace a graphic's own size.
    float _minWidth = -1.f, _minHeight = -1.f, _preferredWidth = -1.f, _preferredHeight = -1.f;
    float _flexibleWidth = -1.f, _flexibleHeight = -1.f;
    // A higher priority wins even with a smaller value: 80 at priority 1 beats 120 at priority 0.
    int _layoutPriority = 1;
};

}  // namespace engine::ui
