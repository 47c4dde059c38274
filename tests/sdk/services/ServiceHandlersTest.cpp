// What each service's handlers send for each event kind, with the backend ready.
#include <gtest/gtest.h>

#include <functional>

#include "AnalyticsFixture.h"
#include "engine/core/Log.h"
#include "engine/io/Prefs.h"
#include "engine/services/AnalyticsBackend.h"
#include "engine/services/AttributionService.h"
#include "sdk/services/analytics/AnalyticsSender.h"
#include "sdk/services/analytics/handlers/DesignEventHandler_ByteBrew.h"
#include "sdk/services/analytics/handlers/FunnelEventHandler_Dummy.h"
#include "sdk/services/analytics/handlers/InterstitialEventHandler_Adjust.h"
#include "sdk/services/analytics/handlers/InterstitialEventHandler_Dummy.h"
#include "sdk/services/analytics/handlers/ResourceEventHandler_Dummy.h"
#include "sdk/services/app/App.h"
#include "sdk/services/records/User.h"

namespace {

using namespace Halvern::Core::AnalyticsV2;
using Halvern::Core::User;

// Fixture for tests that raise events through AnalyticsSender, or on a handler directly, and then
// compare what reached the call log. Expected calls are complete texts of service, method and JSON
// arguments, so a renamed key, a changed number format or a different key order fails a test just
// as a missing call does.
class ServiceHandlersTest : public sdk_testing::AnalyticsWorld {
protected:
    // The order matters. The base prepares the world first, then the readiness flag is raised,
    // because with it false the AnalyticsBackend handlers send nothing. The steps after Init let
    // start-up events go out, and the final Clear removes them so that a test sees just what it
    // raised itself.
    void SetUp() override {
        AnalyticsWorld::SetUp();
        Halvern::App::SetIsInitedFirebase(true);
        // The attribution service is started before any event is raised; the expected TrackEvent
        // and TrackAdRevenue texts carry "started":true.
        engine::services::AttributionService::Start("", "sandbox");
        AnalyticsSender::Init();
        Step(30);
        engine::services::CallLog::Clear();
    }
    // One row of a table: raise sends a single event, and calls holds everything the services must
    // log for it, in order. An empty list would mean that nothing may be logged.
    struct Case {
        const char* name;
        std::function<void()> raise;
        std::vector<std::string> calls;
    };
    // Clears the log before each row but resets nothing else. First flags, impression counters and
    // running timers carry over from row to row, so moving, adding or removing a row can change
    // what later rows must expect.
    void Run(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            engine::services::CallLog::Clear();
            c.raise();
            // Compares the whole list, so an extra call or a swapped pair fails as well as a
            // missing one. EXPECT rather than ASSERT lets the remaining rows run, and the row's
            // name tells which one failed.
            EXPECT_EQ(Calls(), c.calls) << c.name;
        }
    }
    // One fixed payment for the revenue row. The amount shows up there in two forms: as the JSON
    // number 0.0125 for the backend and attribution, and as the string "0.0125" in the ABTest
    // parameters.
    static RevenuePaidInfo Revenue() { return {"AppLovin", "unit-1", "levelend", "INTER", 0.0125}; }
};

