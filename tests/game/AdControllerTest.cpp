/*
 * Plays the ad controller through whole offers: a money or boost pop-up appears, its panel opens,
 * a video is watched or declined, and money, speed boost and timers are checked. Build lays the
 * floor from JSON, Spawn brings up a pop-up, and Watch decides how the next video ends. The later
 * tests cover interstitials, first with ads switched off for the user and then through the whole
 * SDK start-up with a simulated mediation. Prefs carry state across the simulated restarts, so the
 * tests write them before they build the floor or start the SDK.
 */
#include <gtest/gtest.h>

#include <string>

#include "FloorFixture.h"
#include "corelib/core/KEvent.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Text.h"
#include "game/ads/AdController.h"
#include "game/ads/PopUpReward.h"
#include "game/unlock/UnlockZone.h"
#include "engine/services/AdMediation.h"
#include "engine/services/ConsentService.h"
#include "engine/services/SocialSdk.h"
#include "sdk/foundation/statics/DataBase.h"
#include "sdk/foundation/statics/RemoteConfig.h"
#include "sdk/services/admanager/AdManager.h"
#include "sdk/services/ads/AdsHelper.h"
#include "sdk/services/app/App.h"

namespace {

using engine::Prefs;
using hospital::AdController;
using hospital::PopUpReward;
using hospital::PopUpType;
using Halvern::DudozaDed::Ads::AdsHelper;

// The ad controller with its panels and badge, a pad of 800 on sale and an ad area the doctor
// stands in; pop-ups come from their pools. Videos are watched in development builds through the
// ad helpers' skip flag, and declined otherwise.
class AdControllerTest : public hospital::testing::FloorFixture {
protected:
    void SetUp() override {
        FloorFixture::SetUp();
        // The development flag is what lets the skip flag set by Watch decide a video's outcome.
        WriteResource("Halvern/BuildSetting", R"({"type": "Halvern.BuildSetting", "fields": {"_dev": true}})");
        for (const char* type : {"Money", "Boost"})
            WriteResource(std::string("templates/") + type + "PopUp", std::string(R"({"template": true, "objects": [{"id": "r", "name": ")") + type +
                              R"(PopUp", "parent": null, "active": true, "components": [{"type": "hospital.PopUpReward", "fields": {"Type": ")" + type +
                              R"(", "_layerMask": 0}}]}]})");
        _extraPools = R"(, {"Object": {"asset": "templates/MoneyPopUp"}, "Amount": 1}, {"Object": {"asset": "templates/BoostPopUp"}, "Amount": 1})";
    }
    void TearDown() override {
        // The global event object is shared by the whole process, so whatever a test leaves in it
        // would reach the next one.
        nx::corelib::KEvent::Global().Reset();
        FloorFixture::TearDown();
    }
    // Without the area there is no AdPopUpZone on the floor, and a pop-up finds nowhere to stand.
    void Build(bool withArea = true) {
        const auto obj = [](const char* id, bool active, const char* extra = "") {
            return std::string(R"({"id": ")") + id + R"(", "name": ")" + id + R"(", "parent": null, "active": )" + (active ? "true" : "false") +
                   R"(, "components": [{"type": "engine.ui.RectTransform", "fields": {}})" + extra + "]}";
        };
        const char* text = R"(, {"type": "engine.ui.Text", "fields": {}})";
        std::string area = withArea ? R"(, {"id": "area", "name": "Area", "parent": null, "active": true, "layer": "Zone", "components": [
              {"type": "engine.BoxCollider", "fields": {"isTrigger": true, "size": [6, 2, 6], "center": [0, 1, 0]}},
              {"type": "hospital.AdPopUpZone", "fields": {"Placement": 15}}]})" : "";
        // The controller's fields point at the other objects by their ids. Panels and badge start
        // inactive, so a test can see the controller switch them on.
        BuildFloor(obj("MoneyPanel", false) + "," + obj("BoostPanel", false) + "," + obj("MoneyText", true, text) + "," + obj("Badge", false) + "," +
                   obj("BadgeText", true, text) + "," +
                   R"({"id": "ads", "name": "Ads", "parent": null, "active": true, "components": [
                     {"type": "hospital.ZoneManager", "fields": {}}, {"type": "hospital.StatController", "fields": {}},
                     {"type": "hospital.AdController", "fields": {"_moneyPopUp": {"ref": "MoneyPanel"}, "_boostPopUp": {"ref": "BoostPanel"},
                       "_moneyText": {"ref": "MoneyText", "component": "engine.ui.Text"}, "_speedBoostTimerUI": {"ref": "Badge"},
                       "_speedBoostTimerText": {"ref": "BadgeText", "component": "engine.ui.Text"}}}]},)" +
                   ZoneObjects("pad", "Pad", "hospital.UnlockZone", 20, 20, R"(, "_cost": 800)", "UnlockZone") + area);
        // Gives the new components a few frames to start before a test calls them.
        Step(3);
    }
    AdController& Ads() { return *AdController::Instance(); }
    // Placement takes frames after the request, hence the steps. If the controller names no
    // current pop-up, the result is an active one of the type found in the world, or null.
    PopUpReward* Spawn(PopUpType type) {
        Ads().SpawnPopUp(type);
        Step(2);
        return Ads().CurrentPopUp() ? Ads().CurrentPopUp() : Last(type);
    }
    // Returns the first active pop-up of this type in the world's order, or null. Those switched
    // off are passed over, so null means that none is on offer.
    PopUpReward* Last(PopUpType type) {
        for (engine::Object* o : world().AllObjects())
            if (auto* p = o->GetComponent<PopUpReward>(); p && p->PopType == type && o->activeSelf()) return p;
        return nullptr;
    }
    // Finds inactive objects as well, which the closed panels need. An unknown name gives null,
    // and the callers use the result unchecked.
    engine::Object* Any(const std::string& name) {
        for (engine::Object* o : world().AllObjects())
            if (o->name() == name) return o;
        return nullptr;
    }
    // The flag is global and outlives a single request, so the tests set it before they ask for a
    // reward.
    void Watch(bool watched) { AdsHelper::RewardedVideo::SetIsOnSkippedCheat(watched); }
};

