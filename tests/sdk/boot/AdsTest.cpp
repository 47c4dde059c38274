// Ads from the game's helpers to the mediation stand-in: the pacing rules, the results of
// rewarded videos and interstitials, one request at a time, the update notice before a result, the
// consent the SDK is told, retries after failed loads, the stand-alone adapter and the test panel.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/services/AdMediation.h"
#include "engine/services/CallLog.h"
#include "sdk/foundation/statics/DataBase.h"
#include "sdk/foundation/statics/RemoteConfig.h"
#include "sdk/services/admanager/AdManager.h"
#include "sdk/services/admanager/EditorAdapter.h"
#include "sdk/services/ads/AdTestUI.h"
#include "sdk/services/ads/AdsHelper.h"
#include "sdk/services/appupdate/AppUpdateNotifyManager.h"
#include "sdk/services/appupdate/AppUpdateNotifyPopupView.h"
#include "sdk/services/consent/UMPHelper.h"
#include "sdk/services/loading/Loader.h"
#include "sdk/services/mediation/ApplovinAdapter.h"
#include "sdk/services/records/User.h"
#include "tests/sdk/boot/BootFixture.h"

namespace {

using engine::services::AdConsent;
using engine::services::AdKind;
using engine::services::AdMediation;
using engine::services::CallLog;
using Halvern::App;
using Halvern::Ads::AdManager;
using Halvern::Core::LocalDateTime;
using Halvern::Core::User;
using namespace Halvern::DudozaDed::Ads;
using Code = AdManager::Code;

const std::string kKey(86, 'k');

class AdsTest : public sdk_testing::BootWorld {
protected:
    void SetUp() override {
        BootWorld::SetUp();
        // Has to come after the base SetUp, which writes the same file with the log flag alone.
        // This version keeps the flag and adds the ad unit ids.
        Write("Halvern/BuildSetting.json", R"({"type": "Halvern.BuildSetting", "fields": {"_isOnDebugLogAtReleaseMode": true,
            "_interstitial_aos": "is-unit", "_rewardedVideo_aos": "rv-unit", "_banner_aos": "bn-unit", "_mrec_aos": "mr-unit"}})");
        Write("Halvern/MediationSetting.json", R"({"type": "Halvern.Ads.MediationSetting", "fields": {"_sdkKey": ")" + kKey + R"("}})");
        Write("Halvern/AmazonSetting.json", R"({"type": "Halvern.Ads.AmazonSetting", "fields": {}})");
        // Overrides the base fixture's script, where consent is required and answered after 1 s,
        // so start-up has no answer to wait for.
        Consent({{"required", false}});
        Ads({});
    }
    // The mediation stand-in's script over quick defaults.
    static void Ads(engine::Json script) {
        // Each call starts again from these defaults and lays the given keys over them; nothing
        // carries over from an earlier call. Ads({{"fillRate", 0.0}}) therefore still loads in 0.5
        // s and plays ads of 2 s.
        engine::Json s = {{"initDelay", 0.1}, {"loadDelay", 0.5}, {"adLength", 2.0}, {"viewer", "watch"}};
        for (auto it = script.begin(); it != script.end(); ++it) s[it.key()] = it.value();
        AdMediation::Configure(s);
    }
    static void Remote(std::initializer_list<std::pair<const char*, const char*>> rows) {
        // The table's first row maps each column to its type. The data rows follow, numbered from
        // 1, with every value passed as text, numbers included.
        engine::Json j = engine::Json::array({{{"id", "int"}, {"key", "string"}, {"value", "string"}}});
        int id = 0;
        for (auto& [k, v] : rows) j.push_back({{"id", ++id}, {"key", k}, {"value", v}});
        Halvern::Statics::DataBase::Parse<Halvern::Statics::RemoteConfig>(j.dump());
    }
    // The app object's start-up with the ad manager, and the first loads answered.
    void Boot() {
        MakeApp();
        ASSERT_TRUE(StepUntil([] { return App::IsInitialized(); }));
        // Readiness needs both ad kinds loaded, so a script without fill can't use Boot: this wait
        // would run out after 600 frames, 10 s. Such tests call MakeApp and wait for the app
        // alone.
        ASSERT_TRUE(StepUntil([] { return AdManager::IsInterstitialReady() && AdManager::IsRewardedAdReady(); }, 600));
    }
    static int Count(const char* service, const char* call, const std::string& text = {}) {
        int n = 0;
        // The text is looked for in the dumped JSON of the arguments, so it may be a value or a
        // piece such as "watched":false with its quotes. An empty text counts every call.
        for (const auto& c : CallLog::Of(service, call)) n += text.empty() || c.args.dump().find(text) != std::string::npos;
        return n;
    }
    // The cast cuts off decimals, so half a frame is added first: 0.9 s gives 54 frames even if
    // the product lands just under 54.
    void Seconds(double s) { Step(static_cast<int>(s * 60 + 0.5)); }
    // Reports of an ad action that reached the analytics services' stand-ins for a placement.
    static int Reports(const std::string& action, const std::string& placement) {
        int n = 0;
        for (const auto& c : CallLog::Entries()) {
            const std::string args = c.args.dump();
            // Only the arguments are searched, not the call's name, and both texts must be in the
            // same entry. "Show" is also found inside "FailedToShow", so a count for "Show" alone
            // doesn't tell the two apart.
            n += args.find(action) != std::string::npos && args.find(placement) != std::string::npos;
        }
        return n;
    }
};

