// The loading scene's loader: its waits against the start-up and the ad network, and the update
// check after loading with the update notice.
#include <gtest/gtest.h>

#include "engine/platform/Application.h"
#include "engine/scene/ProjectSettings.h"
#include "engine/scene/SceneManager.h"
#include "sdk/foundation/statics/DataBase.h"
#include "sdk/foundation/statics/RemoteConfig.h"
#include "sdk/services/appupdate/AppUpdateNotifyManager.h"
#include "sdk/services/appupdate/AppUpdateNotifyPopupView.h"
#include "sdk/services/appupdate/AppVersionRule.h"
#include "sdk/services/loading/Loader.h"
#include "tests/sdk/boot/BootFixture.h"

namespace {

using Halvern::App;
using Halvern::AppUpdateNotifyManager;
using Halvern::AppUpdateNotifyPopupView;
using Halvern::Loader;
using Halvern::Core::AppVersionRule;
using Result = AppUpdateNotifyManager::EResult;

constexpr const char* kStore = "https://play.google.com/store/apps/details?id=com.halvern.hospital";

class LoadingSceneTest : public sdk_testing::BootWorld {
protected:
    void SetUp() override {
        BootWorld::SetUp();
        // Bar has to start inactive: UntilTheStartupWait takes finding it as the sign that the
        // loader has switched it on. The gauge's width of 900 is its full size.
        Write("scenes/Loading.json", R"({"objects": [
            {"id": "app", "name": "App", "parent": null, "active": true, "components": [{"type": "Halvern.App", "fields": {}}]},
            {"id": "loader", "name": "Loader", "parent": null, "active": true, "components": [
              {"type": "Halvern.Loader", "fields": {"_loadingGauge": {"ref": "gauge", "component": "engine.ui.RectTransform"},
                                                    "_bar": {"ref": "bar"}}}]},
            {"id": "bar", "name": "Bar", "parent": "loader", "active": false, "components": []},
            {"id": "gauge", "name": "Gauge", "parent": "bar", "active": true, "components": [
              {"type": "engine.ui.RectTransform", "fields": {"sizeDelta": [900, 50]}}]}]})");
        Write("scenes/H1.json", R"({"objects": [{"id": "h", "name": "Hospital", "parent": null, "active": true, "components": []}]})");
        Write("AppUpdateNotify/AppUpdateNotifyPopupView.json", R"({"template": true, "objects": [
            {"id": "v", "name": "View", "parent": null, "active": true, "components": [{"type": "Halvern.AppUpdateNotifyPopupView",
              "fields": {"BTN_Update": {"ref": "u", "component": "engine.ui.Button"}, "BTN_NotNow": {"ref": "n", "component": "engine.ui.Button"},
                         "TXT_Title": {"ref": "t", "component": "engine.ui.Text"}}}]},
            {"id": "u", "name": "Update", "parent": "v", "active": true, "components": [{"type": "engine.ui.Button", "fields": {}}]},
            {"id": "n", "name": "NotNow", "parent": "v", "active": true, "components": [{"type": "engine.ui.Button", "fields": {}}]},
            {"id": "t", "name": "Title", "parent": "v", "active": true, "components": [{"type": "engine.ui.Text", "fields": {}}]}]})");
        engine::ProjectSettings s;
        // The version the update cases are measured against: a minimum of 1.1.0 is older and asks
        // for nothing, 2.0.0 is newer.
        s.version = "1.2.0";
        // The order matters: LoadFirstScene(0) opens the loading scene by its index, and H1 is the
        // game scene the loader goes on to.
        s.buildScenes = {(_root / "scenes/Loading.json").string(), (_root / "scenes/H1.json").string()};
        s.ApplyTo(world());
        engine::ProjectSettings::Set(s);
        // The start-up does not end by itself; each test says when it does.
        Consent({{"silent", true}});
    }
    static void Remote(const std::string& minimum, const std::string& url) {
        engine::Json rows = engine::Json::array({{{"id", "int"}, {"key", "string"}, {"value", "string"}}});
        // An empty argument leaves its row out instead of storing an empty value, so the update
        // check meets a key that isn't there.
        if (!minimum.empty()) rows.push_back({{"id", 1}, {"key", "AO_MV"}, {"value", minimum}});
        if (!url.empty()) rows.push_back({{"id", 2}, {"key", "USPATH_A"}, {"value", url}});
        Halvern::Statics::DataBase::Parse<Halvern::Statics::RemoteConfig>(rows.dump());
    }
    static int FrameOf(const engine::LogCapture& log, const std::string& line) {
        // Takes the first entry whose whole message matches and returns its frame number. -1 means
        // the line was never logged.
        for (const auto& e : log.Entries())
            if (e.message == line) return static_cast<int>(e.frame);
        return -1;
    }
    // Loads the loading scene, and steps until its gauge shows: the start-up wait begins.
    void UntilTheStartupWait() {
        ASSERT_TRUE(engine::SceneManager::LoadFirstScene(0));
        ASSERT_TRUE(StepUntil([this] { return world().Find("Bar") != nullptr; }));
    }
};

