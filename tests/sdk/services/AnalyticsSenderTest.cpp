// The fan-out: one initialisation, the delegators' handler lists, the version dimension, the
// first-open event and what reaches the handlers unchanged.
#include <gtest/gtest.h>

#include <typeindex>

#include "AnalyticsFixture.h"
#include "engine/core/Log.h"
#include "engine/io/Prefs.h"
#include "engine/platform/Application.h"
#include "engine/services/AttributionService.h"
#include "sdk/services/analytics/AdjustEventSettings.h"
#include "sdk/services/analytics/AnalyticsSender.h"
#include "sdk/services/analytics/handlers/BannerEventHandler_Adjust.h"
#include "sdk/services/analytics/handlers/BannerEventHandler_ByteBrew.h"
#include "sdk/services/analytics/handlers/BannerEventHandler_Firebase.h"
#include "sdk/services/analytics/handlers/BannerEventHandler_GameAnalytics.h"
#include "sdk/services/analytics/handlers/CustomEventHandler_ByteBrew.h"
#include "sdk/services/analytics/handlers/CustomEventHandler_Firebase.h"
#include "sdk/services/analytics/handlers/DesignEventHandler_ByteBrew.h"
#include "sdk/services/analytics/handlers/DesignEventHandler_GameAnalytics.h"
#include "sdk/services/analytics/handlers/FunnelEventHandler_ByteBrew.h"
#include "sdk/services/analytics/handlers/FunnelEventHandler_GameAnalytics.h"
#include "sdk/services/analytics/handlers/InterstitialEventHandler_Adjust.h"
#include "sdk/services/analytics/handlers/InterstitialEventHandler_ByteBrew.h"
#include "sdk/services/analytics/handlers/InterstitialEventHandler_Firebase.h"
#include "sdk/services/analytics/handlers/InterstitialEventHandler_GameAnalytics.h"
#include "sdk/services/analytics/handlers/MobileNotificationEventHandler_Firebase.h"
#include "sdk/services/analytics/handlers/NativeAdEventHandler_Firebase.h"
#include "sdk/services/analytics/handlers/NativeAdEventHandler_GameAnalytics.h"
#include "sdk/services/analytics/handlers/OpenAdEventHandler_ByteBrew.h"
#include "sdk/services/analytics/handlers/OpenAdEventHandler_Firebase.h"
#include "sdk/services/analytics/handlers/PaymentEventHandler_Adjust.h"
#include "sdk/services/analytics/handlers/PaymentEventHandler_ByteBrew.h"
#include "sdk/services/analytics/handlers/PaymentEventHandler_Firebase.h"
#include "sdk/services/analytics/handlers/PaymentEventHandler_GameAnalytics.h"
#include "sdk/services/analytics/handlers/ResourceEventHandler_ByteBrew.h"
#include "sdk/services/analytics/handlers/ResourceEventHandler_Firebase.h"
#include "sdk/services/analytics/handlers/ResourceEventHandler_GameAnalytics.h"
#include "sdk/services/analytics/handlers/RewardedEventHandler_Adjust.h"
#include "sdk/services/analytics/handlers/RewardedEventHandler_ByteBrew.h"
#include "sdk/services/analytics/handlers/RewardedEventHandler_Firebase.h"
#include "sdk/services/analytics/handlers/RewardedEventHandler_GameAnalytics.h"
#include "sdk/services/analytics/handlers/StageEventHandler_Adjust.h"
#include "sdk/services/analytics/handlers/StageEventHandler_ByteBrew.h"
#include "sdk/services/analytics/handlers/StageEventHandler_Firebase.h"
#include "sdk/services/analytics/handlers/StageEventHandler_Funnel.h"
#include "sdk/services/analytics/handlers/StageEventHandler_GameAnalytics.h"
#include "sdk/services/app/App.h"