// The rows form one continuous story. Interstitial events report is_first 1 up to and including
// the first Show, and 0 from the Click after it. Rewarded and banner events start again at 1, so
// the flag is kept per ad format and not shared.
TEST_F(ServiceHandlersTest, AdEventsReachTheServicesThatTakeTheirKind) {
    // The lambdas below capture these three references by reference. That is sound because Run
    // calls them before this function returns; a table stored for later use would leave them
    // dangling.
    auto& is = AnalyticsSender::AdsInterstitialEvent();
    auto& rv = AnalyticsSender::AdsRewardedVideoEvent();
    auto& bn = AnalyticsSender::AdsBannerEvent();
    // The failure rows show that noAdReason depends on the SDK as well as the code: 509 from
    // MaxSdk becomes "NoFill", the same 509 from Admob becomes "Unknown", and 520 from MaxSdk
    // becomes "Offline". The attribution tokens follow the counters: the interstitial Show makes
    // the total 1 and sends aia001 and aii001, then the rewarded Show makes the total 2 and sends
    // aia002 and air001. The rewarded duration is 0 because no frame is stepped between Show and
    // Complete.
    Run({
        {"interstitial load", [&] { is.Load("levelend"); },
         {R"(AnalyticsBackend LogEvent {"name":"ad_interstitial","params":{"action":"load","placement":"levelend","is_first":1}})",
          R"(ABTest CustomEvent {"name":"ad_is","params":{"action":"Load","placement":"levelend"}})"}},
        {"interstitial loaded", [&] { is.Loaded("levelend"); },
         {R"(GameAnalytics AddAdEvent {"action":"Loaded","type":"Interstitial","sdk":"applovin","placement":"levelend"})",
          R"(AnalyticsBackend LogEvent {"name":"ad_interstitial","params":{"action":"loaded","placement":"levelend","is_first":1}})",
          R"(ABTest CustomEvent {"name":"ad_is","params":{"action":"Loaded","placement":"levelend"}})"}},
        {"interstitial show: counted, milestones, tracked", [&] { is.Show("levelend"); },
         {R"(GameAnalytics AddAdEvent {"action":"Show","type":"Interstitial","sdk":"applovin","placement":"levelend"})",
          R"(AnalyticsBackend LogEvent {"name":"ad_interstitial","params":{"action":"complete","placement":"levelend","is_first":1}})",
          R"(Attribution TrackEvent {"token":"aia001","started":true})",
          R"(Attribution TrackEvent {"token":"aii001","started":true})",
          R"(ABTest TrackAdEvent {"type":"Interstitial","location":"levelend"})",
          R"(ABTest CustomEvent {"name":"ad_is","params":{"action":"Show","placement":"levelend"}})"}},
        {"interstitial click: no longer the first", [&] { is.Click("unit-1"); },
         {R"(GameAnalytics AddAdEvent {"action":"Clicked","type":"Interstitial","sdk":"applovin","placement":"unit-1"})",
          R"(AnalyticsBackend LogEvent {"name":"ad_interstitial","params":{"action":"click","placement":"unit-1","is_first":0}})",
          R"(ABTest CustomEvent {"name":"ad_is","params":{"action":"Click","unit_id":"unit-1"}})"}},
        {"interstitial complete", [&] { is.Complete("levelend"); },
         {R"(AnalyticsBackend LogEvent {"name":"ad_interstitial","params":{"action":"complete","placement":"levelend","is_first":0}})",
          R"(ABTest CustomEvent {"name":"ad_is","params":{"action":"Complete","placement":"levelend"}})"}},
        {"interstitial load failure is a load failure", [&] { is.FailedToLoad("levelend", EErrorFromType::MaxSdk, 509, "no fill"); },
         {R"(GameAnalytics AddAdEvent {"action":"FailedLoad","type":"Interstitial","sdk":"applovin","placement":"levelend","noAdReason":"NoFill"})",
          R"(AnalyticsBackend LogEvent {"name":"ad_interstitial","params":{"action":"fail_load","placement":"levelend","fail_platform":"MaxSdk","fail_code":"509"}})",
          R"(ABTest CustomEvent {"name":"ad_is","params":{"action":"FailedToLoad","error_code":"509","error_str":"no fill","error_type":"MaxSdk","placement":"levelend"}})"}},
        {"interstitial show failure from another SDK", [&] { is.FailedToShow("levelend", EErrorFromType::Admob, 509); },
         {R"(GameAnalytics AddAdEvent {"action":"FailedShow","type":"Interstitial","sdk":"applovin","placement":"levelend","noAdReason":"Unknown"})",
          R"(AnalyticsBackend LogEvent {"name":"ad_interstitial","params":{"action":"fail_show","placement":"levelend","fail_platform":"Admob","fail_code":"509"}})",
          R"(ABTest CustomEvent {"name":"ad_is","params":{"action":"FailedToShow","error_code":"509","error_str":"","error_type":"Admob","placement":"levelend"}})"}},
        {"interstitial revenue", [&] { is.RevenuePaid("unit-1", Revenue()); },
         {R"(AnalyticsBackend LogEvent {"name":"ad_impression","params":{"ad_platform":"applovin","ad_source":"AppLovin","ad_unit_name":"unit-1","ad_format":"INTER","currency":"USD","value":0.0125,"revenue":0.0125}})",
          R"(Attribution TrackAdRevenue {"source":"applovin_max_sdk","revenue":0.0125,"currency":"USD","network":"AppLovin","unit":"unit-1","placement":"levelend","started":true})",
          R"(ABTest CustomEvent {"name":"ad_is","params":{"action":"RevenuePaid","network_name":"AppLovin","network_placement":"INTER","placement":"levelend","revenue":"0.0125","unit_id":"unit-1"}})"}},
        {"rewarded show: the backend first", [&] { rv.Show("Office"); },
         {R"(AnalyticsBackend LogEvent {"name":"ad_rewarded","params":{"action":"show","placement":"Office","is_first":1}})",
          R"(GameAnalytics StartTimer {"key":"Office"})",
          R"(GameAnalytics AddAdEvent {"action":"Show","type":"RewardedVideo","sdk":"applovin","placement":"Office"})",
          R"(Attribution TrackEvent {"token":"aia002","started":true})",
          R"(Attribution TrackEvent {"token":"air001","started":true})",
          R"(ABTest CustomEvent {"name":"ad_rv","params":{"action":"Show","placement":"Office"}})"}},
        {"rewarded complete", [&] { rv.Complete("Office"); },
         {R"(AnalyticsBackend LogEvent {"name":"ad_rewarded","params":{"action":"click","placement":"Office","is_first":0}})",
          R"(GameAnalytics StopTimer {"key":"Office","duration":0})",
          R"(GameAnalytics AddAdEvent {"action":"RewardReceived","type":"RewardedVideo","sdk":"applovin","placement":"Office","duration":0})",
          R"(ABTest TrackAdEvent {"type":"Reward","location":"Office"})",
          R"(ABTest CustomEvent {"name":"ad_rv","params":{"action":"Complete","placement":"Office"}})"}},
        {"rewarded click: game analytics takes none", [&] { rv.Click("unit-2"); },
         {R"(AnalyticsBackend LogEvent {"name":"ad_rewarded","params":{"action":"click","placement":"unit-2","is_first":0}})",
          R"(ABTest CustomEvent {"name":"ad_rv","params":{"action":"Click","unit_id":"unit-2"}})"}},
        {"rewarded failed complete", [&] { rv.FailedToComplete("Office", EErrorFromType::MaxSdk, 520); },
         {R"(AnalyticsBackend LogEvent {"name":"ad_rewarded","params":{"action":"fail_complete","placement":"Office","fail_platform":"MaxSdk","fail_code":"520"}})",
          R"(GameAnalytics StopTimer {"key":"Office","duration":0})",
          R"(GameAnalytics AddAdEvent {"action":"FailedShow","type":"RewardedVideo","sdk":"applovin","placement":"Office","noAdReason":"Offline"})",
          R"(ABTest CustomEvent {"name":"ad_rv","params":{"action":"FailedToComplete","error_code":"520","error_str":"","error_type":"MaxSdk","placement":"Office"}})"}},
        {"banner show counts nothing", [&] { bn.Show("bottom"); },
         {R"(AnalyticsBackend LogEvent {"name":"ad_banner","params":{"action":"show","placement":"bottom","is_first":1}})",
          R"(ABTest CustomEvent {"name":"ad_bn","params":{"action":"Show","placement":"bottom"}})"}},
        {"banner click", [&] { bn.Click("unit-3"); },
         {R"(GameAnalytics AddAdEvent {"action":"Clicked","type":"Banner","sdk":"applovin","placement":"unit-3"})",
          R"(AnalyticsBackend LogEvent {"name":"ad_banner","params":{"action":"click","placement":"unit-3","is_first":0}})",
          R"(ABTest CustomEvent {"name":"ad_bn","params":{"action":"Click","unit_id":"unit-3"}})"}},
        {"banner failed complete", [&] { bn.FailedToComplete("bottom", EErrorFromType::MaxSdk, 1); },
         {R"(AnalyticsBackend LogEvent {"name":"ad_banner","params":{"action":"fail_complete","placement":"bottom","fail_platform":"MaxSdk","fail_code":"1"}})",
          R"(ABTest CustomEvent {"name":"ad_bn","params":{"action":"FailedToComplete","error_code":"1","error_str":"","error_type":"MaxSdk","placement":"bottom"}})"}},
    });
    // The total of 2 is one interstitial Show plus one rewarded Show. The banner Show leaves it
    // alone, and so do the load, click, complete, failure and revenue rows. A larger number here
    // would mean that two handlers count the same Show.
    EXPECT_EQ(User::AdImpressionCount(), 2);
    EXPECT_EQ(User::IsImpressionCount(), 1);
    EXPECT_EQ(User::RvImpressionCount(), 1);
}