// Asks AdManager::CheckInterstitial directly, without an app object or a real ad. The test moves
// the clock and records the shown ads itself, so only the pacing rules and the saved user data
// decide.
TEST_F(AdsTest, PacingRulesDecideWhichRequestsShow) {
    struct Request {
        double at;   // seconds after the first request
        int stage;
        bool shows;
    };
    struct Case {
        const char* name;
        const char* on;
        const char* startLevel;
        const char* interval;  // nullptr: no row
        // Window in seconds, then a count. With "60;1" the requests at 0 s and 10 s show, the one
        // at 20 s is refused, and at 61 s the window is over.
        const char* nSecShow;
        std::vector<Request> requests;
    };
    // In the row with interval 20, the request at 10 s is too early and the one at 25 s shows and
    // restarts the interval, so at 30 s only 5 s have passed and it is refused. The start level is
    // inclusive: stage 3 passes a start level of 3. Refused requests leave the interval alone.
    const Case cases[] = {
        {"off", "0", "0", "0", "0;0", {{0, 5, false}, {100, 5, false}}},
        {"below the start level", "1", "3", "0", "0;0", {{0, 1, false}, {10, 2, false}, {20, 3, true}}},
        {"a start level that is no number counts as 0", "1", "x", "0", "0;0", {{0, 1, true}}},
        {"interval 20 after the first", "1", "0", "20", "0;0", {{0, 1, true}, {10, 1, false}, {25, 1, true}, {30, 1, false}}},
        {"interval 2 still needs 5", "1", "0", "2", "0;0", {{0, 1, true}, {3, 1, false}, {6, 1, true}}},
        {"a missing interval counts as 0 (5 s)", "1", "0", nullptr, "0;0", {{0, 1, true}, {4, 1, false}, {6, 1, true}}},
        {"one more per 60 s", "1", "0", "0", "60;1", {{0, 1, true}, {10, 1, true}, {20, 1, false}, {61, 1, true}}},
        {"count 0: one per window", "1", "0", "0", "30;0", {{0, 1, true}, {10, 1, false}, {31, 1, true}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The test framework has already run SetUp once, so each row first tears that world down.
        // One world is left at the end for the framework's own TearDown.
        TearDown();
        SetUp();
        // A missing row is not the same input as a row holding "0", so the key is left out
        // altogether when the interval is null.
        if (c.interval)
            Remote({{"IS_ON", c.on}, {"IS_START_LV", c.startLevel}, {"IS_INTERVAL", c.interval}, {"IS_N_SECSHOW", c.nSecShow}});
        else
            Remote({{"IS_ON", c.on}, {"IS_START_LV", c.startLevel}, {"IS_N_SECSHOW", c.nSecShow}});
        double now = 0;
        for (const auto& r : c.requests) {
            // The table gives times counted from the first request, while the clock takes steps,
            // hence the difference to the previous request.
            clock().Advance(r.at - now);
            now = r.at;
            User::SetStage(r.stage);
            const bool shows = AdManager::CheckInterstitial(r.stage);
            EXPECT_EQ(shows, r.shows) << "at " << r.at;
            // A shown ad closes at once: the interval counts from here.
            if (shows) User::SetLastAdTime(LocalDateTime::Now());
        }
    }
}

TEST_F(AdsTest, ARewardedVideoWatchedToTheEndRewardsOnce) {
    Boot();
    std::vector<bool> results;
    AdsHelper::RewardedVideo::Show(ERewardedPlacement::Room2Unlock, [&](bool ok) { results.push_back(ok); });
    // No frame has been stepped since the request: with an ad already loaded, Show opens it within
    // the call.
    EXPECT_TRUE(AdMediation::IsShowingAd());
    Seconds(4);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_TRUE(User::IsRewardShown());
    EXPECT_EQ(Count("AdMediation", "Show", "Room2Unlock"), 1);
    // The ad lasts 2 s and was answered long ago; these extra seconds would reveal a second
    // callback.
    Seconds(10);
    EXPECT_EQ(results.size(), 1u);
}

TEST_F(AdsTest, ARewardedVideoClosedEarlyGivesNoRewardAndIsNoFailureToShow) {
    // The viewer leaves after 0.5 s of a 2 s ad, so the close arrives without a reward.
    Ads({{"viewer", "skip"}, {"skipAfter", 0.5}});
    Boot();
    std::vector<bool> results;
    AdsHelper::RewardedVideo::Show(ERewardedPlacement::NurseUpgrade, [&](bool ok) { results.push_back(ok); });
    Seconds(3);
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_FALSE(User::IsRewardShown());
    EXPECT_EQ(Count("AdMediation", "Closed", "\"watched\":false"), 1);
    // Shown, then closed: the services hear that it showed, and no failure to show.
    EXPECT_GT(Reports("Show", "NurseUpgrade"), 0);
    // Needed beside the check above, since a "FailedToShow" report would satisfy a search for
    // "Show" as well.
    EXPECT_EQ(Reports("FailedToShow", "NurseUpgrade"), 0);
}

TEST_F(AdsTest, WithoutFillTheRewardedRequestFailsAfterItsWait) {
    Ads({{"fillRate", 0.0}});
    MakeApp();
    ASSERT_TRUE(StepUntil([] { return App::IsInitialized(); }));
    // Initialising takes 0.1 s and a load 0.5 s, so the first load has had time to come back empty
    // before the request is made.
    Seconds(1);
    std::vector<bool> results;
    AdsHelper::RewardedVideo::Show(ERewardedPlacement::Office, [&](bool ok) { results.push_back(ok); });
    Seconds(4);
    EXPECT_TRUE(results.empty()) << "the helper waits up to 5 s for a load";
    Seconds(2);
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_GT(Reports("FailedToShow", "Office"), 0);
}

// A request made while another is open is refused within its own call, and the open one keeps its
// callback. The rewarded half tells the answers apart by text; interstitial callbacks carry no
// result, so that half counts them.
TEST_F(AdsTest, TwoRequestsAtOnceAreBothAnswered) {
    Boot();
    std::vector<std::string> answers;
    AdsHelper::RewardedVideo::Show(ERewardedPlacement::Office, [&](bool ok) { answers.push_back(std::string("first ") + (ok ? "yes" : "no")); });
    AdsHelper::RewardedVideo::Show(ERewardedPlacement::Office, [&](bool ok) { answers.push_back(std::string("second ") + (ok ? "yes" : "no")); });
    EXPECT_EQ(answers, std::vector<std::string>{"second no"}) << "busy: answered at once";
    Seconds(4);
    EXPECT_EQ(answers, (std::vector<std::string>{"second no", "first yes"}));

    int first = 0, second = 0;
    Remote({{"IS_ON", "1"}, {"IS_START_LV", "0"}, {"IS_INTERVAL", "0"}, {"IS_N_SECSHOW", "0;5"}});
    // The earlier requests used up no interstitial, but readiness is checked again so that the
    // first call below can open its ad and make the second find it busy.
    ASSERT_TRUE(StepUntil([] { return AdManager::IsInterstitialReady(); }));
    AdsHelper::Interstitial::Show(EInterstitialPlacement::Room1, [&] { ++first; });
    AdsHelper::Interstitial::Show(EInterstitialPlacement::Room2, [&] { ++second; });
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    Seconds(4);
    EXPECT_EQ(first, 1);
    // The first request's own time-out was cancelled when it was answered.
    Seconds(40);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(AdsHelper::Interstitial::IsPending());
}

TEST_F(AdsTest, AnInterstitialNobodyAnswersEndsAfterThirtySeconds) {
    Remote({{"IS_ON", "1"}, {"IS_START_LV", "0"}, {"IS_INTERVAL", "0"}, {"IS_N_SECSHOW", "0;5"}});
    // This viewer never closes the ad, so only the helper's own time limit can answer the caller.
    Ads({{"viewer", "stay"}});
    Boot();
    int done = 0;
    AdsHelper::Interstitial::Show(EInterstitialPlacement::ER, [&] { ++done; });
    EXPECT_TRUE(AdMediation::IsShowingAd());
    Seconds(29);
    EXPECT_EQ(done, 0);
    Seconds(2);
    EXPECT_EQ(done, 1);
    // The viewer closes it later: nothing runs twice.
    EXPECT_TRUE(AdMediation::CloseAd());
    Seconds(1);
    EXPECT_EQ(done, 1);
}

TEST_F(AdsTest, HidingAPendingInterstitialAnswersItsCaller) {
    Ads({{"fillRate", 0.0}});
    MakeApp();
    ASSERT_TRUE(StepUntil([] { return App::IsInitialized(); }));
    std::vector<bool> got;
    // Nothing can load, so the request stays pending and its callback is still held when
    // HideInterstitial is called. The caller must then get exactly one false.
    AdManager::ShowInterstitial([&](bool shown) { got.push_back(shown); }, "test", true);
    Step();
    AdManager::HideInterstitial();
    Step(2);
    EXPECT_EQ(got, std::vector<bool>{false});
}

TEST_F(AdsTest, ANewerRemoteVersionShowsTheNoticeBeforeTheResult) {
    Write("AppUpdateNotify/AppUpdateNotifyPopupView.json", R"({"template": true, "objects": [
        {"id": "v", "name": "View", "parent": null, "active": true, "components": [{"type": "Halvern.AppUpdateNotifyPopupView",
          "fields": {"BTN_Update": {"ref": "u", "component": "engine.ui.Button"}, "BTN_NotNow": {"ref": "n", "component": "engine.ui.Button"}}}]},
        {"id": "u", "name": "Update", "parent": "v", "active": true, "components": [{"type": "engine.ui.Button", "fields": {}}]},
        {"id": "n", "name": "NotNow", "parent": "v", "active": true, "components": [{"type": "engine.ui.Button", "fields": {}}]}]})");
    // Ten against nine in the last part: compared as text, "1.2.10" would come before "1.2.9" and
    // no notice would appear.
    engine::ProjectSettings::Get().version = "1.2.9";
    Remote({{"ADS_NR", "1.2.10"}, {"USPATH_A", "https://play.google.com/store/apps/details?id=x"}});
    Boot();
    std::vector<bool> results;
    AdsHelper::RewardedVideo::Show(ERewardedPlacement::Office, [&](bool ok) { results.push_back(ok); });
    Seconds(4);
    EXPECT_TRUE(results.empty()) << "held until the notice is answered";
    ASSERT_TRUE(Halvern::AppUpdateNotifyManager::IsVisiblePopup());
    auto* view = world().FindObjectOfType<Halvern::AppUpdateNotifyPopupView>(true);
    ASSERT_NE(view, nullptr);
    // The handler is called directly in place of a click. It opens the store address and releases
    // the held reward in the same call, so no frame is stepped before the checks.
    view->OnButtonEvent(view->BTN_Update.Get());
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(engine::Application::openedURLs(), std::vector<std::string>{"https://play.google.com/store/apps/details?id=x"});
}

