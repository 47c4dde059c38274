/*
 * Prepares the world that UI tests share, then lets them make canvases and hang rect elements
 * under them.
 */
#pragma once
// A world with a 1000 x 2000 screen, the UI types registered and an event system.
#include <string>

#include "engine/testing/WorldFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiScreen.h"
#include "engine/ui/UiRegistration.h"

namespace engine::testing {

class UiWorld : public World {
protected:
    void SetUp() override {
        World::SetUp();
        RegisterUiTypes();
        ui::UiScreen::Set(1000, 2000);
        events = &Make("EventSystem").AddComponent<ui::EventSystem>();
    }

public:
    ui::Canvas& MakeCanvas(const std::string& name, int order = 0) {
        auto& c = Make(name).AddComponent<ui::Canvas>();
        c.SetSortingOrder(order);
        return c;
    }

    ui::RectTransform& MakeRect(const std::string& name, Object& parent, glm::vec2 anchorMin, glm::vec2 anchorMax,
                                glm::vec2 pos, glm::vec2 size, glm::vec2 pivot = {0.5f, 0.5f}) {
        Object& o = Make(name, &parent);
        // The object's transform becomes a RectTransform. Size delta and anchored position are
        // measured from the anchors and the pivot, so those two are set first.
        auto& rt = o.UseTransform<ui::RectTransform>();
        rt.SetAnchors(anchorMin, anchorMax);
        rt.SetPivot(pivot);
        rt.SetSizeDelta(size);
        rt.SetAnchoredPosition(pos);
        return rt;
    }

    // Screen-space bounds of an element after a canvas pass.
    static Rect ScreenRect(const ui::RectTransform& rt) {
        glm::vec3 c[4];
        rt.GetWorldCorners(c);
        // Corners 0 and 2 lie opposite each other, which is enough for the box of an unrotated
        // element; min and max keep the bounds ordered if a negative scale swaps the corners.
        glm::vec2 lo = glm::min(glm::vec2(c[0]), glm::vec2(c[2])), hi = glm::max(glm::vec2(c[0]), glm::vec2(c[2]));
        return Rect::MinMax(lo, hi);
    }

    using World::Make;
    ui::EventSystem* events = nullptr;
};

}  // namespace engine::testing