namespace {

using namespace Halvern::Core::AnalyticsV2;
using namespace Halvern::Core::AnalyticsV2::Handlers;
using engine::services::AttributionService;

// Compares handler lists by type and counts logged calls. The sender keeps static state, so tests
// that need a second start in the same process clear its flag with SetIsInited(false).
class AnalyticsSenderTest : public sdk_testing::AnalyticsWorld {
protected:
    // Lists the concrete handler classes in the order the delegator holds them. typeid is applied
    // to the dereferenced handler, so it gives the dynamic type and not the interface type.
    template <class D>
    static std::vector<std::type_index> Types(const D& d) {
        std::vector<std::type_index> out;
        for (std::size_t i = 0; i < d.HandlerCount(); ++i) out.emplace_back(typeid(*d.HandlerAt(i)));
        return out;
    }
    // Builds the matching list from the template arguments in the order written, so one comparison
    // checks types, order and length. Callers wrap the call in parentheses, since the macro would
    // otherwise split its arguments at the commas between the types.
    template <class... H>
    static std::vector<std::type_index> Expect() {
        return {std::type_index(typeid(H))...};
    }
    static int Count(const char* service, const char* call) { return static_cast<int>(Of(service, call).size()); }
};

TEST_F(AnalyticsSenderTest, AGetterBeforeStartUpInitialisesOnceAndTheLaterInitReturns) {
    EXPECT_FALSE(AnalyticsSender::IsInited());
    // No Init() has run yet: fetching the delegator is what starts the sender, and the event is
    // sent on the delegator that comes back.
    AnalyticsSender::FunnelEvent().SendFunnelEvent(EFunnelCategory::Tutorial, EFunnelAction::Start, "x");
    EXPECT_TRUE(AnalyticsSender::IsInited());
    // Delivered after the fan-out was built, not lost.
    EXPECT_EQ(Count("GameAnalytics", "AddDesignEvent"), 1);
    // The sender is already started, so neither this Init() nor the next getter may add a second
    // Initialize or dimension call.
    AnalyticsSender::Init();
    AnalyticsSender::StageEvent();
    EXPECT_EQ(Count("GameAnalytics", "Initialize"), 1);
    EXPECT_EQ(Count("GameAnalytics", "SetCustomDimension01"), 1);
    auto ga = Calls("GameAnalytics");
    // Guards the fixed indexes below. The build version has to be logged ahead of Initialize, and
    // the impression subscription after it.
    ASSERT_GE(ga.size(), 4u);
    EXPECT_EQ(ga[0], "GameAnalytics SetBuild {\"build\":\"" + engine::Application::version() + "\"}");
    EXPECT_EQ(ga[1], "GameAnalytics Initialize {}");
    EXPECT_EQ(ga[2], "GameAnalytics SubscribeMaxImpressions {}");
}

TEST_F(AnalyticsSenderTest, AGetterReachedWhileTheSenderInitialisesStartsNoSecondInitialisation) {
    // The settings' log line is written inside Init; an event raised from it re-enters the sender.
    bool raised = false;
    // The hook runs inside the logging call and holds references to locals of this test, so it is
    // removed again before they go out of scope.
    int hook = engine::Log::AddHook([&](const engine::LogEntry& e) {
        if (raised || e.message.find("AnalyticsV2.Sender.LoadSettings") == std::string::npos) return;
        // Set before the event is raised, because sending may write log lines of its own and come
        // back into this hook.
        raised = true;
        AnalyticsSender::CustomEvent().Send("during_init");
    });
    AnalyticsSender::Init();
    engine::Log::RemoveHook(hook);
    // Without this check the test would also pass if the log text changed and the hook did
    // nothing.
    ASSERT_TRUE(raised);
    EXPECT_TRUE(AnalyticsSender::IsInited());
    EXPECT_EQ(Count("GameAnalytics", "Initialize"), 1);
    EXPECT_EQ(Count("GameAnalytics", "SetCustomDimension01"), 1);
}

TEST_F(AnalyticsSenderTest, EventsRaisedWhileTheSenderInitialisesAreDeliveredOnce) {
    // Raised from the settings' log line inside Init, before any delegator is built.
    bool raised = false;
    int hook = engine::Log::AddHook([&](const engine::LogEntry& e) {
        if (raised || e.message.find("AnalyticsV2.Sender.LoadSettings") == std::string::npos) return;
        raised = true;
        AnalyticsSender::CustomEvent().Send("during_init");
        AnalyticsSender::FunnelEvent().SendFunnelEvent(EFunnelCategory::Tutorial, EFunnelAction::Start, "during_init");
    });
    AnalyticsSender::Init();
    engine::Log::RemoveHook(hook);
    ASSERT_TRUE(raised);
    // The early events come first because they were raised while the settings were loading, ahead
    // of the service set-up. The custom event gives one ABTest line. The funnel event gives two, a
    // GameAnalytics design event and an ABTest custom event, both named category, step and action
    // joined by colons: Tutorial:during_init:Start. No AnalyticsBackend line is expected here,
    // where the App's Firebase flag has not been set.
    EXPECT_EQ(Calls(), (std::vector<std::string>{
                           R"(ABTest CustomEvent {"name":"during_init","params":{}})",
                           R"(GameAnalytics AddDesignEvent {"eventName":"Tutorial:during_init:Start"})",
                           R"(ABTest CustomEvent {"name":"Tutorial:during_init:Start"})",
                           "GameAnalytics SetBuild {\"build\":\"" + engine::Application::version() + "\"}",
                           R"(GameAnalytics Initialize {})",
                           R"(GameAnalytics SubscribeMaxImpressions {})",
                           R"(GameAnalytics SetCustomDimension01 {"value":"NEW"})",
                       }));
    // The delegators built early were kept, not rebuilt empty or twice.
    EXPECT_EQ(Types(AnalyticsSender::CustomEvent()), (Expect<CustomEventHandler_Firebase, CustomEventHandler_ByteBrew>()));
    AnalyticsSender::FunnelEvent().SendFunnelEvent(EFunnelCategory::Tutorial, EFunnelAction::End, "after");
    // One design event from the hook and one from the call above.
    EXPECT_EQ(Count("GameAnalytics", "AddDesignEvent"), 2);
    // The custom event and the funnel event from the hook, plus the funnel event sent afterwards.
    // A handler list filled twice would raise this number.
    EXPECT_EQ(Count("ABTest", "CustomEvent"), 3);
}

// The order shows from outside: a funnel event is logged at GameAnalytics before ABTest, just as
// its two handlers are listed. Reordering a list changes the sequence that whole-log checks
// compare.
TEST_F(AnalyticsSenderTest, EachDelegatorHoldsItsServicesInTheirFixedOrder) {
    AnalyticsSender::Init();
    EXPECT_EQ(Types(AnalyticsSender::StageEvent()),
              (Expect<StageEventHandler_GameAnalytics, StageEventHandler_Firebase, StageEventHandler_Adjust,
                      StageEventHandler_Funnel, StageEventHandler_ByteBrew>()));
    EXPECT_EQ(Types(AnalyticsSender::AdsAppOpen()), (Expect<OpenAdEventHandler_Firebase, OpenAdEventHandler_ByteBrew>()));
    EXPECT_EQ(Types(AnalyticsSender::AdsInterstitialEvent()),
              (Expect<InterstitialEventHandler_GameAnalytics, InterstitialEventHandler_Firebase,
                      InterstitialEventHandler_Adjust, InterstitialEventHandler_ByteBrew>()));
    // The one ad kind whose backend handler comes first.
    EXPECT_EQ(Types(AnalyticsSender::AdsRewardedVideoEvent()),
              (Expect<RewardedEventHandler_Firebase, RewardedEventHandler_GameAnalytics, RewardedEventHandler_Adjust,
                      RewardedEventHandler_ByteBrew>()));
    EXPECT_EQ(Types(AnalyticsSender::AdsBannerEvent()),
              (Expect<BannerEventHandler_GameAnalytics, BannerEventHandler_Firebase, BannerEventHandler_Adjust,
                      BannerEventHandler_ByteBrew>()));
    EXPECT_EQ(Types(AnalyticsSender::NativeAdEvent()),
              (Expect<NativeAdEventHandler_GameAnalytics, NativeAdEventHandler_Firebase>()));
    EXPECT_EQ(Types(AnalyticsSender::ResourceEvent()),
              (Expect<ResourceEventHandler_GameAnalytics, ResourceEventHandler_Firebase, ResourceEventHandler_ByteBrew>()));
    EXPECT_EQ(Types(AnalyticsSender::FunnelEvent()), (Expect<FunnelEventHandler_GameAnalytics, FunnelEventHandler_ByteBrew>()));
    EXPECT_EQ(Types(AnalyticsSender::CustomEvent()), (Expect<CustomEventHandler_Firebase, CustomEventHandler_ByteBrew>()));
    EXPECT_EQ(Types(AnalyticsSender::PaymentEvent()),
              (Expect<PaymentEventHandler_GameAnalytics, PaymentEventHandler_Firebase, PaymentEventHandler_Adjust,
                      PaymentEventHandler_ByteBrew>()));
    EXPECT_EQ(Types(AnalyticsSender::DesignEvent()), (Expect<DesignEventHandler_GameAnalytics, DesignEventHandler_ByteBrew>()));
    EXPECT_EQ(Types(AnalyticsSender::MobileNotificationEvent()), (Expect<MobileNotificationEventHandler_Firebase>()));
}

TEST_F(AnalyticsSenderTest, WithoutTheAutoFunnelTheStageDelegatorHoldsFourHandlers) {
    // Must come before the first getter, which starts the sender and loads the settings. Only the
    // Funnel handler drops out, and the others keep their relative order.
    WriteSettings(false);
    EXPECT_EQ(Types(AnalyticsSender::StageEvent()),
              (Expect<StageEventHandler_GameAnalytics, StageEventHandler_Firebase, StageEventHandler_Adjust,
                      StageEventHandler_ByteBrew>()));
}

TEST_F(AnalyticsSenderTest, TheFirstVersionRunReportsNewAndEveryLaterOneOld) {
    const std::string current = engine::Application::version();
    AnalyticsSender::Init();
    // Nothing was stored before this first start, so the dimension is NEW and the running version
    // is saved. The log keeps the calls of both starts, so back() picks the one just made.
    EXPECT_EQ(Of("GameAnalytics", "SetCustomDimension01").back().args["value"], "NEW");
    EXPECT_EQ(engine::Prefs::GetString(AnalyticsSender::kVersionKey), current);

    engine::Prefs::SetString(AnalyticsSender::kVersionKey, "0.0.1");
    // Clearing the flag lets Init() run in full again, standing for the next launch of the app.
    AnalyticsSender::SetIsInited(false);
    AnalyticsSender::Init();
    EXPECT_EQ(Of("GameAnalytics", "SetCustomDimension01").back().args["value"], "OLD");
    // The stored version is not overwritten by the current one. It goes on naming the version
    // first run, which is why a later version is reported as OLD.
    EXPECT_EQ(engine::Prefs::GetString(AnalyticsSender::kVersionKey), "0.0.1");
}

TEST_F(AnalyticsSenderTest, TheFirstOpenEventWaitsForAttributionAndIsMarkedOnlyOnceSent) {
    AnalyticsSender::Init();
    Step(5);
    // Attribution has not been started, so the sender must hold the event back rather than send it
    // or drop it.
    EXPECT_EQ(Count("Attribution", "TrackEvent"), 0);
    EXPECT_FALSE(engine::Prefs::HasKey("fopen1"));  // a run ending now sends it next time

    AttributionService::Start("", "sandbox");
    // Gives the waiting sender frames in which to notice that attribution has started. The event
    // then goes out by itself, with no further call to the sender.
    Step(12);
    auto tracked = Of("Attribution", "TrackEvent");
    ASSERT_EQ(tracked.size(), 1u);
    // The token comes from the first-open record in the fixture's settings. The same text is the
    // preference key that marks the event as sent.
    EXPECT_EQ(tracked[0].args["token"], "fopen1");
    EXPECT_EQ(tracked[0].args["started"], true);
    EXPECT_EQ(engine::Prefs::GetInt("fopen1"), 1);

    // A later initialisation (the next run) finds the flag.
    AnalyticsSender::SetIsInited(false);
    AnalyticsSender::Init();
    Step(2);
    // The count covers the whole test, so 1 means the second start added nothing.
    EXPECT_EQ(Count("Attribution", "TrackEvent"), 1);
}

TEST_F(AnalyticsSenderTest, MilestoneTokensAreKeyedByTheirWholeText) {
    // The key is the style number, the action number and the value, joined by underscores. The
    // separators matter: without them 10, 1, 17 and 10, 11, 7 would both read 10117 and one token
    // would hide the other.
    EXPECT_EQ(AdjustEventSettings::SpecificKey(ESpecificValueStyle::Level, ESpecificActionStyle::Start, 7), "10_1_7");
    // Many records: each finds its own token, none hides another.
    std::string records;
    // Builds 3000 Level/End records with tokens t0 to t2999. The comma goes in front of each
    // record but the first, which keeps the JSON array valid.
    for (int v = 0; v < 3000; ++v)
        records += std::string(v ? "," : "") + R"({"ValueStyleEnum": "Level", "ActionStyleEnum": "End", "Value": )" +
                   std::to_string(v) + R"(, "EventToken": "t)" + std::to_string(v) + "\"}";
    // Replaces the fixture's asset, and has to be written before the first token lookup below
    // loads it.
    Write("Halvern/AdjustEventSettings.json",
          R"({"type": "Halvern.Core.AnalyticsV2.AdjustEventSettings", "fields": {"_specificValueEventInfos": [)" + records + "]}}");
    std::string token;
    for (int v = 0; v < 3000; ++v) {
        ASSERT_TRUE(AdjustEventSettings::TryGetSpecificEventToken(ESpecificValueStyle::Level, ESpecificActionStyle::End, v, token));
        ASSERT_EQ(token, "t" + std::to_string(v));
    }
    // All records are for End, so Start with value 5 has no match. The lookup also empties the
    // output: it held t2999 from the loop, and a caller must not mistake that for the token of the
    // failed lookup.
    EXPECT_FALSE(AdjustEventSettings::TryGetSpecificEventToken(ESpecificValueStyle::Level, ESpecificActionStyle::Start, 5, token));
    EXPECT_EQ(token, "");
}

