// The app object's start-up: the services in their order behind the consent procedure, the
// consent state each answer leaves, the time limit of the consent wait, the log receiver and the
// pause and resume notices.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/services/CrashReporter.h"
#include "engine/services/StandIn.h"
#include "sdk/services/deviceinfo/DeviceInfoManager.h"
#include "sdk/services/consent/UMPHelper.h"
#include "sdk/services/session/SessionTimeTracker.h"
#include "tests/sdk/boot/BootFixture.h"

namespace {

using engine::services::CrashReporter;
using engine::services::SocialSdk;
using Halvern::App;
using Halvern::Ads::UMPHelper;
using Halvern::Ads::UserConsent;

// Each test runs in a BootWorld and makes the app object itself with MakeApp, after it has written
// the settings and consent script it wants, because the start procedure begins as soon as that
// object exists.
class StartupTest : public sdk_testing::BootWorld {
protected:
    // Until the start routine has ended.
    bool Started() {
        // The result is taken before the extra frame below, so it tells only whether the start
        // routine ended within the frames StepUntil allows.
        const bool done = StepUntil([] { return App::IsInitialized(); });
        Step();
        return done;
    }
    // A new run of the program on the same data folder.
    void TearDownWorldKeepingData() {
        // Copied to a string first, because the world is torn down and set up again before the
        // last use of the copy made from it.
        const std::string data = dataDir();
        // The copy lies beside the world's folder and not in it, so that TearDown and SetUp do not
        // touch it: a data folder /tmp/w1/data is kept as /tmp/w1-kept.
        const auto kept = std::filesystem::path(data).parent_path().parent_path() /
                          (std::filesystem::path(data).parent_path().filename().string() + "-kept");
        // A folder left by an aborted run would make the copy below throw, since the copy options
        // do not allow existing files to be overwritten.
        std::filesystem::remove_all(kept);
        std::filesystem::copy(data, kept, std::filesystem::copy_options::recursive);
        // Called by hand as a pair, so the TearDown that the test framework runs after the test
        // still meets a world that is set up.
        TearDown();
        SetUp();
        // dataDir() is asked again because the new world may have another folder. It is emptied
        // first, so that the new run finds exactly what the last one left and nothing that SetUp
        // put there.
        std::filesystem::remove_all(dataDir());
        std::filesystem::copy(kept, dataDir(), std::filesystem::copy_options::recursive);
        std::filesystem::remove_all(kept);
    }
    // Picks the "Proc ... Begin" lines out of the ordinary log in the order they were written.
    // Comparing the result with a whole vector therefore checks order, missing steps and surplus
    // steps at once.
    std::vector<std::string> StartLines() {
        std::vector<std::string> out;
        for (const auto& m : log().Messages(engine::LogType::Log))
            if (m.starts_with("[Halvern.App.Start] Proc") && m.find("Begin") != std::string::npos) out.push_back(m);
        return out;
    }
};

// The consent form is held open for a while to show that the later services wait for it. After
// that the recorded service calls and the log lines are compared with the expected order.
TEST_F(StartupTest, ServicesStartInOrderOnlyAfterConsent) {
    MakeApp();
    EXPECT_TRUE(App::IsWaitingUMPProc());
    // The form is up and unanswered: nothing after consent may have started.
    ASSERT_TRUE(StepUntil([] { return UMPHelper::IsShowingForm(); }));
    // Thirty frames give a service that does not wait for the answer time to show itself in the
    // checks below.
    Step(30);
    EXPECT_FALSE(Halvern::Core::AnalyticsV2::SessionTimeTracker::IsInitialized());
    // IndexOf gives -1 for a call that was not recorded.
    EXPECT_EQ(IndexOf(Calls(), "Social.Init"), -1);
    EXPECT_FALSE(std::filesystem::exists(dataDir() + "/device_installation_info.json"));

    // Nothing here answers the form. The scripted consent service does so while these frames run,
    // which is why Consent.FormAnswered appears among the calls.
    ASSERT_TRUE(Started());
    const auto calls = Calls();
    const std::vector<std::string> order = {"Consent.RequestInfoUpdate", "Consent.LoadForm", "Consent.ShowForm",
                                            "Consent.FormAnswered", "Social.Init", "Social.ActivateApp",
                                            "Social.SetAdvertiserTrackingEnabled"};
    // Starting at -1 lets the first call sit at index 0. A call that is missing has index -1,
    // which is never greater than last, so it fails as well. Other calls may lie between the
    // listed ones.
    int last = -1;
    for (const auto& call : order) {
        const int at = IndexOf(calls, call);
        EXPECT_GT(at, last) << call;
        last = at;
    }
    EXPECT_TRUE(Halvern::Core::AnalyticsV2::SessionTimeTracker::IsInitialized());
    // Vector equality allows just these eight lines in this order. "enabled: True" follows from
    // the default consent script, in which the player agrees.
    EXPECT_EQ(StartLines(), (std::vector<std::string>{
                                "[Halvern.App.Start] Proc ADJUST. Begin",
                                "[Halvern.App.Start] Proc Facebook. Begin",
                                "[Halvern.App.Start] Proc Statics. Begin",
                                "[Halvern.App.Start] Proc Analytics v2. Begin",
                                "[Halvern.App.Start] Proc AdManager. Begin",
                                "[Halvern.App.Start] Proc Advertiser Tracking. Facebook. enabled: True. Begin",
                                "[Halvern.App.Start] Proc Update RemoteConfig. With ByteBrew. Begin",
                                "[Halvern.App.Start] Proc Init Firebase. Begin",
                            }));
    EXPECT_EQ(log().Count(engine::LogType::Log, "[Halvern.App.Start] End"), 1);
}

// Runs a whole start for each way the consent procedure can end, and checks both the stored state
// and what the social SDK was told.
TEST_F(StartupTest, EachConsentAnswerDecidesAdvertiserTracking) {
    struct Case {
        const char* name;
        engine::Json script;
        UserConsent found;
        bool tracking;
    };
    // Tracking is on when the player agrees or when no consent is required. Both error cases end
    // as NotGiven, which counts as no permission, just like a refusal.
    const Case cases[] = {
        {"consents", {{"required", true}, {"answer", "consent"}}, UserConsent::Given, true},
        {"refuses", {{"required", true}, {"answer", "refuse"}}, UserConsent::Refused, false},
        {"not required", {{"required", false}}, UserConsent::NotRequired, true},
        {"update error", {{"updateError", "Network down"}}, UserConsent::NotGiven, false},
        {"form error", {{"required", true}, {"formError", "No form"}}, UserConsent::NotGiven, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework has already set up a world for the first case. Renewing it here gives that
        // case and the later ones the same fresh start, with no app object or calls from the case
        // before.
        TearDown();
        SetUp();
        // The script must be in place before MakeApp, because the app asks for consent as it
        // starts.
        Consent(c.script);
        MakeApp();
        ASSERT_TRUE(Started());
        EXPECT_EQ(UMPHelper::Consent(), c.found);
        EXPECT_EQ(SocialSdk::AdvertiserTrackingEnabled(), c.tracking);
        auto tracking = engine::services::CallLog::Of("Social", "SetAdvertiserTrackingEnabled");
        // A refusal is also told to the SDK, as one call with false, and is not merely left out.
        // The assertion stops the test before tracking[0] could read an empty list.
        ASSERT_EQ(tracking.size(), 1u);
        EXPECT_EQ(tracking[0].args["enabled"], c.tracking);
    }
}

TEST_F(StartupTest, AConsentSdkThatNeverAnswersIsGivenUpOnWithOneError) {
    // With this script the consent service gives neither a result nor an error, so only the time
    // limit can end the wait.
    Consent({{"silent", true}});
    MakeApp();
    // The start still runs to its end after the timeout, with the consent state left at NotGiven
    // and tracking off.
    ASSERT_TRUE(Started());
    EXPECT_EQ(log().Count(engine::LogType::Error, "[Halvern.App.Start] Consent wait. Stop. Timeout"), 1);
    EXPECT_EQ(UMPHelper::Consent(), UserConsent::NotGiven);
    EXPECT_FALSE(SocialSdk::AdvertiserTrackingEnabled());
    // Frame time counts: about 10 s, not a frame count.
    int frame = -1;
    for (const auto& e : log().Entries())
        if (e.message.find("Consent wait. Stop. Timeout") != std::string::npos) frame = static_cast<int>(e.frame);
    // At 60 frames a second the tolerance of 0.1 s is six frames, so a limit of 10 s accepts
    // frames 594 to 606.
    EXPECT_NEAR(frame / 60.0, App::kConsentWaitSeconds, 0.1);
}

// The first launch shows the form once. The second runs on the same data folder and must still ask
// the service for its state, but must not show the form again.
TEST_F(StartupTest, WhatTheFirstLaunchLeavesKeepsTheNextFromAsking) {
    EXPECT_TRUE(UMPHelper::IsFirst());
    MakeApp();
    ASSERT_TRUE(Started());
    EXPECT_FALSE(UMPHelper::IsFirst());
    EXPECT_EQ(engine::services::CallLog::Of("Consent", "ShowForm").size(), 1u);

    // The next launch finds the marker and the stored choice of this one in the data folder.
    TearDownWorldKeepingData();
    MakeApp();
    ASSERT_TRUE(Started());
    // The form list being empty and the request list holding one call also show that the call log
    // starts anew with the world, since the first launch made both calls.
    EXPECT_TRUE(engine::services::CallLog::Of("Consent", "ShowForm").empty());
    EXPECT_EQ(engine::services::CallLog::Of("Consent", "RequestInfoUpdate").size(), 1u);
    EXPECT_EQ(UMPHelper::Consent(), UserConsent::Given);
}

// For a moment both app objects exist. The crash reporter must get an error once, from the first
// object's receiver, and not a second time from the object that is going away.
TEST_F(StartupTest, ASecondAppObjectUnhooksItsLogReceiverAsItGoes) {
    App& first = MakeApp("First");
    MakeApp("Second");
    // Still within the frame in which the second object destroys itself.
    engine::Log::Error("boom");
    Step();
    // The first object stays the singleton. A second one does not take its place.
    EXPECT_EQ(App::singleton(), &first);
    engine::Log::Warning("only a warning");
    int booms = 0;
    for (const auto& l : CrashReporter::Lines()) booms += l == "boom";
    // Zero would mean that the first object's receiver was lost too, two that the second one's was
    // still hooked.
    EXPECT_EQ(booms, 1);
    // Warnings are not passed on to the crash reporter, only the error above is.
    for (const auto& l : CrashReporter::Lines()) EXPECT_EQ(l.find("only a warning"), std::string::npos);
}

TEST_F(StartupTest, AttributionSecretsAreFiveIntegers) {
    struct Case {
        const char* text;
        bool ok;
    };
    // The brackets are optional, but there must be exactly five numbers. A trailing comma leaves
    // the fifth one empty and fails. Negative numbers are allowed, and the largest 64-bit value
    // still fits, while the twenty-digit number overflows and is refused.
    const Case cases[] = {{"(1, 2, 3, 4, 5)", true},      {"1,2,3,4,5", true},    {"1,2,3,4", false},
                          {"1,2,3,4,5,6", false},         {"1,2,x,4,5", false},   {"", false},
                          {"7", false},                   {"1,2,3,4,", false},    {"-1,2,3,4,9223372036854775807", true},
                          {"1,2,3,4,99999999999999999999", false}};
    for (const auto& c : cases) {
        // A new array for each case keeps the parts of an earlier text out of the next one. What a
        // refused text leaves in it is not checked.
        std::int64_t parts[5]{};
        EXPECT_EQ(App::ParseAppSecret(c.text, parts), c.ok) << c.text;
    }
    std::int64_t parts[5]{};
    // Spaces around the numbers and inside the brackets are skipped.
    ASSERT_TRUE(App::ParseAppSecret("( 10,20 , 30,40,50 )", parts));
    EXPECT_EQ(parts[0], 10);
    EXPECT_EQ(parts[4], 50);
}

TEST_F(StartupTest, TheAttributionReportNamesTheAcquisitionChannelOfTheInstall) {
    using Halvern::Core::AnalyticsV2::DeviceInfoManager;
    struct Case {
        const char* name;
        engine::Json attribution;
        const char* channel;
    };
    // The channel is the network and the campaign joined by a space. Without a record it is
    // "Unknown".
    const Case cases[] = {
        {"a record", {{"network", "Google Ads"}, {"campaign", "spring"}}, "Google Ads spring"},
        {"no record", nullptr, "Unknown"},
    };
    // One launch: write the settings, script the attribution service, start the app and wait for
    // the report. The ASSERT inside leaves only this lambda, so the checks of the caller still run
    // after a failed start.
    auto launch = [this](const engine::Json& attribution) {
        // The raw string needs its own delimiter j, because the settings contain a bracket
        // followed by a quote, which would end a plain raw string.
        Write("Halvern/BuildSetting.json", R"j({"type": "Halvern.BuildSetting", "fields":
            {"_isOnDebugLogAtReleaseMode": true, "_adjust": "app-token", "_adjust_secret": "(1, 2, 3, 4, 5)"}})j");
        engine::services::StandIn::Override("attribution", {{"attribution", attribution}, {"attributionDelay", 0.5}});
        MakeApp();
        ASSERT_TRUE(Started());
        // The report comes 0.5 s after the service starts. Forty frames at 60 a second are about
        // 0.67 s, enough for it to arrive.
        Step(40);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        launch(c.attribution);
        auto start = engine::services::CallLog::Of("Attribution", "Start");
        ASSERT_EQ(start.size(), 1u);
        EXPECT_EQ(start[0].args.dump().find("app-token"), std::string::npos) << "the token is a key";
        // The service reports once even when there is no record, and that is how the channel
        // becomes "Unknown".
        EXPECT_EQ(engine::services::CallLog::Of("Attribution", "AttributionChanged").size(), 1u);
        EXPECT_EQ(DeviceInfoManager::UserAcquisitionChannel(), c.channel);
        // A missing file reads as empty text, in which the channel is not found, so the check also
        // proves that the file was written.
        EXPECT_NE(engine::Files::ReadAll(dataDir() + "/device_info.json").value_or("").find(c.channel), std::string::npos);
    }

    // The SDK reports again only what changed since it last told this device; the record keeps
    // the first known channel.
    TearDownWorldKeepingData();
    // These launches go on from the data of the loop's last case, "no record", so the order of the
    // cases matters. The same empty attribution again is no change and brings no report.
    launch(nullptr);
    EXPECT_TRUE(engine::services::CallLog::Of("Attribution", "AttributionChanged").empty());
    TearDownWorldKeepingData();
    launch({{"network", "Organic"}, {"campaign", ""}});
    EXPECT_EQ(engine::services::CallLog::Of("Attribution", "AttributionChanged").size(), 1u);
    // "Unknown" does not count as a known channel and is replaced. The space at the end comes from
    // joining the network with an empty campaign.
    EXPECT_EQ(DeviceInfoManager::UserAcquisitionChannel(), "Organic ");
    TearDownWorldKeepingData();
    // A different network is launched with now, yet the stored channel stays.
    launch({{"network", "Other"}, {"campaign", "x"}});
    EXPECT_EQ(DeviceInfoManager::UserAcquisitionChannel(), "Organic ");
}

TEST_F(StartupTest, AResumeAfterMoreThanFiveSecondsActivatesTheAppAgain) {
    App& app = MakeApp();
    ASSERT_TRUE(Started());
    auto activations = [] { return engine::services::CallLog::Of("Social", "ActivateApp").size(); };
    // The start itself activates the app, so the test compares with this count and not with zero.
    const auto before = activations();
    app.OnApplicationPause(true);
    // The clock is moved by hand with no frame between pause and resume, so the time away is
    // exactly 5.0 s and the limit itself can be tested.
    clock().Advance(5.0);
    app.OnApplicationPause(false);
    EXPECT_EQ(activations(), before) << "exactly 5 s away is not more than 5 s";
    app.OnApplicationPause(true);
    clock().Advance(5.5);
    app.OnApplicationPause(false);
    EXPECT_EQ(activations(), before + 1);
}

TEST_F(StartupTest, ACallbackThatThrowsIsCaughtAtTheServiceBoundary) {
    bool later = false;
    SocialSdk::Init([] { throw std::runtime_error("handler bug"); });
    // Queued after the throwing callback, it shows that the exception does not keep later
    // callbacks from running. The reference to the local is good because Step runs it within this
    // test.
    engine::services::StandIn::After("Social", "Other", 0, [&] { later = true; });
    Step(10);
    EXPECT_EQ(log().Count(engine::LogType::Error, "[Social] the callback of Init threw: handler bug"), 1);
    // The SDK counts as initialised although its callback failed.
    EXPECT_TRUE(SocialSdk::IsInitialized());
    EXPECT_TRUE(later);
}

}  // namespace