// Covers the kinds that are not interstitial, rewarded or banner ads. Not every service takes each
// kind: the notification reaches the backend alone, the native ad skips ABTest, and the app-open
// ad skips GameAnalytics.
TEST_F(ServiceHandlersTest, OtherKindsReachTheServicesThatTakeThem) {
    // Payments arrive in hundredths: 199 becomes 1.99, held as a float and widened to double,
    // hence 1.9900000095367432 in the expected text. The design value 0.1f is widened to
    // 0.10000000149011612 for GameAnalytics in the same way, while ABTest gets the short text
    // "0.1". These digits are exact, so computing in double instead would fail the rows.
    Run({
        {"resource source", [] { AnalyticsSender::ResourceEvent().Source("coin", 30, "bed", "b1"); },
         {R"(GameAnalytics AddResourceEvent {"flow":"Source","currency":"coin","amount":30.0,"itemType":"bed","itemId":"b1"})",
          R"(AnalyticsBackend LogEvent {"name":"earn_virtual_currency","params":{"virtual_currency_name":"coin","value":30,"placement":"bed","item_name":"b1"}})",
          R"(ABTest CustomEvent {"name":"Source","params":{"amount":"30","currency":"coin","itemId":"b1","placement":"bed"}})"}},
        {"resource sink", [] { AnalyticsSender::ResourceEvent().Sink("coin", 5, "shop", "s"); },
         {R"(GameAnalytics AddResourceEvent {"flow":"Sink","currency":"coin","amount":5.0,"itemType":"shop","itemId":"s"})",
          R"(AnalyticsBackend LogEvent {"name":"spend_virtual_currency","params":{"virtual_currency_name":"coin","value":5,"placement":"shop","item_name":"s"}})",
          R"(ABTest CustomEvent {"name":"Sink","params":{"amount":"5","currency":"coin","itemId":"s","placement":"shop"}})"}},
        {"payment of 199 in any currency", [] { AnalyticsSender::PaymentEvent().Send("noads", "KRW", 199, "iap", "noads_1", "shop"); },
         {R"(GameAnalytics AddBusinessEvent {"currency":"KRW","amount":199,"itemType":"iap","itemId":"noads_1","cartType":"shop"})",
          R"(AnalyticsBackend LogEvent {"name":"in_app_purchase","params":{"action":"in_app_purchase","currency":"KRW","amount":199,"item_type":"iap","item_id":"noads_1","cart_type":"shop"}})",
          R"(Attribution TrackEvent {"token":"noads","revenue":1.9900000095367432,"currency":"KRW","started":true})",
          R"(ABTest InAppPurchase {"store":"Android","currency":"USD","amount":1.9900000095367432,"itemId":"noads_1","category":"iap"})"}},
        {"a price that breaks the cents rule", [] { AnalyticsSender::PaymentEvent().Send("p", "USD", 250, "iap", "x", "shop"); },
         {R"(GameAnalytics AddBusinessEvent {"currency":"USD","amount":250,"itemType":"iap","itemId":"x","cartType":"shop"})",
          R"(AnalyticsBackend LogEvent {"name":"in_app_purchase","params":{"action":"in_app_purchase","currency":"USD","amount":250,"item_type":"iap","item_id":"x","cart_type":"shop"}})",
          R"(ABTest InAppPurchase {"store":"Android","currency":"USD","amount":2.5,"itemId":"x","category":"iap"})"}},
        {"design event with categories and a value", [] { AnalyticsSender::DesignEvent().SendEvent("shop", "open", "coins", 0.1f); },
         {R"(GameAnalytics AddDesignEvent {"eventName":"shop:open:coins","value":0.10000000149011612})",
          R"(ABTest CustomEvent {"name":"shop","params":{"call_cnt":"0","category_main":"shop","category_sub_1":"open","event_name":"coins","event_value":"0.1"}})"}},
        {"notification", [] { AnalyticsSender::MobileNotificationEvent().Send("open", "daily"); },
         {R"(AnalyticsBackend LogEvent {"name":"notification","params":{"action":"open","placement":"daily"}})"}},
        {"native ad show", [] { AnalyticsSender::NativeAdEvent().Show("feed"); },
         {R"(GameAnalytics AddDesignEvent {"eventName":"NativeAd:Show:feed"})",
          R"(AnalyticsBackend LogEvent {"name":"ad_native","params":{"action":"show","placement":"feed","is_first":1}})"}},
        {"app-open ad show", [] { AnalyticsSender::AdsAppOpen().Show("start"); },
         {R"(AnalyticsBackend LogEvent {"name":"ad_openad","params":{"action":"complete","placement":"start","is_first":1}})",
          R"(ABTest TrackAdEvent {"type":"Interstitial","location":"start"})",
          R"(ABTest CustomEvent {"name":"ad_op","params":{"action":"Show","placement":"start"}})"}},
    });
    // The 250 payment is 2.5 after the division. The attribution handler refuses it with this
    // error and sends no TrackEvent, while the other three services still receive the payment. The
    // count of 1 also shows that the 199 payment passed without this complaint.
    EXPECT_EQ(log().Count(engine::LogType::Error, "[PaymentEventHandler_Adjust] found invalid price. 2.5,  itemType: iap,  itemId: x"), 1);
}

