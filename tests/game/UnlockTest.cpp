/*
 * Covers pads that unlock part of a hospital when the doctor stands on them: draining the price,
 * saving what was paid, and the free and video variants. Each test describes its pads as JSON,
 * builds the floor with the managers, gives the doctor money and then moves him on and off a pad
 * while frames run. A pad's progress is saved under a key made of "1", the room name and the pad
 * name, such as "1RoomPad", and the tests read or preset those values. The zone manager and the ad
 * controller decide which pad gets a video offer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FloorFixture.h"
#include "corelib/core/KEvent.h"
#include "engine/io/Prefs.h"
#include "game/ads/AdController.h"
#include "game/unlock/ProgressionManager.h"
#include "game/unlock/UnlockCheck.h"
#include "game/unlock/UnlockZone.h"
#include "game/unlock/ZoneManager.h"

namespace {

using engine::Prefs;
using hospital::AdController;
using hospital::UnlockZone;
using hospital::ZoneManager;

class UnlockTest : public hospital::testing::FloorFixture {
protected:
    // The star listener captures the fixture itself, so it has to be removed before the fixture
    // goes away.
    void TearDown() override {
        nx::corelib::KEvent::Global().Reset();
        FloorFixture::TearDown();
    }
    // A room holding a pad (at the room's origin, 3 m ahead of the doctor) that shows "Thing".
    static std::string Pad(const std::string& room, const std::string& pad, float x, const std::string& fields) {
        // The ids derive from the room, so several pads fit in one scene as long as their rooms
        // differ. The thing starts hidden and becomes visible through the unlock; the last
        // argument makes the room the pad's parent and therefore carries quotes.
        return R"({"id": ")" + room + R"(", "name": ")" + room + R"(", "parent": null, "active": true,
                   "transform": {"position": [)" + std::to_string(x) + R"(, 0, 0]}, "components": []},
                 {"id": ")" + room + R"(Thing", "name": ")" + room + R"(Thing", "parent": null, "active": false, "components": []},)" +
               ZoneObjects(room + "_" + pad, pad, "hospital.UnlockZone", 0, 0,
                           R"(, "_toBeUnlocked": [{"ref": ")" + room + R"(Thing"}])" + fields, "UnlockZone", "\"" + room + "\"");
    }
    static std::string Managers() {
        return R"({"id": "progress", "name": "Progress", "parent": null, "active": true, "components": [
                  {"type": "hospital.ZoneManager", "fields": {}}, {"type": "hospital.AdController", "fields": {}},
                  {"type": "hospital.StatController", "fields": {}}]})";
    }
    // The doctor is placed 3 m in front of the first pad, off it, so that no stand begins before a
    // test asks for one.
    void Build(const std::string& pads, double money) {
        BuildFloor(Managers() + "," + pads);
        pm().IncreaseMoney(money);
        Doc().transform().SetPosition({0, 0, -3});
        Step(2);
    }
    // Inactive objects too.
    engine::Object* Any(const std::string& name) {
        for (engine::Object* o : world().AllObjects())
            if (o->name() == name) return o;
        return nullptr;
    }
    // Looks for the path "/room/Pad", so it works only for pads that were named "Pad".
    UnlockZone& PadOf(const std::string& room) { return *world().Find("/" + room + "/Pad")->GetComponent<UnlockZone>(); }
    // Walks onto the pad at x (standing only counts for a doctor who walked in).
    void StandOn(float x) {
        // Sets him down short of the pad's centre and pushes the stick forward for a quarter
        // second, so that he enters by walking.
        Doc().transform().SetPosition({x, 0, -1.5f});
        Stick({0, 1}, 0.25);
    }
    void StepAway() { Doc().transform().SetPosition({0, 0, -3}); }
    // Counts the spend events recorded so far, whichever pad they came from.
    int SpendEvents() {
        int n = 0;
        for (auto& c : Calls("ABTest", "CustomEvent"))
            if (c.args["name"] == "transactionSpend") ++n;
        return n;
    }
    std::vector<int> stars;
    void ListenStars() {
        nx::corelib::KEvent::AddListener<engine::Transform*, int>(
            "UpdateStar", engine::Delegate<void(engine::Transform*, int)>([this](engine::Transform*, int n) { stars.push_back(n); }));
    }
};

TEST_F(UnlockTest, PriceDrainsOverTheDrainTimeInOneCommitWithTheMoneyAndUnlocks) {
    // 1000 over 2 s is 500 a second, or a little over 8 for each frame at 60 frames a second.
    Build(Pad("Room", "Pad", 0, R"(, "_cost": 1000, "_timeNeeded": 2, "_starReward": 4, "_transactionType": "room")"), 5000);
    ListenStars();
    auto& pad = PadOf("Room");
    StandOn(0);
    int frames = 0;
    int payingFrames = 0;
    double before = pm().Money();
    // The frame limit ends the loop when the pad never unlocks; the checks after it then fail
    // instead of the test hanging.
    while (!pad.IsZoneUnlocked() && frames < 400) {
        Step();
        ++frames;
        if (pm().Money() != before) ++payingFrames;
        before = pm().Money();
        // Whatever frame a kill lands on, money and the stored price add up to what there was.
        const int stored = Prefs::GetInt("1RoomPadneededLeft", 1000);
        EXPECT_DOUBLE_EQ(Prefs::GetDouble("Money", -1) + (1000 - stored), 5000.0) << "frame " << frames;
    }
    // About 2 s of paying frames at 60 per second.
    EXPECT_NEAR(payingFrames, 120, 2);
    EXPECT_EQ(pm().TotalMoney(), 4000);
    EXPECT_EQ(Prefs::GetInt("1RoomPadneededLeft", -1), 0);
    EXPECT_TRUE(Any("RoomThing")->activeSelf());
    EXPECT_EQ(stars, std::vector<int>{4});
    // The price goes in about 120 small steps but is reported as one spend.
    EXPECT_EQ(SpendEvents(), 1);
    EXPECT_TRUE(ZoneManager::Instance()->UnlockZones().empty());
    // Unlocked for good: standing on it again takes nothing.
    Step(60);
    EXPECT_EQ(pm().TotalMoney(), 4000);
}

TEST_F(UnlockTest, ShortMoneyStopsThePriceWhileTimeRunsAndALaterStandCatchesUp) {
    Build(Pad("Room", "Pad", 0, R"(, "_cost": 1000, "_timeNeeded": 2)"), 300);
    auto& pad = PadOf("Room");
    StandOn(0);
    Run(1.5);  // 1 s of paying frames: the time allows 500 of it, the money 300
    // The 300 is gone after 0.6 s of paying, so the price stops at 1000 - 300 = 700.
    EXPECT_EQ(pad.CurrentCost(), 700);
    EXPECT_EQ(pm().TotalMoney(), 0);
    const float timeLeft = pad.TimeLeft();
    Run(0.5);  // no money: time stands still
    EXPECT_FLOAT_EQ(pad.TimeLeft(), timeLeft);
    StepAway();
    Step(2);
    pm().IncreaseMoney(1000);
    StandOn(0);
    // The remaining 700 at 500 a second needs 1.4 s on top of the 0.5 s stand. That is not reached
    // after 1.0 s but is after 2.2 s, and 1000 - 700 leaves 300.
    Run(1.0);
    EXPECT_FALSE(pad.IsZoneUnlocked());  // the rest drains at the pad's pace, not at once
    Run(1.2);
    EXPECT_TRUE(pad.IsZoneUnlocked());
    EXPECT_EQ(pm().TotalMoney(), 300);
}

TEST_F(UnlockTest, RestartRestoresThePaidPartWithoutRunningTheFirstMoneyActionsAgain) {
    // Presets a pad paid to 600 of 1000: 400 is left, and 0.8 s is the matching part of the 2 s.
    // Both values must be saved before Build loads the pad.
    Prefs::SetInt("1RoomPadneededLeft", 400);
    Prefs::SetFloat("1RoomPadtimeLeft", 0.8f);
    Build(Pad("Room", "Pad", 0, R"(, "_cost": 1000, "_timeNeeded": 2,
        "_firstMoneyActions": [{"target": {"ref": "RoomThing"}, "method": "SetActive", "arg": true}])"), 5000);
    auto& pad = PadOf("Room");
    EXPECT_EQ(pad.CurrentCost(), 400);
    StandOn(0);
    // Long enough for the stand and a first payment, but too short for the remaining 0.8 s. The
    // thing could therefore only be visible if the first-money action had run again.
    Run(0.6);
    EXPECT_FALSE(Any("RoomThing")->activeSelf());
    EXPECT_LT(pad.CurrentCost(), 400);
}

TEST_F(UnlockTest, PriceLabelReadsThousandsWithK) {
    // The short form starts at exactly 1000 and keeps two decimals: 12340 / 1000 gives "12.34K".
    const std::pair<int, const char*> cases[] = {{0, "0"}, {999, "999"}, {1000, "1.00K"}, {1500, "1.50K"}, {12340, "12.34K"}};
    for (auto& [value, text] : cases) EXPECT_EQ(UnlockZone::PriceText(value), text) << value;
}

TEST_F(UnlockTest, FreePadUnlocksAfterItsStandWithoutMoney) {
    Build(Pad("Room", "Pad", 0, R"(, "_cost": 500, "_isFree": true)"), 0);
    auto& pad = PadOf("Room");
    StandOn(0);
    // The doctor has no money and the price of 500 is ignored; the stand alone unlocks the pad,
    // somewhere between 2.3 s and 2.7 s.
    Run(2.3);
    EXPECT_FALSE(pad.IsZoneUnlocked());
    Run(0.4);
    EXPECT_TRUE(pad.IsZoneUnlocked());
    EXPECT_EQ(SpendEvents(), 0);
}

TEST_F(UnlockTest, AVisitThatPaidNothingSendsNoSpendEvent) {
    Build(Pad("Room", "Pad", 0, R"(, "_cost": 500)"), 0);
    StandOn(0);
    Run(1);
    StepAway();
    Step(3);
    EXPECT_EQ(SpendEvents(), 0);
    // The second visit pays 100 of the 500. A part payment already counts as a spend, so one event
    // is expected though the pad stays locked.
    pm().IncreaseMoney(100);
    StandOn(0);
    Run(1);
    StepAway();
    Step(3);
    EXPECT_EQ(SpendEvents(), 1);
}

TEST_F(UnlockTest, PriceWrittenAfterThePadStartedKeepsWhatWasPaid) {
    Build(Pad("Room", "Pad", 0, R"(, "_cost": 1000, "_timeNeeded": 2)"), 200);
    auto& pad = PadOf("Room");
    StandOn(0);
    Run(1.5);
    ASSERT_EQ(pad.CurrentCost(), 800);
    // The 200 already paid is taken off the new price: 2000 - 200 = 1800.
    pad.SetCost(2000);
    EXPECT_EQ(pad.Cost(), 2000);
    EXPECT_EQ(pad.CurrentCost(), 1800);
}

TEST_F(UnlockTest, PadsWhoseKeysCollideAreReportedAtLoad) {
    // "AB" + "Pad" and "A" + "BPad" make the same key.
    Build(Pad("AB", "Pad", 0, "") + "," + Pad("A", "BPad", 6, ""), 0);
    // The report is a log entry, so the messages are searched for the shared key, "1" followed by
    // the joined names.
    bool reported = false;
    for (auto& e : log().Entries())
        if (e.message.find("share the saved key '1ABPad'") != std::string::npos) reported = true;
    EXPECT_TRUE(reported);
}

TEST_F(UnlockTest, DeclinedVideoPutsThePadBackAndTheZoneOfferComesAgain) {
    Build(Pad("Room", "Pad", 0, R"(, "_cost": 1000, "_timeNeeded": 2, "_adPlacement": 22)"), 100);
    auto& pad = PadOf("Room");
    auto& ads = *AdController::Instance();
    // With a single pad in the scene the offer can only go to that one.
    ASSERT_TRUE(ads.SpawnZoneAdReward());
    ASSERT_TRUE(pad.IsAdActive());
    StandOn(0);
    Run(2.7);  // 0.5 s stand, 2 s in the ad look: the video is asked for and declined
    // Asked once; no ad manager stands behind the helper here, so it is refused at once.
    ASSERT_EQ(log().Count(engine::LogType::Log, "[Halvern.Admanager.ShowRewardedVideo] STOP | placement:"), 1);
    EXPECT_FALSE(pad.IsAdActive());
    EXPECT_TRUE(ads.IsZoneTimerActive);
    // Back in its money look: the next stand pays.
    StepAway();
    Step(2);
    StandOn(0);
    Run(1);
    // The 100 cannot cover the price of 1000, so falling money shows that the pad takes payment
    // again while it remains locked.
    EXPECT_LT(pm().TotalMoney(), 100);
    EXPECT_FALSE(pad.IsZoneUnlocked());
}

TEST_F(UnlockTest, AdLookRevertsAfterThirtySecondsWithoutThePlayer) {
    Build(Pad("Room", "Pad", 0, R"(, "_cost": 1000)"), 0);
    auto& pad = PadOf("Room");
    // Switches the pad directly, without the ad controller's choice. The doctor stays off it, so
    // the 30 s run undisturbed: 29.5 s is just before the end, 30.5 s just after.
    pad.AdSwitch();
    Run(29.5);
    EXPECT_TRUE(pad.IsAdActive());
    Run(1);
    EXPECT_FALSE(pad.IsAdActive());
    EXPECT_TRUE(AdController::Instance()->IsZoneTimerActive);
}

TEST_F(UnlockTest, MostExpensiveSkipsThePadBeingPaidIntoAndTiesGoToTheEarlier) {
    Build(Pad("R1", "Pad", 0, R"(, "_cost": 800)") + "," + Pad("R2", "Pad", 6, R"(, "_cost": 800)") + "," +
              Pad("R3", "Pad", 12, R"(, "_cost": 300)"),
          0);
    auto& zm = *ZoneManager::Instance();
    EXPECT_EQ(zm.GetMostExpensive(), &PadOf("R1"));
    // The doctor has no money here, so standing on the pad is enough to leave it out. The choice
    // then falls to the other pad that costs 800, not the one for 300.
    StandOn(0);
    Run(1);
    EXPECT_EQ(zm.GetMostExpensive(), &PadOf("R2"));
}

TEST_F(UnlockTest, AdOfferNeverTakesThePadBeingPaidIntoAndASkippedOfferComesAgain) {
    // At 800 over 60 s the 100 lasts 7.5 s. For the rest of the test he stands there without
    // money, and the pad must still be kept out of the offer.
    Build(Pad("Room", "Pad", 0, R"(, "_cost": 800, "_timeNeeded": 60)"), 100);
    auto& zm = *ZoneManager::Instance();
    auto& ads = *AdController::Instance();
    StandOn(0);
    Run(1);
    EXPECT_EQ(zm.GetMostExpensive(), nullptr);
    ads.ActivateAllAd();
    ads.IsZoneTimerActive = true;
    // Runs past the time of one offer. The low timer below shows that a new round has begun.
    Run(181);
    EXPECT_FALSE(PadOf("Room").IsAdActive());
    EXPECT_TRUE(ads.IsZoneTimerActive);  // the offer found nothing and waits for the next round
    EXPECT_LT(ads.ZoneSpawnTimer(), 5.f);
}

}  // namespace