TEST_F(AdControllerTest, MoneyPopUpPaysTheMostExpensivePadWhenWatchedAndStaysOpenWhenDeclined) {
    Build();
    PopUpReward* popup = Spawn(PopUpType::Money);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->IsLive());
    // The amount offered is the price of the one pad on sale.
    EXPECT_EQ(Any("MoneyText")->GetComponent<engine::ui::Text>()->text(), "+800");
    Ads().OpenPopUp(popup);
    EXPECT_TRUE(Any("MoneyPanel")->activeSelf());
    Watch(false);
    Ads().GetPopUpReward();
    // A declined video pays nothing and leaves the panel open, so the player can try again.
    EXPECT_EQ(pm().TotalMoney(), 0);
    EXPECT_TRUE(Any("MoneyPanel")->activeSelf());
    EXPECT_FALSE(popup->IsActive());  // paused while its panel is open
    // Longer than the 31.5 s in which a pop-up with a closed panel runs out in the next test.
    Run(40);
    EXPECT_TRUE(popup->IsLive());     // an open panel does not age
    Watch(true);
    Ads().GetPopUpReward();
    EXPECT_EQ(pm().TotalMoney(), 800);
    EXPECT_FALSE(Any("MoneyPanel")->activeSelf());
    // The money timer runs again once the reward is paid, so a next offer can come.
    EXPECT_TRUE(Ads().IsMoneyTimerActive);
}

