/*
 * Builds small UI trees, lays them out and compares the resulting rects or positions with values
 * worked out by hand. Most layout rules sit in one table, whose entries get a canvas of their own
 * that is destroyed after the check. Screen rects start at the lower left corner with y going up,
 * so an element at the top of the 2000 px screen has a large y. The remaining tests resize a
 * parent, move an element from outside and give images the size of their sprite.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::Rect;
using namespace engine::ui;

class LayoutTest : public engine::testing::UiWorld {
public:
    // Public because the table's lambdas call it through a LayoutTest&, which protected access
    // from the derived test class would not allow. The 80 x 30 set here remains on an axis the
    // group does not control; elsewhere the group works out the size, using the preferred values.
    RectTransform& Child(engine::Object& parent, const std::string& name, float prefW, float prefH) {
        auto& rt = MakeRect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {80, 30});
        auto& le = rt.object().AddComponent<LayoutElement>();
        le.SetPreferredWidth(prefW);
        le.SetPreferredHeight(prefH);
        return rt;
    }
};

// Each case builds a small tree on a fresh canvas of the 1000 x 2000 screen and names the element
// whose screen rect it checks after one canvas pass.
struct LayoutCase {
    const char* name;
    // The lambdas spell out the reference return type: left to deduction they would return a
    // RectTransform by value, and the rect has to be read from the element in the tree after
    // layout has run.
    std::function<RectTransform&(LayoutTest&, Canvas&)> build;
    Rect expected;
};

TEST_F(LayoutTest, RectsFromAnchorsPivotsScalersGroupsAndFitters) {
    using T = LayoutTest;
    // With both anchors on one point the given size is the element's size: 200 x 100 around (500,
    // 1000) starts at (400, 950). With the anchors apart it is added to the span between them: -20
    // and -40 turn 1000 x 2000 into 980 x 1960, inset by 10 and 20 on either side.
    const LayoutCase cases[] = {
        {"centred fixed size",
         [](T& t, Canvas& c) -> RectTransform& { return t.MakeRect("E", c.object(), {.5f, .5f}, {.5f, .5f}, {0, 0}, {200, 100}); },
         {400, 950, 200, 100}},
        {"lower-left anchor and pivot",
         [](T& t, Canvas& c) -> RectTransform& { return t.MakeRect("E", c.object(), {0, 0}, {0, 0}, {10, 20}, {100, 50}, {0, 0}); },
         {10, 20, 100, 50}},
        {"full stretch with insets",
         [](T& t, Canvas& c) -> RectTransform& { return t.MakeRect("E", c.object(), {0, 0}, {1, 1}, {0, 0}, {-20, -40}); },
         {10, 20, 980, 1960}},
        {"top stretch pivot at the top",
         [](T& t, Canvas& c) -> RectTransform& { return t.MakeRect("E", c.object(), {0, 1}, {1, 1}, {0, 0}, {0, 100}, {.5f, 1}); },
         {0, 1900, 1000, 100}},
        {"scale with screen size by width",
         [](T& t, Canvas& c) -> RectTransform& {
             // The factor is 1000 / 500 = 2, and the height gives the same. In canvas units the
             // element's centre is (500 - 50, 1000 - 25) = (450, 975), on screen (900, 1950), and
             // its size doubles to 200 x 100.
             auto& s = c.object().AddComponent<CanvasScaler>();
             s.SetUiScaleMode(ScaleMode::ScaleWithScreenSize);
             s.SetReferenceResolution({500, 1000});
             return t.MakeRect("E", c.object(), {1, 1}, {1, 1}, {-50, -25}, {100, 50});
         },
         {800, 1900, 200, 100}},
        {"scale expand takes the smaller ratio",
         [](T& t, Canvas& c) -> RectTransform& {
             // The width gives 1000 / 500 = 2 and the height 2000 / 500 = 4. Expand takes 2, so a
             // height of 10 becomes 20 px while the stretched width still fills the screen.
             auto& s = c.object().AddComponent<CanvasScaler>();
             s.SetUiScaleMode(ScaleMode::ScaleWithScreenSize);
             s.SetReferenceResolution({500, 500});
             s.SetScreenMatchMode(ScreenMatchMode::Expand);
             return t.MakeRect("E", c.object(), {0, 0}, {1, 0}, {0, 0}, {0, 10}, {.5f, 0});
         },
         {0, 0, 1000, 20}},
        {"nested corner anchor",
         [](T& t, Canvas& c) -> RectTransform& {
             // P covers 300 to 700 across and 800 to 1200 up. The element's upper right corner
             // sits on P's, so it starts at (700 - 100, 1200 - 100).
             auto& p = t.MakeRect("P", c.object(), {.5f, .5f}, {.5f, .5f}, {0, 0}, {400, 400});
             return t.MakeRect("E", p.object(), {1, 1}, {1, 1}, {0, 0}, {100, 100}, {1, 1});
         },
         {600, 1100, 100, 100}},
        {"horizontal group: padding, spacing, preferred widths, full height",
         [](T& t, Canvas& c) -> RectTransform& {
             // Left padding 10, then A at 10, B at 10 + 50 + 5 = 65 and C at 65 + 50 + 5 = 120.
             // Without forced expansion the widths stay at the preferred 50, while the height
             // fills all 100 in spite of the preferred 20.
             auto& p = t.MakeRect("P", c.object(), {0, 0}, {0, 0}, {0, 0}, {300, 100}, {0, 0});
             auto& g = p.object().AddComponent<HorizontalLayoutGroup>();
             g.SetPadding({10, 0, 0, 0});
             g.SetSpacing(5);
             g.childForceExpandWidth = false;
             t.Child(p.object(), "A", 50, 20);
             t.Child(p.object(), "B", 50, 20);
             return t.Child(p.object(), "C", 50, 20);
         },
         {120, 0, 50, 100}},
        {"horizontal group: force expand shares the room",
         [](T& t, Canvas& c) -> RectTransform& {
             // The children want 100 of the 300, and the 200 left over is split evenly: 50 + 100 =
             // 150 each, so B starts at 150.
             auto& p = t.MakeRect("P", c.object(), {0, 0}, {0, 0}, {0, 0}, {300, 100}, {0, 0});
             p.object().AddComponent<HorizontalLayoutGroup>();
             t.Child(p.object(), "A", 50, 20);
             return t.Child(p.object(), "B", 50, 20);
         },
         {150, 0, 150, 100}},
        {"horizontal group: short of room shrinks towards min",
         [](T& t, Canvas& c) -> RectTransform& {
             // Together the children want 200 and need at least 100. The room of 150 lies halfway,
             // so each gets a width halfway between 50 and 100, which is 75.
             auto& p = t.MakeRect("P", c.object(), {0, 0}, {0, 0}, {0, 0}, {150, 100}, {0, 0});
             p.object().AddComponent<HorizontalLayoutGroup>();
             t.Child(p.object(), "A", 100, 20).object().GetComponent<LayoutElement>()->SetMinWidth(50);
             auto& b = t.Child(p.object(), "B", 100, 20);
             b.object().GetComponent<LayoutElement>()->SetMinWidth(50);
             return b;
         },
         {75, 0, 75, 100}},
        {"vertical group centred, widths not controlled",
         [](T& t, Canvas& c) -> RectTransform& {
             // Two heights of 50 leave 200 of the 300, half of it below, so B, the lower one,
             // starts at y = 100. The width stays at the 80 from Child, not the preferred 10, and
             // is centred: (200 - 80) / 2 = 60.
             auto& p = t.MakeRect("P", c.object(), {0, 0}, {0, 0}, {0, 0}, {200, 300}, {0, 0});
             auto& g = p.object().AddComponent<VerticalLayoutGroup>();
             g.SetChildAlignment(TextAnchor::MiddleCenter);
             g.childControlWidth = false;
             g.childForceExpandHeight = false;
             g.childForceExpandWidth = false;
             t.Child(p.object(), "A", 10, 50);
             return t.Child(p.object(), "B", 10, 50);
         },
         {60, 100, 80, 50}},
        {"grid: flexible columns wrap",
         [](T& t, Canvas& c) -> RectTransform& {
             // Two cells of 100 with a gap of 10 take 210 of the 250, and a third would need 320,
             // so C opens the second row. Its top is at 300 - 100 - 10 = 190 and its bottom at 90.
             // The 1 x 1 sizes are replaced by the cell size.
             auto& p = t.MakeRect("P", c.object(), {0, 0}, {0, 0}, {0, 0}, {250, 300}, {0, 0});
             auto& g = p.object().AddComponent<GridLayoutGroup>();
             g.SetSpacing({10, 10});
             t.MakeRect("A", p.object(), {0, 0}, {0, 0}, {0, 0}, {1, 1});
             t.MakeRect("B", p.object(), {0, 0}, {0, 0}, {0, 0}, {1, 1});
             return t.MakeRect("C", p.object(), {0, 0}, {0, 0}, {0, 0}, {1, 1});
         },
         {0, 90, 100, 100}},
        {"size fitter over a vertical group",
         [](T& t, Canvas& c) -> RectTransform& {
             // The group asks for 3 * 40 + 2 * 5 + 10 + 10 = 150, which replaces the height of 10.
             // With the pivot at the top the element grows downwards to 2000 - 150 = 1850. No
             // horizontal fit is set, so the width stays 200.
             auto& p = t.MakeRect("P", c.object(), {.5f, 1}, {.5f, 1}, {0, 0}, {200, 10}, {.5f, 1});
             auto& g = p.object().AddComponent<VerticalLayoutGroup>();
             g.SetPadding({0, 0, 10, 10});
             g.SetSpacing(5);
             p.object().AddComponent<ContentSizeFitter>().verticalFit = FitMode::PreferredSize;
             for (const char* n : {"A", "B", "C"}) t.Child(p.object(), n, 10, 40);
             return p;
         },
         {400, 1850, 200, 150}},
        {"size fitter over a text's font metrics",
         [](T& t, Canvas& c) -> RectTransform& {
             auto& e = t.MakeRect("E", c.object(), {0, 0}, {0, 0}, {0, 0}, {5, 5}, {0, 0});
             auto& text = e.object().AddComponent<Text>();
             // The tags add nothing to the width, and the longer of the two lines decides it:
             // about 41.79 px.
             text.SetText("ab<b>cd</b>\nab");
             text.SetFontSize(20);
             auto& f = e.object().AddComponent<ContentSizeFitter>();
             f.horizontalFit = f.verticalFit = FitMode::PreferredSize;
             return e;
         },
         // DejaVu Sans at 20 px: "abcd" advances 1255 + 1300 + 1126 + 1300 units of 2384 per
         // pixel of size; two lines of 20 px.
         {0, 0, 4981 * 20 / 2384.f, 40}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas& canvas = MakeCanvas("Canvas");
        RectTransform& target = c.build(*this, canvas);
        // Runs the canvas pass directly, so no frame has to be stepped before the rect is read.
        Canvas::ForceUpdateCanvases();
        Rect r = ScreenRect(target);
        EXPECT_NEAR(r.x, c.expected.x, 1e-3f);
        EXPECT_NEAR(r.y, c.expected.y, 1e-3f);
        EXPECT_NEAR(r.width, c.expected.width, 1e-3f);
        EXPECT_NEAR(r.height, c.expected.height, 1e-3f);
        // Takes the canvas away at once, so the next case starts without it.
        world().DestroyImmediate(canvas.object());
    }
}

TEST_F(LayoutTest, ParentResizeMovesAnchoredChildrenAndOutsideMovesAreKept) {
    Canvas& canvas = MakeCanvas("Canvas");
    auto& p = MakeRect("P", canvas.object(), {0, 0}, {0, 0}, {0, 0}, {200, 200}, {0, 0});
    auto& child = MakeRect("C", p.object(), {1, 1}, {1, 1}, {-10, -10}, {20, 20});
    Step();
    EXPECT_EQ(glm::vec2(child.position()), glm::vec2(190, 190));
    // The child stays 10 px inside the parent's upper right corner: (200 - 10, 200 - 10) before
    // and (400 - 10, 300 - 10) after.
    p.SetSizeDelta({400, 300});
    Step();
    EXPECT_EQ(glm::vec2(child.position()), glm::vec2(390, 290)) << "an anchored child follows its parent's corner";
    // The Step after the move would put the child back at (390, 290) if layout held on to the old
    // offset. Instead the offset is worked out anew from the corner at (400, 300): 100 - 400 =
    // -300 and 100 - 300 = -200.
    child.SetPosition({100, 100, 0});
    Step();
    EXPECT_EQ(glm::vec2(child.position()), glm::vec2(100, 100)) << "a move through the plain transform stays";
    EXPECT_EQ(child.anchoredPosition(), glm::vec2(-300, -200));
}

TEST_F(LayoutTest, NativeSizesOfImagesFromSprites) {
    Canvas& canvas = MakeCanvas("Canvas");
    auto& e = MakeRect("E", canvas.object(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto& img = e.object().AddComponent<Image>();
    // Declared before the sprite made from its address, so it is destroyed after it.
    engine::Texture2D tex(512, 256);
    auto sprite = engine::Sprite::Make(&tex);
    img.SetSprite(sprite.get());
    // The element is stretched over the whole canvas, yet must end up with exactly the sprite's
    // size. At 200 pixels per unit that size is half of what the default gives: 512 x 256 becomes
    // 256 x 128.
    img.SetNativeSize();
    EXPECT_EQ(e.size(), glm::vec2(512, 256));
    sprite->SetPixelsPerUnit(200.f);
    img.SetNativeSize();
    EXPECT_EQ(e.size(), glm::vec2(256, 128));
    // Values outside 0 to 1 are clamped when set: 1.7 reads back as 1 and -2 as 0.
    img.SetFillAmount(1.7f);
    EXPECT_EQ(img.fillAmount(), 1.f);
    img.SetFillAmount(-2.f);
    EXPECT_EQ(img.fillAmount(), 0.f);
}

}  // namespace