TEST_F(AdsTest, TheAdSdkIsToldTheConsentTheProcedureFound) {
    struct Case {
        const char* name;
        engine::Json consent;
        AdConsent told;
    };
    const Case cases[] = {
        {"given", {{"required", true}, {"answer", "consent"}, {"answerDelay", 0.1}}, AdConsent::Given},
        {"refused", {{"required", true}, {"answer", "refuse"}, {"answerDelay", 0.1}}, AdConsent::Refused},
        {"not required", {{"required", false}}, AdConsent::NotRequired},
        {"never answered", {{"silent", true}}, AdConsent::Refused},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Consent(c.consent);
        MakeApp();
        // Up to 20 s, because the silent row has to outlast the app's own wait for the consent
        // procedure before the ad SDK starts.
        ASSERT_TRUE(StepUntil([] { return AdMediation::IsInitialized(); }, 60 * 20));
        Step();
        EXPECT_EQ(AdMediation::UserConsent(), c.told);
        EXPECT_EQ(Count("AdMediation", "SetUserConsent"), 1);
    }
}

TEST_F(AdsTest, FailedLoadsAreTriedAgainAfterTheirDelays) {
    // With no load delay, a try fails almost at once and the gaps between logged loads are the
    // retry delays themselves.
    Ads({{"fillRate", 0.0}, {"loadDelay", 0.0}});
    MakeApp();
    ASSERT_TRUE(StepUntil([] { return AdMediation::IsInitialized(); }, 600));
    auto frames = [](const char* kind) {
        std::vector<std::uint64_t> out;
        for (const auto& c : CallLog::Of("AdMediation", "Load"))
            if (c.args["kind"] == kind) out.push_back(c.frame);
        return out;
    };
    // Delays of 2, 4 and 8 s add up to 14 s, so four interstitial tries fit into this time.
    Seconds(20);
    const auto is = frames("interstitial");
    ASSERT_GE(is.size(), 4u);
    // 2, 4, 8 s between tries, plus the frame the failure notice takes.
    for (std::size_t i = 1; i < 4; ++i) EXPECT_NEAR((is[i] - is[i - 1]) / 60.0, double(1 << i), 0.1) << i;
    const auto rv = frames("rewarded");
    ASSERT_GE(rv.size(), 3u);
    for (std::size_t i = 1; i < rv.size(); ++i) EXPECT_GT(rv[i] - rv[i - 1], 60u * 4) << "never within one frame";
    const auto mrec = frames("mrec");
    for (std::size_t i = 1; i < mrec.size(); ++i) EXPECT_GT(mrec[i] - mrec[i - 1], 60u * 4);
}

