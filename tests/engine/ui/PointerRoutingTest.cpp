/*
 * Sends scripted touches at overlapping, scrolled, disabled and freed elements and checks which of
 * them hear about it and in what order. A probe component writes its notices, under its object's
 * name, to a list owned by the fixture. A click reaches the probe by two routes, through the
 * button's action list as "action" and through the click handler as "click", which tells a
 * silenced button from one that was not hit. A scripted touch is delivered in the next Step, while
 * Tap delivers its press by itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Tap.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using namespace engine::ui;

// Points at the running fixture's list between SetUp and TearDown and is null otherwise.
// AddComponent builds the probe without arguments, so the list cannot be handed over there.
std::vector<std::string>* g_events = nullptr;

// Records every pointer notice as "<object>.<notice>"; a scene-callable Clicked for action lists.
class PointerProbe : public engine::Behaviour,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IEndDragHandler {
    ENGINE_TYPE(PointerProbe, engine::Behaviour, "tests.PointerProbe")
public:
    // The method is registered under the string that MakeButton passes to AddPersistentCall, so
    // the two have to stay the same.
    static void Reflect(engine::TypeBuilder<PointerProbe>& t) { t.Method("Clicked", &PointerProbe::Clicked); }
    void OnPointerDown(PointerEventData&) override { Rec("down"); }
    void OnPointerUp(PointerEventData&) override { Rec("up"); }
    void OnPointerClick(PointerEventData&) override { Rec("click"); }
    void OnBeginDrag(PointerEventData&) override { Rec("begin"); }
    void OnEndDrag(PointerEventData&) override { Rec("end"); }
    void Clicked() { Rec("action"); }

private:
    void Rec(const char* what) {
        // A notice that comes while no list is set is dropped.
        if (g_events) g_events->push_back(object().name() + "." + what);
    }
};

class PointerRoutingTest : public engine::testing::UiWorld {
protected:
    void SetUp() override {
        UiWorld::SetUp();
        // Comes before any MakeButton, whose action list refers to the probe's method by name.
        engine::TypeRegistry::Register<PointerProbe>();
        g_events = &events_;
    }
    void TearDown() override {
        // Cleared before the world is torn down, so a probe notified during the teardown writes
        // nothing.
        g_events = nullptr;
        UiWorld::TearDown();
    }
    // A 200 x 200 button at the screen centre whose action list records a click.
    Button& MakeButton(const std::string& name, Canvas& canvas) {
        // Buttons made on different canvases lie in the same place, so a touch at (500, 1000) has
        // to choose between them.
        auto& rt = MakeRect(name, canvas.object(), {.5f, .5f}, {.5f, .5f}, {0, 0}, {200, 200});
        rt.object().AddComponent<Image>();
        auto& b = rt.object().AddComponent<Button>();
        auto& probe = rt.object().AddComponent<PointerProbe>();
        b.onClick.AddPersistentCall(probe, "Clicked");
        return b;
    }
    std::vector<std::string> Take() {
        auto out = events_;
        events_.clear();
        return out;
    }
    void Touch(glm::vec2 at, bool down) {
        engine::Input::ScriptTouch(0, at, down);
        Step();
    }
    std::vector<std::string> events_;
};

using Events = std::vector<std::string>;

TEST_F(PointerRoutingTest, TopmostTargetAcrossCanvasesGroupsAndInteractability) {
    struct Case {
        const char* name;
        std::function<void(Canvas& low, Canvas& high, Button& lowButton, Button& highButton)> setup;
        Events expected;
    };
    // High starts on top with order 5 against 0, so raising Low to 10 turns that round. Where High
    // takes no hit, Low gets the whole sequence. Where High is hit but not interactable,
    // "High.action" alone is missing: the probe still hears down, up and click, and nothing
    // reaches Low.
    const Case cases[] = {
        // The button runs its action list before the probe beside it hears the click.
        {"the higher sorting order is on top", [](Canvas&, Canvas&, Button&, Button&) {},
         {"High.down", "High.up", "High.action", "High.click"}},
        {"raising the other canvas puts it on top",
         [](Canvas& low, Canvas&, Button&, Button&) { low.SetSortingOrder(10); },
         {"Low.down", "Low.up", "Low.action", "Low.click"}},
        {"a group that does not block lets the hit through",
         [](Canvas&, Canvas& high, Button&, Button&) {
             high.object().AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
         },
         {"Low.down", "Low.up", "Low.action", "Low.click"}},
        {"a group that is not interactable still blocks and silences the button",
         [](Canvas&, Canvas& high, Button&, Button&) { high.object().AddComponent<CanvasGroup>().SetInteractable(false); },
         {"High.down", "High.up", "High.click"}},
        {"a non-interactable button blocks without acting",
         [](Canvas&, Canvas&, Button&, Button& hb) { hb.SetInteractable(false); }, {"High.down", "High.up", "High.click"}},
        {"a disabled canvas takes no hits", [](Canvas&, Canvas& high, Button&, Button&) { high.SetEnabled(false); },
         {"Low.down", "Low.up", "Low.action", "Low.click"}},
        {"a button scaled to nothing takes no hits",
         [](Canvas&, Canvas&, Button&, Button& hb) { hb.transform().SetLocalScale(glm::vec3(0.f)); },
         {"Low.down", "Low.up", "Low.action", "Low.click"}},
        {"a button squashed flat takes no hits",
         [](Canvas&, Canvas&, Button&, Button& hb) { hb.transform().SetLocalScale(glm::vec3(1.f, 0.f, 1.f)); },
         {"Low.down", "Low.up", "Low.action", "Low.click"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas& low = MakeCanvas("LowCanvas", 0);
        Canvas& high = MakeCanvas("HighCanvas", 5);
        Button& lb = MakeButton("Low", low);
        Button& hb = MakeButton("High", high);
        c.setup(low, high, lb, hb);
        // Gives the setup's changes a frame to take effect before the touch.
        Step();
        Touch({500, 1000}, true);
        Touch({500, 1000}, false);
        EXPECT_EQ(Take(), c.expected);
        // Both canvases go before the next case, whose buttons have the same names and the same
        // place.
        world().DestroyImmediate(low.object());
        world().DestroyImmediate(high.object());
        Step();
    }
}

TEST_F(PointerRoutingTest, DragFromAScrollViewEndsOutsideIt) {
    Canvas& canvas = MakeCanvas("Canvas");
    auto& view = MakeRect("View", canvas.object(), {.5f, .5f}, {.5f, .5f}, {0, 0}, {400, 400});
    view.object().AddComponent<Image>();
    auto& scroll = view.object().AddComponent<ScrollRect>();
    scroll.horizontal = false;
    scroll.inertia = false;
    auto& content = MakeRect("Content", view.object(), {0, 1}, {1, 1}, {0, 0}, {0, 1200}, {.5f, 1});
    scroll.SetContent(&content);
    // The view covers y 800 to 1200 and the content hangs from its top, so the item's centre is at
    // 1200 - 200 = 1000, right under the first touch.
    auto& item = MakeRect("Item", content.object(), {.5f, 1}, {.5f, 1}, {0, -200}, {200, 100});
    item.object().AddComponent<Image>();
    item.object().AddComponent<Button>();
    item.object().AddComponent<PointerProbe>();
    Step();
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 1.f, 1e-4f) << "the top of the content shows";

    Touch({500, 1000}, true);  // on the item
    Touch({500, 1050}, true);
    // From the press on, the finger travels 900 px up, past the 800 the content can scroll, so the
    // end of the range is overrun on purpose.
    Touch({500, 1300}, true);
    Touch({500, 1900}, true);  // far above the view
    EXPECT_TRUE(scroll.dragging());
    Touch({500, 1900}, false);
    EXPECT_FALSE(scroll.dragging()) << "the drag ends outside the view";
    // The item's probe also listens for the begin and end of a drag and hears neither, because the
    // drag goes to the scroll view.
    EXPECT_EQ(Take(), (Events{"Item.down", "Item.up"})) << "a drag taken by the scroll view cancels the click";
    // Past the end (1200 - 400 = 800) the drag meets resistance, then springs back.
    EXPECT_GT(content.anchoredPosition().y, 800.f);
    EXPECT_LT(content.anchoredPosition().y, 900.f);
    // Inertia is off, so what moves the content during these frames is the spring at the end of
    // the range.
    Step(60);
    EXPECT_NEAR(content.anchoredPosition().y, 800.f, 0.01f);
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 0.f, 1e-4f);

    // 1 is the top and 0 the bottom, so 0.5 is half of the 800 px range: an offset of 400.
    scroll.SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(content.anchoredPosition().y, 400.f, 1e-3f);
}

TEST_F(PointerRoutingTest, TapRunsTheActionListOrSaysWhyNot) {
    Canvas& canvas = MakeCanvas("HUD");
    Button& b = MakeButton("Buy", canvas);
    int listened = 0;
    b.onClick.AddListener([&] { ++listened; });
    std::string error;
    // No Step is called around it: when Tap returns true, press, release and click have already
    // been delivered.
    ASSERT_TRUE(Tap(world(), "/HUD/Buy", error)) << error;
    EXPECT_EQ(Take(), (Events{"Buy.down", "Buy.up", "Buy.action", "Buy.click"}));
    EXPECT_EQ(listened, 1);
    EXPECT_TRUE(Tap(world(), "HUD/Buy", error)) << "paths may leave out the leading slash";
    Take();

    struct Case {
        const char* path;
        std::function<void()> before;
        const char* says;
    };
    // What a case changes stays in place for the next. The cover still lies over the button when
    // the last case disables the EventSystem, so the message expected there also shows that this
    // problem is reported ahead of the cover.
    const Case cases[] = {
        {"/HUD/Nothing", [] {}, "no active object"},
        {"/EventSystem", [] {}, "not a UI element"},
        {"/HUD/Buy", [&] {
             auto& cover = MakeRect("Cover", canvas.object(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
             cover.object().AddComponent<Image>();
         },
         "'HUD/Cover' is"},
        {"/HUD/Buy", [&] { events->SetEnabled(false); }, "no enabled EventSystem"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        c.before();
        error.clear();
        EXPECT_FALSE(Tap(world(), c.path, error));
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
    EXPECT_TRUE(Take().empty()) << "a refused tap presses nothing";
    // Two from the successful taps above, none from the refused ones.
    EXPECT_EQ(listened, 2);
}

TEST_F(PointerRoutingTest, HitTestAfterTheGraphicIsFreedFindsNothing) {
    Canvas& canvas = MakeCanvas("HUD");
    Button& b = MakeButton("Buy", canvas);
    Step();
    // Shows that the button can be hit at this point, so finding nothing later is due to its
    // removal.
    ASSERT_EQ(CanvasSystem::Raycast({500, 1000}).object, &b.object());
    engine::Destroy(b.object());
    Step();  // freed at the end of this frame, after the pass listed it
    const auto& items = CanvasSystem::Batches().at(0).items;
    ASSERT_EQ(items.size(), 1u) << "the list still holds the item drawn this frame";
    // The entry outlives its graphic with a null pointer, so code that walks the list has to check
    // it, as the raycast below must.
    EXPECT_EQ(items[0].graphic, nullptr);
    EXPECT_TRUE(CanvasSystem::RaycastAll({500, 1000}).empty());
}

TEST_F(PointerRoutingTest, ATouchTappedBetweenTwoFramesClicks) {
    Canvas& canvas = MakeCanvas("HUD");
    MakeButton("Buy", canvas);
    Step();
    // Both changes are scripted before a frame runs. They must not cancel out: the first Step
    // delivers the press and the second the release with its click.
    engine::Input::ScriptTouch(0, {500, 1000}, true);
    engine::Input::ScriptTouch(0, {500, 1000}, false);
    Step();
    EXPECT_EQ(Take(), (Events{"Buy.down"}));
    Step();
    EXPECT_EQ(Take(), (Events{"Buy.up", "Buy.action", "Buy.click"}));
}

TEST_F(PointerRoutingTest, ContentSmallerThanItsViewRestsWhereItsPivotSays) {
    struct Case {
        glm::vec2 pivot;
        glm::vec2 restingCentre;  // of the content, in screen pixels; the view is 400 x 400 at (500, 1000)
    };
    // The view covers x 300 to 700 and y 800 to 1200. With the pivot at the top, the 200 high
    // content is centred at 1200 - 100 = 1100, and with the pivot on the left, the 100 wide
    // content at 300 + 50 = 350.
    const Case cases[] = {
        {{0.5f, 1.f}, {500, 1100}}, {{0.5f, 0.f}, {500, 900}}, {{0.5f, 0.5f}, {500, 1000}},
        {{0.f, 0.5f}, {350, 1000}}, {{1.f, 0.5f}, {650, 1000}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "pivot " << c.pivot.x << ", " << c.pivot.y);
        Canvas& canvas = MakeCanvas("Canvas");
        auto& view = MakeRect("View", canvas.object(), {.5f, .5f}, {.5f, .5f}, {0, 0}, {400, 400});
        view.object().AddComponent<Image>();
        auto& scroll = view.object().AddComponent<ScrollRect>();
        scroll.inertia = false;
        // 100 x 200, placed with its pivot on the matching point of the view.
        auto& content = MakeRect("Content", view.object(), c.pivot, c.pivot, {0, 0}, {100, 200}, c.pivot);
        scroll.SetContent(&content);
        // Many frames, so that a spring pulling the content towards another resting place would
        // have moved it measurably by then.
        Step(120);
        const engine::Rect r = ScreenRect(content);
        EXPECT_NEAR(r.center().x, c.restingCentre.x, 0.01f);
        EXPECT_NEAR(r.center().y, c.restingCentre.y, 0.01f);
        EXPECT_NEAR(content.anchoredPosition().x, 0.f, 0.01f) << "no slide from where it was put";
        EXPECT_NEAR(content.anchoredPosition().y, 0.f, 0.01f);
        world().DestroyImmediate(canvas.object());
    }
}

}  // namespace
