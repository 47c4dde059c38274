/*
 * Answers size queries for layout by comparing what the parts of an element report. Each public
 * query runs Gather, which takes the parts from the element's CanvasSystem slots and has Ask pick
 * the getter for the wanted value and axis.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"

namespace engine::ui {
namespace {

enum class Which { Min, Preferred, Flexible };

float Ask(const ILayoutElement& e, Which w, Axis axis) {
    bool h = axis == Axis::Horizontal;
    switch (w) {
        case Which::Min: return h ? e.minWidth() : e.minHeight();
        case Which::Preferred: return h ? e.preferredWidth() : e.preferredHeight();
        case Which::Flexible: return h ? e.flexibleWidth() : e.flexibleHeight();
    }
    return -1.f;
}

// Each value is settled on its own, so the min may come from one part and the preferred size from
// another. The fallback is returned only when no enabled part gives a value of 0 or more.
float Gather(const RectTransform& rt, Which w, Axis axis, float fallback) {
    auto& s = CanvasSystem::SlotsOf(rt);
    const ILayoutElement* sources[3] = {nullptr, nullptr, nullptr};
    if (auto* g = s.graphic.Get(); g && g->enabled()) sources[0] = g;
    if (auto* lg = s.layoutGroup.Get(); lg && lg->enabled()) sources[1] = lg;
    if (auto* le = s.layoutElement.Get(); le && le->enabled()) sources[2] = le;
    int bestPriority = -1000000;
    float best = fallback;
    bool found = false;
    for (auto* src : sources) {
        if (!src) continue;
        float v = Ask(*src, w, axis);
        if (v < 0.f) continue;
        int p = src->layoutPriority();
        // The first valid answer replaces the fallback whatever its priority. After 120 at
        // priority 0, an 80 at priority 1 gives 80, and a further 100 at priority 1 gives 100.
        if (!found || p > bestPriority) {
            best = v;
            bestPriority = p;
            found = true;
        } else if (p == bestPriority) {
            best = std::max(best, v);
        }
    }
    return best;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rt, Axis axis) { return Gather(rt, Which::Min, axis, 0.f); }
float LayoutUtility::GetPreferredSize(const RectTransform& rt, Axis axis) {
    // A min of 50 with a preferred size of 30 yields 50.
    return std::max(GetMinSize(rt, axis), Gather(rt, Which::Preferred, axis, 0.f));
}
float LayoutUtility::GetFlexibleSize(const RectTransform& rt, Axis axis) { return Gather(rt, Which::Flexible, axis, 0.f); }

bool LayoutUtility::IgnoresLayout(const RectTransform& rt) {
    auto* le = CanvasSystem::SlotsOf(rt).layoutElement.Get();
    return le && le->enabled() && le->ignoreLayout;
}

}  // namespace engine::ui