// The names are chosen so that one is a prefix of the other. A counter looked up by a shortened or
// partly matched name would mix "level:1" with "level:10".
TEST_F(ServiceHandlersTest, DesignCountersAreKeyedByTheWholeEventName) {
    auto& d = AnalyticsSender::DesignEvent();
    d.SendEvent("level:1");
    d.SendEvent("level:10");
    // Here "A" is the category and "level:1" the event name. ABTest receives the category as the
    // name of its event, yet the counter continues from the first call because the category is not
    // part of the key.
    d.SendEvent("A", "level:1");  // another overload, the same event name
    auto ab = Of("ABTest", "CustomEvent");
    // ASSERT, because the indexing below would run past the end of a shorter list.
    ASSERT_EQ(ab.size(), 3u);
    // call_cnt is the number of earlier calls with the same event name, not counting the present
    // one. "level:1" therefore sends "0" on its first call and "1" on its second, which is the
    // third event in the list.
    EXPECT_EQ(ab[0].args["params"]["call_cnt"], "0");
    EXPECT_EQ(ab[1].args["params"]["call_cnt"], "0");
    EXPECT_EQ(ab[2].args["name"], "A");
    EXPECT_EQ(ab[2].args["params"]["call_cnt"], "1");
    // The stored value counts finished calls, so it is one more than the last call_cnt sent: 2
    // after "0" and "1". The key is a fixed prefix plus the full event name; changing either would
    // restart the counters of existing installs.
    EXPECT_EQ(engine::Prefs::GetInt("deh_bb_level:1"), 2);
    EXPECT_EQ(engine::Prefs::GetInt("deh_bb_level:10"), 1);
}

