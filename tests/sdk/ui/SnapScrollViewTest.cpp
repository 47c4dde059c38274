/*
 * Checks how SnapScrollView works out the resting position of its items, how a released drag
 * settles on one of them, and how GoItemPos jumps or glides. MakeView builds a fresh view and
 * hooks listeners to its events. The drag test then sets position and velocity by hand between
 * OnBeginDrag and OnEndDrag, in place of real pointer movement, steps frames and compares the
 * recorded events. Outside the table of positions, the view has five items, at 0, 0.25, 0.5, 0.75
 * and 1.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/PointerEventData.h"
#include "sdk/foundation/ui/scroll/SnapScrollView.h"
#include "tests/sdk/ui/UiKitFixture.h"

namespace {

using Halvern::UIv2::SnapScrollView;

class SnapScrollViewTest : public sdk_testing::UiKitWorld {
protected:
    // A view `viewport` wide over a content `contentWidth` wide, items `item` wide.
    SnapScrollView& MakeView(float viewport, float contentWidth, float item, float spacing) {
        auto& view = Rect("Scroll", {viewport, 300});
        // Pivot and anchors both sit on the left edge, so an anchored position of 0 lines the
        // content up with the start of the viewport.
        auto& content = Rect("Content", {contentWidth, 300}, &view.object(), {0.f, 0.5f});
        content.SetAnchors({0.f, 0.5f}, {0.f, 0.5f});
        content.SetAnchoredPosition({0.f, 0.f});
        auto& itemRect = Rect("Item", {item, 200}, &content.object());
        auto& hlg = content.object().AddComponent<engine::ui::HorizontalLayoutGroup>();
        hlg.SetSpacing(spacing);
        auto& s = view.object().AddComponent<SnapScrollView>();
        s.SetContent(&content);
        s.vertical = false;
        s.movementType = engine::ui::MovementType::Unrestricted;
        s.HLG_Contents = &hlg;
        s.RTF_Item = &itemRect;
        s._snapLimitDuration = 0.2f;
        // Content, spacing and item rect have to be in place by now, since the item positions are
        // computed from them. The listeners are added afterwards, so set-up events are not
        // recorded.
        s.Init();
        s.ResetItemNormals();
        s.onValueChanged.Add([this](glm::vec2) { ++changes; });
        s.OnEndedScrollEvent.Add([this] { ++ended; });
        s.OnChangeItemIndexEvent.Add([this](int i) { indexes.push_back(i); });
        return s;
    }
    engine::ui::PointerEventData Drag() {
        engine::ui::PointerEventData e;
        e.position = {500.f, 1000.f};  // the middle of the screen, inside the view
        return e;
    }
    int changes = 0, ended = 0;
    std::vector<int> indexes;
};

TEST_F(SnapScrollViewTest, ItemPositionsForPaddingsSpacingsAndCounts) {
    struct Case {
        float viewport, content, item, spacing;
        std::vector<float> positions;
    };
    // First case: the padding is (1000 - 200) / 2 = 400, and 1880 is 2 x 400 + 5 x 200 + 4 x 20.
    // The scroll range is 1880 - 1000 = 880 and one item step 220, hence 0.25. In the third case
    // the range is 900 and 20 are left over: a sixth entry at 1100 / 900 would pass the end and is
    // held at 1.
    const Case cases[] = {
        {1000, 1880, 200, 20, {0.f, 0.25f, 0.5f, 0.75f, 1.f}},  // five items with the half-view padding each side
        {300, 600, 100, 0, {0.f, 1.f / 3.f, 2.f / 3.f, 1.f}},
        {1000, 1900, 200, 20, {0.f, 220.f / 900.f, 440.f / 900.f, 660.f / 900.f, 880.f / 900.f, 1.f}},  // never past the last
        {1000, 1000, 200, 20, {0.f}},                            // no room to scroll: no division by zero
        {1000, 1880, 0, 0, {0.f}},                               // no item width: the loop ends
        {1000, 300, 200, 0, {}},                                 // nothing beyond the padding
    };
    int n = 0;
    for (const Case& c : cases) {
        SnapScrollView& s = MakeView(c.viewport, c.content, c.item, c.spacing);
        const std::string what = "case " + std::to_string(n++);
        EXPECT_FLOAT_EQ(s.Padding(), (c.viewport - c.item) * 0.5f) << what;
        ASSERT_EQ(s.ItemNormals().size(), c.positions.size()) << what;
        for (std::size_t i = 0; i < c.positions.size(); ++i) {
            EXPECT_FALSE(std::isnan(s.ItemNormals()[i])) << what;
            EXPECT_NEAR(s.ItemNormals()[i], c.positions[i], 1e-5f) << what << " item " << i;
        }
        // Destroyed at once, so views of two cases never exist side by side.
        world().DestroyImmediate(s.object());
    }
}

TEST_F(SnapScrollViewTest, ASlowReleaseGlidesToTheNearestItemAndAFastOneWaits) {
    SnapScrollView& s = MakeView(1000, 1880, 200, 20);
    auto e = Drag();
    s.OnBeginDrag(e);
    s.SetHorizontalNormalizedPosition(0.4f);
    s.SetVelocity({9.9f, 0.f});
    s.OnEndDrag(e);
    EXPECT_TRUE(s.IsSnapping()) << "below the threshold: settles at once";
    // 0.4 is 0.1 away from item 2 and 0.15 away from item 1.
    EXPECT_EQ(indexes, std::vector<int>{2});
    Step(20);
    EXPECT_FLOAT_EQ(s.horizontalNormalizedPosition(), 0.5f);
    EXPECT_EQ(ended, 1);

    s.OnBeginDrag(e);
    s.SetHorizontalNormalizedPosition(0.2f);
    s.SetVelocity({10.f, 0.f});
    s.OnEndDrag(e);
    EXPECT_FALSE(s.IsSnapping()) << "at the threshold it keeps moving on its own";
    // The velocity goes first, because the position change on the next line is judged by it: at 10
    // the view would still count as moving.
    s.SetVelocity({0.f, 0.f});
    s.SetHorizontalNormalizedPosition(0.125f);  // slowed down, exactly between items 0 and 1: the next change settles
    EXPECT_TRUE(s.IsSnapping());
    Step(20);
    EXPECT_FLOAT_EQ(s.horizontalNormalizedPosition(), 0.f) << "a tie goes to the lower index";
    // Item 1, the nearest to 0.2, is missing here: the fast release picked no item.
    EXPECT_EQ(indexes, (std::vector<int>{2, 0}));
    EXPECT_EQ(ended, 2);
}

TEST_F(SnapScrollViewTest, DragLockAndGoingToItems) {
    SnapScrollView& s = MakeView(1000, 1880, 200, 20);
    int begins = 0;
    s.OnBeginScrollEvent.Add([&begins] { ++begins; });
    s.DragLock = true;
    auto e = Drag();
    s.OnBeginDrag(e);
    EXPECT_EQ(begins, 0);
    EXPECT_FALSE(s.dragging());
    s.DragLock = false;

    s.GoItemPos(3, true);
    EXPECT_FLOAT_EQ(s.horizontalNormalizedPosition(), 0.75f);
    EXPECT_EQ(indexes, std::vector<int>{3});
    EXPECT_FALSE(s.IsSnapping());
    s.GoItemPos(3, true);
    EXPECT_EQ(indexes.size(), 1u) << "the same index raises nothing";
    // Valid indexes run from 0 to 4. Both calls are ignored, the instant one and the gliding one.
    s.GoItemPos(5, true);
    s.GoItemPos(-1, false);
    EXPECT_EQ(s.ItemIndex(), 3);

    s.GoItemPos(1, false);
    Step(8);
    EXPECT_GT(s.horizontalNormalizedPosition(), 0.25f);
    EXPECT_LT(s.horizontalNormalizedPosition(), 0.75f);
    // A settle at this point would pull the view to whichever item is nearest and fight the move.
    EXPECT_FALSE(s.IsSnapping()) << "no settle glide while the move runs";
    Step(20);
    EXPECT_FLOAT_EQ(s.horizontalNormalizedPosition(), 0.25f);
    // Item 2 lies on the way from 0.75 to 0.25 but raises no event; only the target does.
    EXPECT_EQ(indexes, (std::vector<int>{3, 1}));
}

}  // namespace
