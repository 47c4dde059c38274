/*
 * Plays scripted touches, button calls and a screen event against a pager of three pages, and
 * checks where it comes to rest and which page buttons show. With a 1000 px wide screen, the pager
 * rests at x = 500 - 1000 * (page - 1), so 500, -500 and -1500. A drag moves the pager directly; a
 * release or a button call starts a timed move, so the tests step frames before they read the
 * resting place.
 */
#include <gtest/gtest.h>

#include <string>

#include "GameFixture.h"
#include "corelib/core/KEvent.h"
#include "engine/input/Input.h"
#include "engine/ui/UiScreen.h"
#include "game/upgrade/PageSwiper.h"
#include "game/upgrade/ScreenUpgradePlayer.h"

namespace {

using hospital::PageSwiper;

// A 1000 px wide screen; a pager of three pages resting at the screen's centre (500, 1000), with
// its two page buttons beside it.
class PageSwiperTest : public hospital::testing::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // Set before the scene is built, since the pages are laid out one screen width apart.
        engine::ui::UiScreen::Set(1000, 2000);
        engine::testing::SceneBuilder b(world(), "Pager", 1);
        // `parent` is inserted as raw JSON, so a caller passes the quotes along with the id.
        // `extra` has to start with a comma, as it follows the RectTransform in the component
        // list.
        const auto ui = [](const char* id, const char* parent, const std::string& extra = "", bool active = true) {
            return std::string(R"({"id": ")") + id + R"(", "name": ")" + id + R"(", "parent": )" + parent + R"(, "active": )" +
                   (active ? "true" : "false") + R"(, "components": [{"type": "engine.ui.RectTransform", "fields": {"sizeDelta": [800, 1200]}})" +
                   extra + "]}";
        };
        // A page takes the press itself; its drag goes up to the pager.
        const std::string image = R"(, {"type": "engine.ui.Image", "fields": {}})";
        ASSERT_TRUE(b.AddJson(std::string(R"({"objects": [
            {"id": "events", "name": "EventSystem", "parent": null, "active": true, "components": [{"type": "engine.ui.EventSystem", "fields": {}}]},
            {"id": "canvas", "name": "Canvas", "parent": null, "active": true, "components": [
              {"type": "engine.ui.RectTransform", "fields": {}}, {"type": "engine.ui.Canvas", "fields": {}}]},)") +
            ui("Pager", "\"canvas\"", R"(, {"type": "engine.ui.Image", "fields": {}}, {"type": "hospital.PageSwiper", "fields": {
                "pageList": [{"ref": "Page1"}, {"ref": "Page2"}, {"ref": "Page3"}],
                "buttonNextPage": {"ref": "Next"}, "buttonPrevPage": {"ref": "Prev"}}})") + "," +
            ui("Page1", "\"Pager\"", image) + "," + ui("Page2", "\"Pager\"", image) + "," + ui("Page3", "\"Pager\"", image) + "," +
            ui("Next", "\"canvas\"", "", false) + "," + ui("Prev", "\"canvas\"", "", false) + "," +
            R"({"id": "screen", "name": "Screen", "parent": null, "active": true, "components": [{"type": "hospital.ScreenUpgradePlayer",
                "fields": {"pageSwiper": {"ref": "Pager", "component": "hospital.PageSwiper"}}}]}]})"));
        b.Load();
        // The frames let the pager lay out its pages before a test reads their positions.
        Step(2);
        pager = world().Find("/Canvas/Pager")->GetComponent<PageSwiper>();
    }
    void TearDown() override {
        // The event hub is global and outlives this test's world, so it is reset here to keep
        // listeners of this scene from being called in the next test.
        nx::corelib::KEvent::Global().Reset();
        GameFixture::TearDown();
    }
    // A finger pressed at the centre, dragged to x in a few moves, and lifted there.
    void Drag(float toX) {
        const glm::vec2 press{500, 1000};
        engine::Input::ScriptTouch(0, press, true);
        Step();
        // For toX = 300 the finger goes through 450, 400, 350 and 300, one frame each, and is then
        // lifted where it last was. The press is at 500, so the drag is (toX - 500) / 1000 of the
        // screen width.
        for (int i = 1; i <= 4; ++i) {
            engine::Input::ScriptTouch(0, {press.x + (toX - press.x) * static_cast<float>(i) / 4.f, press.y}, true);
            Step();
        }
        engine::Input::ScriptTouch(0, {toX, press.y}, false);
        Step();
    }
    // Adding 0.5 rounds to the nearest frame, so a product just below 36 still gives 36 frames.
    void Run(double seconds) { Step(static_cast<int>(seconds * 60.0 + 0.5)); }
    float X(const char* path = "/Canvas/Pager") { return world().Find(path)->transform().position().x; }
    bool Shown(const char* name) {
        // Goes through all objects by name, because a hidden button has to be found too. An
        // unknown name fails the test without ending it, and the false returned then is not an
        // answer.
        for (engine::Object* o : world().AllObjects())
            if (o->name() == name) return o->activeSelf();
        ADD_FAILURE() << "no object " << name;
        return false;
    }
    PageSwiper* pager = nullptr;
};