// The five seconds run from the start of the start-up wait, and the ad wait only gets the rest.
// Start-up after 1 s leaves 4 s; after 6 s nothing is left and the loader goes straight on.
TEST_F(LoadingSceneTest, TheAdWaitLastsWhatIsLeftOfTheFiveSeconds) {
    struct Case {
        const char* name;
        float startupAfter;  // seconds into the start-up wait
        float adWait;        // seconds from the scene load to the finish
    };
    const Case cases[] = {{"after 1 s", 1.f, 4.f}, {"after 6 s", 6.f, 0.f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Remote("9.0.0", kStore);  // the notice keeps the loader, and its gauge, until it is answered
        UntilTheStartupWait();
        Step(static_cast<int>(c.startupAfter * 60));
        // Stands in for the end of start-up, which the silent consent script holds back, and so
        // fixes how much of the five seconds is used up.
        App::singleton()->MarkInitialized();
        ASSERT_TRUE(StepUntil([] { return Loader::IsDone(); }));
        const int load = FrameOf(log(), "[Halvern.Loader.CO_Loading] Proc. AD_MONETIZATION");
        const int finish = FrameOf(log(), "[Halvern.Loader.CO_Loading] Proc. finish timer");
        // Guards the subtraction below: without the log line the frame would be -1 and the
        // difference would mean nothing.
        ASSERT_GT(load, 0);
        // Frames turned into seconds at 60 per second; 0.05 s allows three frames either way.
        EXPECT_NEAR((finish - load) / 60.0, c.adWait, 0.05);
        EXPECT_NE(engine::SceneManager::GetSceneByName("H1"), nullptr);
        ASSERT_NE(world().Find("Gauge"), nullptr);
        EXPECT_EQ(world().Find("Gauge")->GetComponent<engine::ui::RectTransform>()->sizeDelta().x, 900.f);
    }
}

// When its limit is reached, the loader logs one error and opens the game scene anyway, with the
// app object still not initialised.
TEST_F(LoadingSceneTest, AStartupThatNeverEndsOpensTheGameAfterItsLimit) {
    UntilTheStartupWait();
    // The app object gives the silent consent SDK up after 10 s and then finishes; hold it back.
    App::SetIsWaitingUMPProc(true);
    // With the routine stopped, the app object can't finish by itself, so only the loader's limit
    // can end the wait.
    App::singleton()->StopRoutine("StartUp");
    ASSERT_TRUE(StepUntil([] { return engine::SceneManager::GetSceneByName("H1") != nullptr; }, 60 * 40));
    EXPECT_EQ(log().Count(engine::LogType::Error, "[Halvern.Loader.CO_Loading] Stop. Start-up has not completed"), 1);
    EXPECT_FALSE(App::IsInitialized());
    // About 2.05 s pass before the start-up wait begins; the loader's limit is added to that. The
    // 40 s allowed above must stay longer than this sum.
    EXPECT_NEAR(world().time().time, 2.05 + Loader::kStartupWaitSeconds, 0.2);
}

TEST_F(LoadingSceneTest, TheUpdateCheckComparesVersionsPartByPart) {
    struct Case {
        const char* minimum;
        const char* app;
        bool notice;
    };
    // Parts are compared as numbers: 3 is below 10, so "1.2.3" asks nothing of 1.2.10. A minimum
    // with two parts, or with a part that is no number, brings no notice. Spaces and a plus sign
    // are accepted, so " 1.+3.0" reads as 1.3.0 and is newer than 1.2.0.
    const Case cases[] = {
        {"1.2.3", "1.2.10", false}, {"1.3", "1.2.9", false}, {"2.0.0", "1.9.9", true},  {"1.2.x", "1.2.0", false},
        {"1.x.0", "1.2.0", false},  {"1.2.10", "1.2.9", true}, {"1.2.0", "1.2.0", false}, {" 1.+3.0", "1.2.0", true},
    };
    for (const auto& c : cases) EXPECT_EQ(AppVersionRule::IsNewer(c.minimum, c.app), c.notice) << c.minimum << " " << c.app;
    // Both "0" and an empty text mean that no minimum version is set.
    EXPECT_FALSE(AppVersionRule::IsSet("0"));
    EXPECT_FALSE(AppVersionRule::IsSet(""));
}

TEST_F(LoadingSceneTest, OnlyAnHttpsStoreAddressIsOpened) {
    for (const char* url : {kStore, "https://apps.apple.com/app/id123"}) EXPECT_TRUE(AppVersionRule::IsStoreAddress(url)) << url;
    // Each address breaks one rule: the scheme must be https, the host must equal a store host as
    // a whole and not just begin with it, no user part may stand before the host, and the address
    // may hold no space. The last one is plain https to a host that is no store.
    for (const char* url : {"http://play.google.com/store/apps/details?id=x", "https://play.google.com.evil.example/x",
                            "https://evil.example@play.google.com/x", "javascript:alert(1)", "https://play.google.com/a b",
                            "file:///etc/passwd", "https://example.com/"})
        EXPECT_FALSE(AppVersionRule::IsStoreAddress(url)) << url;
}

TEST_F(LoadingSceneTest, TheNoticeAnswerDecidesWhatOpensAndTheLoaderGoesEitherWay) {
    struct Case {
        const char* name;
        const char* minimum;
        std::string url;
        bool notice;
        bool pressUpdate;
        bool opened;
    };
    // A notice needs a minimum that is set and newer, and an address. The last row has both, so
    // the notice shows, but its address fails the store rule: pressing Update opens nothing and
    // logs a warning.
    const Case cases[] = {
        {"older", "1.1.0", kStore, false, false, false},
        {"no address", "2.0.0", "", false, false, false},
        {"zero", "0", kStore, false, false, false},
        {"update", "2.0.0", kStore, true, true, true},
        {"not now", "2.0.0", kStore, true, false, false},
        {"unsafe address", "2.0.0", "http://evil.example/app.apk", true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Remote(c.minimum, c.url);
        // The loader is made alone, without the scene or its gauge, since the update check needs
        // neither.
        Loader& loader = Make("Loader").AddComponent<Loader>();
        loader.CheckUpdate();
        EXPECT_EQ(AppUpdateNotifyManager::IsVisiblePopup(), c.notice);
        if (c.notice) {
            auto* view = world().FindObjectOfType<AppUpdateNotifyPopupView>(true);
            ASSERT_NE(view, nullptr);
            // In the "not now" row the repeated press below is Update. Were it still handled, the
            // store address would open and the row would fail.
            view->OnButtonEvent(c.pressUpdate ? view->BTN_Update.Get() : view->BTN_NotNow.Get());
            // A second press in the same frame changes nothing.
            view->OnButtonEvent(view->BTN_Update.Get());
        }
        EXPECT_EQ(!engine::Application::openedURLs().empty(), c.opened);
        // One warning at most, although Update is pressed twice in the last row.
        EXPECT_EQ(log().Count(engine::LogType::Warning, "refused to open \"USPATH_A\""), c.pressUpdate && !c.opened ? 1 : 0);
        Step();
        // The loader object goes whatever the answer was, and also when no notice was needed; it
        // is looked for after a frame has passed.
        EXPECT_EQ(world().Find("Loader"), nullptr);
    }
}

TEST_F(LoadingSceneTest, TheNoticeSpeaksTheAppLanguageAndAnswersASecondAskerAtOnce) {
    App::SetLanguage(engine::SystemLanguage::Korean);
    std::vector<Result> first, second;
    AppUpdateNotifyManager::ShowPopup([&](Result r) { first.push_back(r); });
    AppUpdateNotifyManager::ShowPopup([&](Result r) { second.push_back(r); });
    // The second asker is answered within its own call, while the first keeps waiting for the
    // button.
    EXPECT_EQ(second, std::vector<Result>{Result::AlreadyShowing});
    auto* view = world().FindObjectOfType<AppUpdateNotifyPopupView>(true);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->TXT_Title->text(), "Notice");
    view->OnButtonEvent(view->BTN_NotNow.Get());
    EXPECT_EQ(first, std::vector<Result>{Result::NotNow});
    EXPECT_FALSE(AppUpdateNotifyManager::IsVisiblePopup());

    App::SetLanguage(engine::SystemLanguage::Dutch);
    // A null callback is allowed. The view pointer from the first notice is used again below:
    // answering hides the view without destroying it, and the next notice shows the same one.
    AppUpdateNotifyManager::ShowPopup(nullptr);
    EXPECT_EQ(view->TXT_Title->text(), "Notice");
    EXPECT_TRUE(view->object().activeSelf());
}

TEST_F(LoadingSceneTest, AMissingNoticeTemplateFailsToShowAndIsTriedAgain) {
    // Takes away the template SetUp wrote, so the view can't be built.
    std::filesystem::remove(_root / "AppUpdateNotify/AppUpdateNotifyPopupView.json");
    std::vector<Result> got;
    AppUpdateNotifyManager::ShowPopup([&](Result r) { got.push_back(r); });
    AppUpdateNotifyManager::ShowPopup([&](Result r) { got.push_back(r); });
    // The second call also fails to show and isn't told that a notice is already up: a failed try
    // leaves no notice marked as open.
    EXPECT_EQ(got, (std::vector<Result>{Result::FailedToShow, Result::FailedToShow}));
    EXPECT_FALSE(AppUpdateNotifyManager::IsVisiblePopup());
    // One error for each call, which shows that the second call tried to build the view again.
    EXPECT_EQ(log().Count(engine::LogType::Error, "[Halvern.AppUpdateNotifyManager.CreateView]"), 2);
}

}  // namespace