TEST_F(AdControllerTest, ADeclinedPanelClosesAndPaysNothingOnceItsPopUpIsGone) {
    Build();
    PopUpReward* popup = Spawn(PopUpType::Money);
    ASSERT_NE(popup, nullptr);
    Ads().OpenPopUp(popup);
    Watch(false);
    Ads().GetPopUpReward();
    Ads().ClosePopUp();
    EXPECT_FALSE(Any("MoneyPanel")->activeSelf());
    // Closing the panel ends the pause, and the pop-up's life goes on from here.
    EXPECT_TRUE(popup->IsActive());
    Run(31.5);  // its life runs out
    EXPECT_FALSE(popup->IsLive());
    Watch(true);
    // Even a watched video pays nothing now, because the pop-up behind the offer no longer lives.
    Ads().GetPopUpReward();
    EXPECT_EQ(pm().TotalMoney(), 0);
}

TEST_F(AdControllerTest, BoostDoublesSpeedForItsTimeAndResumesAfterARestart) {
    Build();
    PopUpReward* popup = Spawn(PopUpType::Boost);
    ASSERT_NE(popup, nullptr);
    Ads().OpenPopUp(popup);
    Watch(true);
    Ads().GetPopUpReward();
    EXPECT_FLOAT_EQ(Ads().SpeedBoost(), 2.f);
    EXPECT_TRUE(Any("Badge")->activeSelf());
    Run(1);
    // The time left is stored while the boost runs: 180 s less the one just played. The tolerance
    // allows for whole frames.
    EXPECT_NEAR(Prefs::GetFloat("SpeedBoostTimerLeft"), 179.f, 0.05f);
    // A restart with 75.4 s left resumes the boost, the badge reading 01:16 at once.
    for (engine::Object* o : world().ActiveScene()->GetRootObjects()) world().Destroy(*o);
    // The destroyed objects get a frame to go before the value is written, so the old controller
    // cannot store its own time over it.
    Step();
    Prefs::SetFloat("SpeedBoostTimerLeft", 75.4f);
    Build();
    EXPECT_FLOAT_EQ(Ads().SpeedBoost(), 2.f);
    // The badge rounds up to whole seconds: just over 75 s left reads as 76, which is 1 min 16 s.
    EXPECT_EQ(Any("BadgeText")->GetComponent<engine::ui::Text>()->text(), "01:16");
    Run(76);
    EXPECT_FLOAT_EQ(Ads().SpeedBoost(), 1.f);
    // The default of -1 tells a stored zero from a key that is missing.
    EXPECT_EQ(Prefs::GetFloat("SpeedBoostTimerLeft", -1.f), 0.f);
    EXPECT_TRUE(Ads().IsBoostTimerActive);
}

TEST_F(AdControllerTest, PacingUsesTheDefaultIntervalsAndNoBoostIsOfferedDuringABoost) {
    Build();
    EXPECT_FLOAT_EQ(Ads().MoneySpawnInterval(), 90.f);
    EXPECT_FLOAT_EQ(Ads().BoostSpawnInterval(), 60.f);
    EXPECT_FLOAT_EQ(Ads().InterSpawnInterval(), 30.f);
    Ads().ActivateAllAd();
    Ads().IsBoostTimerActive = true;
    // Just past the 60 s boost interval and short of the 90 s money interval, so the first offer
    // due is a boost.
    Run(61);
    PopUpReward* popup = Last(PopUpType::Boost);
    ASSERT_NE(popup, nullptr);
    Ads().OpenPopUp(popup);
    Watch(true);
    Ads().GetPopUpReward();
    Run(2);
    // The timer is forced on, so that it is the running boost and not an idle timer that holds the
    // offer back.
    Ads().IsBoostTimerActive = true;
    // Longer than the 60 s interval, yet well inside the boost's 180 s.
    Run(70);
    EXPECT_EQ(Last(PopUpType::Boost), nullptr);  // none while the boost runs
}