TEST_F(AdsTest, TheStandAloneAdapterAnswersASecondLater) {
    // Set before the app object exists, so the ad manager starts with this adapter in place of the
    // mediation one. The factory hands over ownership of what it makes.
    AdManager::UseAdapter([] { return std::make_unique<Halvern::Ads::Adapter::EditorAdapter>(); });
    MakeApp();
    ASSERT_TRUE(StepUntil([] { return App::IsInitialized(); }));
    const LocalDateTime before = User::LastAdTime();
    std::vector<Code> codes;
    AdManager::ShowRewardedVideo([&](Code c) { codes.push_back(c); }, "", true, 5);
    Seconds(0.9);
    EXPECT_TRUE(codes.empty());
    // Brings the total to 1.1 s, so the answer is pinned between 0.9 s and 1.1 s after the
    // request.
    Seconds(0.2);
    EXPECT_EQ(codes, std::vector<Code>{Code::REWARED});
    EXPECT_FALSE(User::LastAdTime() == before);
}

TEST_F(AdsTest, TheAdTestPanelOpensOnceAndOnlyInDevelopmentBuilds) {
    for (bool dev : {false, true}) {
        SCOPED_TRACE(dev ? "development" : "release");
        TearDown();
        SetUp();
        // Replaces the file SetUp has just written, and must do so before the loader is made. Only
        // the _dev flag differs between the two passes.
        Write("Halvern/BuildSetting.json", std::string(R"({"type": "Halvern.BuildSetting", "fields": {"_dev": )") +
                                               (dev ? "true" : "false") + "}}");
        Write("AdTestUI.json", R"({"template": true, "objects": [{"id": "p", "name": "AdTestUI", "parent": null, "active": true,
            "components": [{"type": "Halvern.Ads.AdTestUI", "fields": {}}]}]})");
        Make("Loader").AddComponent<Halvern::Loader>();
        engine::Input::SetTouchSupported(true);
        // Three touches side by side, at x 100, 150 and 200, are what opens the panel. The steps
        // below cover several frames, yet no second panel may appear.
        for (int f = 0; f < 3; ++f) engine::Input::ScriptTouch(f, {100.f + 50 * f, 100.f}, true);
        Step(5);
        EXPECT_EQ(world().FindObjectsOfType<Halvern::Ads::AdTestUI>().size(), dev ? 1u : 0u);
    }
    // The last pass was the development one and its world is still up. It has a loader but no app
    // object, so the ad manager was never started and the panel logs that it is disabled.
    Halvern::Ads::AdTestUI* panel = Halvern::Ads::AdTestUI::Open();
    ASSERT_NE(panel, nullptr);
    panel->OnShowInterstitial();
    EXPECT_EQ(panel->LogText(), "\nAdManager.ShowInterstitial\nAdManager is disabled");
}

}  // namespace
