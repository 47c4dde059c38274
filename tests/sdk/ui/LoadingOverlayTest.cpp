/*
 * Drives the static SimpleLoading overlay in a test world and checks its fades, its spinning icon
 * and the moment callbacks fire. A test first picks the resource root, because the overlay looks
 * up its template and settings there when it is first used; it then calls the overlay, steps
 * frames of 1/60 second and reads the view's alpha and active flag. Callbacks append their name to
 * a shared list, whose order shows who was answered and when. Some tests take the template or the
 * settings away.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/scene/Resources.h"
#include "sdk/foundation/ui/loading/SimpleLoading.h"
#include "tests/sdk/ui/UiKitFixture.h"

namespace {

using Halvern::Util::SimpleLoading;

class LoadingOverlayTest : public sdk_testing::UiKitWorld {
protected:
    // The SDK's own overlay template and settings from content.
    void UseContent() { engine::Resources::SetRoot(std::string(HOSPITAL_CONTENT_DIR) + "/resources"); }
    // Only the pointer is kept until the callback runs, so pass a string literal.
    std::function<void()> Note(const char* what) {
        return [this, what] { calls.push_back(what); };
    }
    // Goes through View() without a null check, so it needs an earlier show that found the
    // template.
    float Alpha() const { return SimpleLoading::View()->_fullOfScreen.CanvasGroup->alpha(); }
    bool FullActive() const { return SimpleLoading::View()->_fullOfScreen.Self->activeSelf(); }
    std::vector<std::string> calls;
};

TEST_F(LoadingOverlayTest, ShowFadesInOnUnscaledTimeAndASecondShowAnswersAtOnce) {
    UseContent();
    engine::Time::SetTimeScale(0.f);  // a paused game still sees its overlay
    SimpleLoading::ShowFullOfScreen(Note("first"));
    ASSERT_NE(SimpleLoading::View(), nullptr);
    EXPECT_TRUE(SimpleLoading::IsVisibleFullOfScreen());
    EXPECT_TRUE(FullActive());
    EXPECT_EQ(SimpleLoading::View()->object().scene(), &world().DontDestroyScene());
    SimpleLoading::ShowFullOfScreen(Note("second"));
    EXPECT_EQ(calls, std::vector<std::string>{"second"});
    Step(9);  // 0.15 of the content's 0.3 seconds
    // One frame moves the alpha by about 0.056 (1/60 over 0.3), so the tolerance forgives one
    // frame of lag.
    EXPECT_NEAR(Alpha(), 0.5f, 0.07f);
    // 21 frames make 0.35 seconds, past the end of the fade, and only now is the first caller
    // answered.
    Step(12);
    EXPECT_EQ(calls, (std::vector<std::string>{"second", "first"}));
    EXPECT_FLOAT_EQ(Alpha(), 1.f);
    EXPECT_EQ(log().Count(engine::LogType::Error), 0);
}

TEST_F(LoadingOverlayTest, AHideDuringAShowTurnsTheFadeRoundFromTheAlphaReached) {
    UseContent();
    SimpleLoading::ShowFullOfScreen(Note("show"));
    Step(9);
    const float reached = Alpha();
    SimpleLoading::HideFullOfScreen(Note("hide"));
    EXPECT_EQ(calls, std::vector<std::string>{"show"}) << "the interrupted show hears at once";
    // Visibility follows the last request, not the alpha, which is still about 0.5 here.
    EXPECT_FALSE(SimpleLoading::IsVisibleFullOfScreen());
    Step(1);
    EXPECT_LE(Alpha(), reached) << "from where the show was, downwards";
    EXPECT_GT(Alpha(), 0.f);
    Step(30);
    EXPECT_EQ(calls, (std::vector<std::string>{"show", "hide"}));
    EXPECT_FLOAT_EQ(Alpha(), 0.f);
    EXPECT_FALSE(FullActive());
    SimpleLoading::HideFullOfScreen(Note("again"));
    EXPECT_EQ(calls.back(), "again") << "hiding a hidden overlay answers at once";
}

TEST_F(LoadingOverlayTest, ThePartialOverlaySpinsAndNeverShowsWithTheFullOne) {
    UseContent();
    SimpleLoading::ShowPartsOfScreen();
    EXPECT_TRUE(SimpleLoading::IsVisiblePartsOfScreen());
    Step(30);  // half a second at 1.25 turns a second, clockwise
    // 1.25 turns a second are 7.5 degrees a frame, so a tolerance of 1 degree fails if even one of
    // the 30 frames is missed.
    EXPECT_NEAR(SimpleLoading::View()->IconAngle(), -225.f, 1.f);

    SimpleLoading::ShowFullOfScreen(nullptr);
    EXPECT_FALSE(SimpleLoading::IsVisiblePartsOfScreen()) << "the full overlay hides the partial one";
    SimpleLoading::ShowPartsOfScreen();
    EXPECT_FALSE(SimpleLoading::IsVisiblePartsOfScreen());
    SimpleLoading::HidePartsOfScreen();
    EXPECT_TRUE(SimpleLoading::IsVisibleFullOfScreen());
}

TEST_F(LoadingOverlayTest, MissingPartsAreReportedOnceAndCallbacksStillCome) {
    // With neither file under the root, both callbacks have to fire inside their own calls: no
    // frame is stepped here.
    SimpleLoading::ShowFullOfScreen(Note("show"));
    SimpleLoading::HideFullOfScreen(Note("hide"));
    SimpleLoading::ShowPartsOfScreen();
    EXPECT_EQ(calls, (std::vector<std::string>{"show", "hide"}));
    EXPECT_FALSE(SimpleLoading::IsVisibleFullOfScreen());
    EXPECT_EQ(log().Count(engine::LogType::Error, "[SimpleLoading.InitSettings] 셋팅 파일을 로드하지 못했습니다."), 1);
    EXPECT_EQ(log().Count(engine::LogType::Error, "[SimpleLoading.InitView] 뷰 프리팹을 로드하지 못했습니다."), 1)
        << "the template is looked for once, not on every call";
}

TEST_F(LoadingOverlayTest, ATemplateWithoutTheViewIsDestroyedWithOneErrorAndNotLoadedAgain) {
    Write("SimpleLoadingView.json", R"({"template": true, "objects": [{"id": "v", "name": "SimpleLoadingView", "components": []}]})");
    SimpleLoading::ShowFullOfScreen(Note("show"));
    SimpleLoading::ShowFullOfScreen(Note("again"));
    // Lets a frame pass, so that a destroy put off to the end of the frame is done before the
    // lookups.
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"show", "again"}));
    EXPECT_EQ(log().Count(engine::LogType::Error, "[SimpleLoading.InitView] 뷰 생성에 실패했습니다."), 1);
    EXPECT_EQ(world().Find("SimpleLoadingView(Clone)"), nullptr);
    EXPECT_EQ(world().Find("SimpleLoadingView"), nullptr) << "no stray copy is left";
}

TEST_F(LoadingOverlayTest, WithoutSettingsTheFadeTakesAQuarterSecond) {
    engine::Resources::SetRoot(std::string(HOSPITAL_CONTENT_DIR) + "/resources");
    // The template from content, the settings from nowhere.
    std::filesystem::copy_file(std::string(HOSPITAL_CONTENT_DIR) + "/resources/SimpleLoadingView.json", _root / "SimpleLoadingView.json");
    engine::Resources::SetRoot(_root.string());
    SimpleLoading::ShowFullOfScreen(Note("show"));
    // A quarter second is 15 frames. 14 must be too few and 16 enough; frame 15 is left out
    // because rounding could put it on either side.
    Step(14);
    EXPECT_TRUE(calls.empty());
    Step(2);
    EXPECT_EQ(calls, std::vector<std::string>{"show"});
}

}  // namespace