TEST_F(AdControllerTest, APopUpWithoutAnAreaGivesUpAndItsOfferComesAgain) {
    Build(false);
    Ads().SpawnPopUp(PopUpType::Money);
    // One frame for each placement try and two to spare, after which the pop-up must have gone.
    Step(PopUpReward::kPlacementTries + 2);
    EXPECT_EQ(Last(PopUpType::Money), nullptr);
    // A failed placement starts the timer again; if it stayed off, no further money offer would
    // come.
    EXPECT_TRUE(Ads().IsMoneyTimerActive);
}

TEST_F(AdControllerTest, TheMoneyAmountGivesUpWhenNoPadIsOnSale) {
    Build();
    // Unlocking the only pad leaves nothing on sale to take an amount from, so the text must read
    // zero.
    Any("Pad")->GetComponent<hospital::UnlockZone>()->UnlockObjects();
    Ads().SpawnPopUp(PopUpType::Money);
    Step(2);
    EXPECT_EQ(Any("MoneyText")->GetComponent<engine::ui::Text>()->text(), "+0");
}

}  // namespace

namespace {

TEST_F(AdControllerTest, ANoAdsUserHasTheInterstitialCheckLoggedOnceAndTheRequestWaits) {
    Build();
    AdsHelper::Interstitial::SetHasNoAds(true);
    // Counts the log entries that contain the text, over the whole log so far, so a later count
    // includes the earlier entries.
    const auto count = [&](const std::string& text) {
        int n = 0;
        for (const auto& e : log().Entries()) n += e.message.find(text) != std::string::npos;
        return n;
    };
    Ads().ActivateAllAd();
    // Raises the request directly instead of waiting for the 30 s interstitial interval.
    Ads().CanShowInter = true;
    Run(2);
    // The check runs on many frames in these 2 s, but the refusal is logged a single time.
    EXPECT_EQ(count("[Halvern.AdController.ShowInterstitial] STOP | has no ads"), 1);
    EXPECT_EQ(count("[Halvern.AdController.CountDownInterstitial] BEGIN"), 0);
    EXPECT_TRUE(Ads().CanShowInter);  // asked again every frame, silently
    // Ads bought back on: the waiting request goes on at once.
    AdsHelper::Interstitial::SetHasNoAds(false);
    // No new request is made here: the one still raised is taken up, and the flag falls when the
    // countdown begins.
    Step(2);
    EXPECT_EQ(count("[Halvern.AdController.CountDownInterstitial] BEGIN"), 1);
    EXPECT_FALSE(Ads().CanShowInter);
}

}  // namespace