TEST_F(AnalyticsSenderTest, CallsReachTheHandlersUnchanged) {
    // Set first, since the checks below expect the event at AnalyticsBackend too.
    Halvern::App::SetIsInitedFirebase(true);
    // A custom event without lists reaches both custom handlers.
    AnalyticsSender::CustomEvent().Send("prompt_ratings");
    EXPECT_EQ(Calls("AnalyticsBackend"), (std::vector<std::string>{R"(AnalyticsBackend LogEvent {"name":"prompt_ratings","params":{}})"}));
    EXPECT_EQ(Of("ABTest", "CustomEvent").back().args.dump(), R"({"name":"prompt_ratings","params":{}})");
    // A failure given as source and code only arrives with an empty error text.
    AnalyticsSender::AdsInterstitialEvent().FailedToShow("levelend", EErrorFromType::MaxSdk, 509);
    EXPECT_EQ(Of("ABTest", "CustomEvent").back().args["params"]["error_str"], "");
    // The code is passed as the number 509 and reaches the A/B service as text.
    EXPECT_EQ(Of("ABTest", "CustomEvent").back().args["params"]["error_code"], "509");
}

TEST_F(AnalyticsSenderTest, UserPropertiesFollowTheEventsOwnParameters) {
    Halvern::App::SetIsInitedFirebase(true);
    AnalyticsSender::AddUserProperty("tier", std::string("gold"));
    AnalyticsSender::AddUserProperty("level", std::int64_t{3});
    AnalyticsSender::AddUserProperty("ratio", 0.25);
    AnalyticsSender::AddUserProperty("tier", std::string("silver"));  // replaced in place
    // Takes the same name as a user property on purpose, to show which of the two values each
    // service ends up with.
    auto s = std::make_shared<CustomEventStringParam>("tier", "own");
    CustomEventParamList<CustomEventStringParam> strings{s};
    AnalyticsSender::CustomEvent().Send("e", &strings);
    // The properties are added after the event's own parameters, so silver replaces own under the
    // name tier. Level and ratio stay numbers here, while the A/B service receives them as text.
    EXPECT_EQ(Of("AnalyticsBackend", "LogEvent").back().args["params"].dump(),
              R"({"tier":"silver","level":3,"ratio":0.25})");  // the backend keeps the last value of a name
    // At the A/B service the event's own parameter wins over the property.
    EXPECT_EQ(Of("ABTest", "CustomEvent").back().args["params"].dump(), R"({"level":"3","ratio":"0.25","tier":"own"})");
    // The stored level is 3 and the value passed is 0, yet the property goes: the name decides,
    // and the value need not match.
    AnalyticsSender::RemoveUserProperty("level", std::int64_t{0});
    AnalyticsSender::CustomEvent().Send("f");
    // This event has no parameters of its own, so what remains are the properties still set.
    EXPECT_EQ(Of("AnalyticsBackend", "LogEvent").back().args["params"].dump(), R"({"tier":"silver","ratio":0.25})");
}

}  // namespace