// German writes 2.5 as "2,5". Formatting that follows the global C++ locale would put the comma
// into the parameters, and the services would receive a different text depending on the process's
// settings.
TEST_F(ServiceHandlersTest, NumbersAreWrittenTheSameUnderAnyProcessLocale) {
    // The call returns the previous global locale, which is kept for restoring, and leaves the
    // classic one in force. If the next step throws, the test goes on under the classic locale.
    std::locale old = std::locale::global(std::locale::classic());
    try {
        // Constructing a named locale throws when the system does not have it. This happens before
        // global is called, so nothing is half changed.
        std::locale::global(std::locale("de_DE.UTF-8"));
    } catch (const std::exception&) {
        // The locale is not installed: the shortest round-trip form is still what is checked.
    }
    AnalyticsSender::DesignEvent().SendEvent("v", 2.5f);
    // The last field, 1e-7, is small enough for the shortest form to use an exponent, so this
    // covers the second way a number can be written. The two values pass through different
    // handlers, design and banner.
    AnalyticsSender::AdsBannerEvent().RevenuePaid("u", {"n", "u", "p", "np", 1e-7});
    // Restored before the checks, because a failing ASSERT returns from the function at once and
    // would leave the German locale set for the tests that follow.
    std::locale::global(old);
    auto ab = Of("ABTest", "CustomEvent");
    ASSERT_EQ(ab.size(), 2u);
    EXPECT_EQ(ab[0].args["params"]["event_value"], "2.5");
    // The exponent has two digits, "1e-07", even though the literal in the source has one.
    EXPECT_EQ(ab[1].args["params"]["revenue"], "1e-07");
}