namespace {

// The hospital's interstitials through the SDK's start-up, ad manager and mediation stand-in,
// which shows an ad nobody closes. The remote rules allow one every 30 s from level 0.
TEST_F(AdControllerTest, TheFirstInterstitialEverIsPrimedToShowAndARequestNobodyAnswersEndsAfter30s) {
    struct Case {
        const char* name;
        bool managerShownBefore;  // the ad manager's own first-interstitial mark, from an earlier run
        bool helperShownBefore;   // the helpers' "ah_is_fw"
        bool shows;
    };
    // The helpers' mark decides the outcome. Without it the first request counts the interval as
    // passed, whatever the manager's mark says; with both marks set, the 30 s from the start must
    // pass first.
    const Case cases[] = {
        {"the first ever shows", false, false, true},
        {"the helpers' first request primes the interval as passed", true, false, true},
        {"a later one within 30 s of the start waits for the interval", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case uses the world that the test framework has set up. The others replace it,
        // and the framework's own TearDown ends the last one.
        if (&c != &cases[0]) {
            TearDown();
            SetUp();
        }
        // Both marks are written before the App component exists, so that the SDK finds them when
        // it starts.
        if (c.managerShownBefore) Prefs::SetInt(Halvern::Ads::AdManager::KEY_IS_FIRST_INTERSTITIAL, 1);
        if (c.helperShownBefore) Prefs::SetInt(AdsHelper::Interstitial::KEY_FIRST_WATCHING, 1);
        // Replaces the build setting from SetUp, keeping the development flag and adding the ad
        // units that the interstitial needs to load.
        WriteResource("Halvern/BuildSetting", R"({"type": "Halvern.BuildSetting", "fields": {"_dev": true,
            "_interstitial_aos": "is-unit", "_rewardedVideo_aos": "rv-unit", "_banner_aos": "bn-unit", "_mrec_aos": "mr-unit"}})");
        WriteResource("Halvern/MediationSetting", R"({"type": "Halvern.Ads.MediationSetting", "fields": {"_sdkKey": ")" +
                                                      std::string(86, 'k') + R"("}})");
        WriteResource("Halvern/AmazonSetting", R"({"type": "Halvern.Ads.AmazonSetting", "fields": {}})");
        engine::services::ConsentService::Configure({{"required", false}});
        engine::services::SocialSdk::Configure({{"initDelay", 0.05}});
        // With the viewer set to "stay" the ad remains up past its length of 2 s, until CloseAd is
        // called below.
        engine::services::AdMediation::Configure({{"initDelay", 0.1}, {"loadDelay", 0.5}, {"adLength", 2.0}, {"viewer", "stay"}});
        // The first row gives the column types and the others hold the rules, with numbers written
        // as strings.
        Halvern::Statics::DataBase::Parse<Halvern::Statics::RemoteConfig>(R"([{"id": "int", "key": "string", "value": "string"},
            {"id": 1, "key": "IS_ON", "value": "1"}, {"id": 2, "key": "IS_START_LV", "value": "0"},
            {"id": 3, "key": "IS_INTERVAL", "value": "30"}, {"id": 4, "key": "IS_N_SECSHOW", "value": "0;5"}])");
        Build();
        Make("App").AddComponent<Halvern::App>();
        // Waits for both start-up and a loaded interstitial, but for at most 600 frames, so a
        // start that never ends fails at the check below instead of hanging.
        for (int i = 0; i < 600 && !(Halvern::App::IsInitialized() && Halvern::Ads::AdManager::IsInterstitialReady()); ++i) Step();
        ASSERT_TRUE(AdsHelper::Interstitial::IsAdReady());
        // Later than this, the third case would have its interval behind it and would show an ad
        // too.
        ASSERT_LT(world().time().time, 30.0);  // still within the interval of the start

        Ads().ActivateAllAd();
        Ads().CanShowInter = true;
        Run(0.5);  // the countdown, then the request
        // In the first two cases the request itself writes this mark; in the third it was there
        // from the beginning.
        EXPECT_TRUE(Prefs::HasKey(AdsHelper::Interstitial::KEY_FIRST_WATCHING));
        EXPECT_EQ(engine::services::AdMediation::IsShowingAd(), c.shows);
        if (c.shows) {
            EXPECT_FALSE(Ads().CanShowInter);  // waiting for the request's answer
            // Nobody closes it: the request ends by its time-out and the game's timer starts again.
            Run(28);
            // About 28.5 s after the flag was raised the request is still open; the next 2 s carry
            // it past its 30 s limit.
            EXPECT_FALSE(Ads().IsInterTimerActive);
            Run(2);
            EXPECT_TRUE(Ads().IsInterTimerActive);
            EXPECT_TRUE(Ads().CanShowInter);
            // True means that the ad was still on screen: the time-out ended the request, not the
            // ad. Closing it also clears the screen for the next case.
            EXPECT_TRUE(engine::services::AdMediation::CloseAd());
            Step(2);
        }
        // A refused request is answered at once.
        EXPECT_TRUE(Ads().IsInterTimerActive);
        // Holds for all three cases. Where an ad was shown, it also proves that the late close
        // does not upset the timer restarted by the time-out.
        EXPECT_TRUE(Ads().CanShowInter);
    }
}

}  // namespace
