/*
 * Drives the update popup helper from settings file to template to view, with a fake view standing
 * in for the real popup and the test playing the user. The helper's callers pass a callback, and
 * each test checks which answers arrive, how often errors are logged and whether the view is kept,
 * hidden or made again. Settings and template must be written before the first show, because that
 * call loads them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/EngineRegistration.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Reflect.h"
#include "engine/core/World.h"
#include "sdk/HalvernRegistration.h"
#include "sdk/foundation/updatenotify/IUpdateNotifyPopupView.h"
#include "sdk/foundation/updatenotify/UpdateNotifyHelper.h"
#include "tests/sdk/SdkFixture.h"

namespace sdktest {

// A view that remembers its close callback so the test can answer as the user.
class FakeNotifyView : public engine::Behaviour, public Halvern::Util::IUpdateNotifyPopupView {
    // The type name has to match the one in the template JSON, since the template names its
    // components by that string.
    ENGINE_TYPE(FakeNotifyView, engine::Behaviour, "tests.sdk.FakeNotifyView")
public:
    static void Reflect(engine::TypeBuilder<FakeNotifyView>&) {}
    void Show(std::function<void(Halvern::Util::UpdateNotifyResult)> onClose) override {
        ++shows;
        // The callback is kept, not called, so the popup counts as open until a test calls close
        // itself.
        close = std::move(onClose);
    }
    void Hide() override { ++hides; }
    std::function<void(Halvern::Util::UpdateNotifyResult)> close;
    int shows = 0, hides = 0;
};

namespace {

using Halvern::Util::UpdateNotifyHelper;
using Result = Halvern::Util::UpdateNotifyResult;

class UpdateNotifyHelperTest : public sdk_testing::ResourceWorld {
protected:
    void SetUp() override {
        ResourceWorld::SetUp();
        engine::RegisterEngineTypes();
        Halvern::RegisterHalvernTypes();
        // The fake view must be registered before a template is loaded, so that its component can
        // be created from the type name.
        engine::TypeRegistry::Register<FakeNotifyView>();
    }
    void WriteSettings() {
        // The path here leads to the file that WriteTemplate writes, there with the .json ending;
        // change both together.
        Write("Halvern/UpdateNotifySettings.json",
              R"({"type": "Halvern.Util.UpdateNotifySettings", "fields": {"_viewPrefabPath": "Popups/Notice"}})");
    }
    // Without the view the template is still valid and creates an object, but one with an empty
    // component list, which exercises the failed lookup.
    void WriteTemplate(bool withView) {
        Write("Popups/Notice.json", std::string(R"({"template": true, "objects": [{"id": "n", "name": "Notice", "components": [)") +
                                        (withView ? R"({"type": "tests.sdk.FakeNotifyView"})" : "") + "]}]}");
    }
    FakeNotifyView* View() { return world().FindObjectOfType<FakeNotifyView>(); }
    std::vector<Result> answers;
    std::function<void(Result)> Collect() {
        return [this](Result r) { answers.push_back(r); };
    }
};

TEST_F(UpdateNotifyHelperTest, TheUserAnswerReachesTheCallerAndASecondShowAnswersNotNow) {
    WriteSettings();
    WriteTemplate(true);
    UpdateNotifyHelper::ShowPopup(Collect());
    ASSERT_NE(View(), nullptr);
    EXPECT_TRUE(UpdateNotifyHelper::IsVisiblePopup());
    std::vector<Result> second;
    UpdateNotifyHelper::ShowPopup([&](Result r) { second.push_back(r); });
    // A popup is already open, so the second caller gets NotNow at once and the first caller's
    // callback stays in place for the real answer.
    EXPECT_EQ(second, std::vector<Result>{Result::NotNow});
    View()->close(Result::Update);
    EXPECT_EQ(answers, std::vector<Result>{Result::Update});
    EXPECT_FALSE(UpdateNotifyHelper::IsVisiblePopup());
    // An answer closes the popup but keeps its view, in the scene that survives scene changes,
    // ready for another show.
    EXPECT_EQ(View()->object().scene(), &world().DontDestroyScene());
    UpdateNotifyHelper::HidePopup();  // nothing shows: nothing happens
    EXPECT_EQ(View()->hides, 0);
}

TEST_F(UpdateNotifyHelperTest, MissingSettingsAnswerNotNowWithAnError) {
    UpdateNotifyHelper::ShowPopup(Collect());
    UpdateNotifyHelper::ShowPopup(Collect());
    EXPECT_EQ(answers, (std::vector<Result>{Result::NotNow, Result::NotNow}));
    // Two shows log two errors: a failed settings load isn't remembered, so settings that turn up
    // later can still be picked up.
    EXPECT_EQ(log().Count(engine::LogType::Error, "[UpdateNorifyHelper.TryLoadView] 셋팅 로드에 실패했습니다."), 2);
}

TEST_F(UpdateNotifyHelperTest, ATemplateWithoutAViewIsDestroyedOnceAndNotCopiedAgain) {
    WriteSettings();
    WriteTemplate(false);
    UpdateNotifyHelper::ShowPopup(Collect());
    Step();
    UpdateNotifyHelper::ShowPopup(Collect());
    Step();
    EXPECT_EQ(answers, (std::vector<Result>{Result::NotNow, Result::NotNow}));
    EXPECT_EQ(world().Find("Notice"), nullptr);
    // Both callers are answered, yet the error appears once, because the helper remembers that
    // this template has no view and doesn't copy it again.
    EXPECT_EQ(log().Count(engine::LogType::Error, "IUpdateNotifyPopupView 를 찾지 못했습니다. 경로 : Popups/Notice"), 1);
}

TEST_F(UpdateNotifyHelperTest, ADestroyedViewIsMadeAnewOnTheNextShow) {
    WriteSettings();
    WriteTemplate(true);
    UpdateNotifyHelper::ShowPopup(Collect());
    world().Destroy(View()->object());
    Step();
    EXPECT_FALSE(UpdateNotifyHelper::IsVisiblePopup());
    UpdateNotifyHelper::ShowPopup(Collect());
    ASSERT_NE(View(), nullptr);
    // The counters start at zero in a new view, so 1 proves a fresh copy; the old view would have
    // counted 2.
    EXPECT_EQ(View()->shows, 1);
    UpdateNotifyHelper::HidePopup();
    EXPECT_EQ(View()->hides, 1);
    EXPECT_FALSE(UpdateNotifyHelper::IsVisiblePopup());
}

}  // namespace
}  // namespace sdktest