// Checks the timer that the rewarded Show starts under the placement's name and that Complete
// stops. Both calls must use the same placement, "Office", for the timer to be found again.
TEST_F(ServiceHandlersTest, TheRewardedDurationRunsFromShowToClose) {
    auto& rv = AnalyticsSender::AdsRewardedVideoEvent();
    rv.Show("Office");
    // 90 steps make 1.5 seconds, so a step is one sixtieth of a second.
    Step(90);  // a second and a half of the ad
    rv.Complete("Office");
    auto ad = Of("GameAnalytics", "AddAdEvent");
    // Of keeps just the AddAdEvent calls, so index 0 is the Show and index 1 the Complete; the
    // timer calls are filtered out.
    ASSERT_EQ(ad.size(), 2u);
    EXPECT_EQ(ad[1].args["action"], "RewardReceived");
    // The duration is in milliseconds: 1.5 seconds is 1500. The tolerance of 20 is a little more
    // than one step of about 16.7 ms, so being off by one frame passes and being off by two fails.
    EXPECT_NEAR(ad[1].args["duration"].get<double>(), 1500, 20);
}

TEST_F(ServiceHandlersTest, BeforeTheBackendIsReadyItsEventsAreDroppedAndShowStillClearsTheFirstFlag) {
    // Undoes what SetUp switched on. The handlers are already registered at this point, so the
    // flag is looked up when an event is sent and not once at Init.
    Halvern::App::SetIsInitedFirebase(false);
    auto& is = AnalyticsSender::AdsInterstitialEvent();
    is.Show("levelend");
    AnalyticsSender::CustomEvent().Send("prompt_ratings");
    EXPECT_TRUE(Of("AnalyticsBackend").empty());
    // The two are the ad_is event from Show and the prompt_ratings event.
    EXPECT_EQ(Of("ABTest", "CustomEvent").size(), 2u);  // the others do not wait
    // The readiness comes from the dependency check's answer on another thread.
    engine::services::AnalyticsBackend::CheckAndFixDependenciesAsync(
        [](bool available) { Halvern::App::SetIsInitedFirebase(available); });
    // Frames have to be stepped for the answer to take effect in the app. The ASSERT that follows
    // also protects the last check: with the flag still false there would be no LogEvent, and
    // back() on an empty list is undefined.
    Step(40);
    ASSERT_TRUE(Halvern::App::IsInitedFirebase());
    is.Load("levelend");
    // This Load is the first interstitial event the backend receives, yet it reports 0. The flag
    // was cleared by the earlier Show although that event never went out.
    EXPECT_EQ(Of("AnalyticsBackend", "LogEvent").back().args["params"]["is_first"], 0);
}

// The handlers are built and called directly here, without AnalyticsSender, so the effect of each
// can be seen alone.
TEST_F(ServiceHandlersTest, LogOnlyHandlersSendNothingButWouldCountImpressionsTwice) {
    Handlers::InterstitialEventHandler_Dummy dummy;
    Handlers::InterstitialEventHandler_Adjust adjust;
    dummy.Show("levelend");
    adjust.Show("levelend");
    // Each of the two handlers adds one impression in its own Show, so a single ad shown through
    // both is counted as two. Registering both for the same ad would double the counters and make
    // the milestones fire early.
    EXPECT_EQ(User::AdImpressionCount(), 2);
    EXPECT_EQ(User::IsImpressionCount(), 2);
    // The line reports adImpCnt 1, not 0: the dummy raises the counter before it writes the log.
    EXPECT_EQ(log().Count(engine::LogType::Log,
                          "<color=#88ff55>[AnalyticsV2.Interstitial.Show]</color> placement: levelend,  adImpCnt: 1,  rvImpCnt: 0"),
              1);
    // Temporaries are enough, since the calls finish within the statement. The funnel line joins
    // category, name and action, giving "Normal:x:End" for these arguments.
    Handlers::FunnelEventHandler_Dummy().SendFunnelEvent(Handlers::EFunnelCategory::Normal, Handlers::EFunnelAction::End, "x");
    Handlers::ResourceEventHandler_Dummy().Sink("coin", 3, "shop", "i");
    EXPECT_EQ(log().Count(engine::LogType::Log, "<color=ff8855>[Analytics]</color> SendFunnelEvent\nNormal:x:End"), 1);
    EXPECT_EQ(log().Count(engine::LogType::Log, "Sink\n  - currency: coin,  amount: 3,  placement: shop,  itemId: i"), 1);
    // Only the attribution handler sent its milestones.
    EXPECT_EQ(Calls(), (std::vector<std::string>{R"(Attribution TrackEvent {"token":"aia002","started":true})"}));
}

}  // namespace