TEST_F(PageSwiperTest, PagesLieOneScreenWidthApartAndTheDragFollowsTheFinger) {
    ASSERT_NE(pager, nullptr);
    EXPECT_FLOAT_EQ(X(), 500.f);
    EXPECT_FLOAT_EQ(X("/Canvas/Pager/Page2") - X("/Canvas/Pager/Page1"), 1000.f);
    EXPECT_FLOAT_EQ(X("/Canvas/Pager/Page3") - X("/Canvas/Pager/Page2"), 1000.f);
    EXPECT_FLOAT_EQ(world().Find("/Canvas/Pager/Page3")->transform().position().z, 0.f);
    engine::Input::ScriptTouch(0, {500, 1000}, true);
    Step();
    engine::Input::ScriptTouch(0, {420, 1000}, true);
    Step();
    engine::Input::ScriptTouch(0, {380, 1000}, true);
    Step();
    // The finger went from 500 to 380, and the pager has moved by the same 120 px, with no part of
    // the drag lost at its start.
    EXPECT_FLOAT_EQ(X(), 380.f);
    EXPECT_FLOAT_EQ(world().Find("/Canvas/Pager")->transform().position().y, 1000.f);
    engine::Input::ScriptTouch(0, {380, 1000}, false);
    Step();
}

TEST_F(PageSwiperTest, AReleaseTurnsAPageOnlyPastTheThresholdAndNeverPastTheEnds) {
    struct Case {
        const char* name;
        float toX;    // where the finger is lifted
        int page;     // the page it rests on after
        float restX;  // the pager's resting x after
    };
    // Each case goes on from where the one before left the pager.
    const Case cases[] = {
        {"19% to the left springs back", 310, 1, 500},
        {"19% to the right on the first page springs back", 690, 1, 500},
        {"40% to the right on the first page has no page to go to", 900, 1, 500},
        {"21% to the left turns to page 2", 290, 2, -500},
        {"21% to the right turns back to page 1", 710, 1, 500},
        {"60% to the left turns one page only", -100, 2, -500},
        {"again to the last page", 200, 3, -1500},
        {"past the last page springs back", 200, 3, -1500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Drag(c.toX);
        Run(0.6);  // the move takes 0.5 s
        EXPECT_EQ(pager->CurrentPage(), c.page);
        EXPECT_FLOAT_EQ(pager->PanelLocation().x, c.restX);
        EXPECT_NEAR(X(), c.restX, 1e-3f);
        // Page 1 has only Next, page 2 has both and page 3 has only Prev.
        EXPECT_EQ(Shown("Next"), c.page < 3);
        EXPECT_EQ(Shown("Prev"), c.page > 1);
    }
}

TEST_F(PageSwiperTest, ButtonsTurnPagesWithAnEasedMoveAndAreHiddenOnRequest) {
    pager->RefreshChangePageButtons();
    EXPECT_TRUE(Shown("Next"));
    EXPECT_FALSE(Shown("Prev"));
    pager->OnPrevPage();  // nothing before the first
    EXPECT_EQ(pager->CurrentPage(), 1);
    pager->OnNextPage();
    EXPECT_EQ(pager->CurrentPage(), 2);
    // From 500 to -500 the middle is 0. A smooth step is fastest there, about 3000 px/s for this
    // move or 50 px a frame, so the tolerance of 80 allows for one frame more or less.
    Run(0.25);
    // Half way in time is half way in distance on the smooth step, and the buttons wait for the end.
    EXPECT_NEAR(X(), 0.f, 80.f);
    EXPECT_GT(X(), -500.f);
    EXPECT_FALSE(Shown("Prev"));
    // 0.55 s in total, just past the 0.5 s of the move.
    Run(0.3);
    EXPECT_FLOAT_EQ(X(), -500.f);
    EXPECT_TRUE(Shown("Prev"));
    pager->OnNextPage();
    // If this call were queued or added to the running move, the pager would end beyond -1500.
    pager->OnNextPage();  // already turning to the last
    Run(0.6);
    EXPECT_EQ(pager->CurrentPage(), 3);
    EXPECT_FLOAT_EQ(X(), -1500.f);
    EXPECT_FALSE(Shown("Next"));
    // On the last page Prev would normally show, so this hides it against the rule for the page.
    pager->DisableChangePageButtons();
    EXPECT_FALSE(Shown("Next"));
    EXPECT_FALSE(Shown("Prev"));
}

TEST_F(PageSwiperTest, TheUpgradeScreenShowsThePageButtonsWithItselfAndHidesThemWithItself) {
    // No frame is stepped before the checks, so the handler has to act within the dispatch itself.
    nx::corelib::KEvent::Dispatch("OnEnterUpgradeRoomNurse");
    EXPECT_TRUE(Shown("Next"));
    EXPECT_FALSE(Shown("Prev"));
    world().Find("/Screen")->GetComponent<hospital::ScreenUpgradePlayer>()->HideView();
    EXPECT_FALSE(Shown("Next"));
    EXPECT_FALSE(Shown("Prev"));
}

}  // namespace
