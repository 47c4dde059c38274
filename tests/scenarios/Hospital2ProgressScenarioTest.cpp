// Hospital 2's progression screens as the real program plays them: its star bar and rewards, the
// doctor's and the staff's upgrade screens, the upgrade tree, the map zone back to hospital 1 and the
// ad pop-ups, the zone offer on the dearest pad and the banner.
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include "tests/scenarios/ScenarioFixture.h"

namespace {

using scenarios::Json;

// Hospital 2 with its ward bought up to the office, as a player who has played it would leave it.
constexpr const char* kThroughOffice = R"("2Progression": 0, "2PatientStarted": 1, "2ReceptionUnlock": 1, "2Bed1Unlock": 1,
    "2ChairsUnlock": 1, "2Bed2Unlock": 1, "2Bed3Unlock": 1, "2OfficeUnlock": 1, "2Bed4Unlock": 0)";

// Base for the hospital 2 tests. A test stores its starting state with Given, plays one script
// through Run, and compares the JSON files that the script's Dump steps wrote on the way. Every
// Run of a test uses the same data directory, so a second Run without set_prefs acts as a restart
// on what the first one saved.
class Hospital2ProgressScenarioTest : public scenarios::ScenarioFixture {
protected:
    // A script in hospital 2 (or from the loading scene with `boot`), then quit.
    int Run(const std::string& steps, const std::string& objects = "", bool boot = false, const std::string& standIns = "") {
        // The steps are pasted between the opening bracket and the quit step, so the caller passes
        // them comma-separated, with no comma at either end and at least one step.
        WriteFile("script.json", "[" + steps + R"(, {"quit": true}])");
        // The fixed seed and shared data directory are what make two runs comparable and let saved
        // progress carry over from one to the next.
        std::vector<std::string> args{"--data-dir", Path("data"), "--seed", "7", "--script", Path("script.json")};
        // Without boot the program starts straight in hospital 2's scene; with it the scene is
        // left to the program's own start, which is what the ad tests need.
        if (!boot) args.insert(args.end(), {"--scene", "Hospital2"});
        if (!objects.empty()) args.insert(args.end(), {"--dump-objects", objects});
        if (!standIns.empty()) {
            // Written afresh for each run that asks for it; a run with an empty standIns does not
            // pass the option, even if an earlier run left the file behind.
            WriteFile("standins.json", standIns);
            args.insert(args.end(), {"--stand-ins", Path("standins.json")});
        }
        // The exit code goes back to the caller, which must compare it with 0 before it trusts any
        // dump: a run that stopped early may not have written them.
        return Wait(Spawn(args));
    }
    // Takes the inside of a JSON object without its braces, which is why callers can append
    // further keys to kThroughOffice. The run sets the prefs and quits, so the run under test
    // finds them as saved progress. The method returns void because ASSERT_EQ needs that.
    void Given(const std::string& prefs) {
        ASSERT_EQ(Run(R"({"set_prefs": {)" + prefs + "}}"), 0) << Stderr();
    }
    // Builds a step, not a file: the state is written when the script reaches it, so several dumps
    // in one run can bracket a single tap. ReadJson is later given the same name.
    std::string Dump(const std::string& name) const { return R"({"dump": ")" + Path(name) + R"("})"; }
    // Three steps in one string: walk to the pad, stand on it one second longer than the drain,
    // then wait 2.5 s more. A drain of 2.0 gives a stay of 3.0 s, then the 2.5 s. Too short a
    // drain would leave the pad unpaid when the next walk begins.
    static std::string Buy(const std::string& unlock, double drain) {
        return R"({"walk_to": ")" + unlock + R"(/Pad", "timeout": 25}, {"run": )" + std::to_string(drain + 1.0) + R"(}, {"run": 2.5})";
    }
    // A save without the key counts as 0.
    static double Money(const Json& d) { return d["prefs"].value("Money", 0.0); }
    // Distance over the floor between an object's places in two dumps.
    static double Distance(const Json& a, const Json& b, const std::string& path) {
        const Json* p = Find(a, path);
        const Json* q = Find(b, path);
        // An object missing from either dump fails the test here and yields 0 instead of following
        // a null pointer. Callers that divide by the result must rule out 0 first.
        if (!p || !q) {
            ADD_FAILURE() << path << " is not in the dumps";
            return 0;
        }
        // Positions are [x, y, z]; index 1, the height, is left out.
        const double dx = (*p)["position"][0].get<double>() - (*q)["position"][0].get<double>();
        const double dz = (*p)["position"][2].get<double>() - (*q)["position"][2].get<double>();
        return std::sqrt(dx * dx + dz * dz);
    }
    // Counts custom events of one name whose arguments, written out as JSON, contain the text. The
    // text may therefore be a fragment such as two neighbouring fields of the value, but their
    // order has to match.
    static int Events(const Json& d, const std::string& name, const std::string& text) {
        int n = 0;
        // The call is compared first so that the arguments are looked into for custom events
        // alone; each match adds 1.
        for (auto& c : d["services"])
            n += c["call"] == "CustomEvent" && c["args"]["name"] == name && c["args"].dump().find(text) != std::string::npos;
        return n;
    }
    // These runs may start from the loading scene, whose country look-up may log its failure.
    static void ExpectNoErrors(const Json& d) { NoErrors(d, "country"); }
};

// All the purchases happen in one run. Money is compared just before and just after each claim, so
// the pads' prices do not enter the sums, and a second run then checks what was saved.
TEST_F(Hospital2ProgressScenarioTest, PaidPadsFillTheStarBarAndEachLevelPaysItsRewardAndOpensItsArea) {
    Given(R"("Money": 20000.5)");
    std::string steps = R"({"run": 1}, {"walk_to": "StartMoney/MoneyZone", "timeout": 15}, {"run": 3})";
    steps += "," + Buy("ReceptionUnlock", 2.0) + "," + Buy("Bed1Unlock", 1.5) + "," + Buy("ChairsUnlock", 1.5);
    // No pad is visited between these two dumps, so the difference in money is the reward alone.
    steps += R"(, {"run": 3}, )" + Dump("level2.json") + R"(, {"tap": "MainCanvas/StarReward/Claim"}, {"run": 0.5}, )" + Dump("claimed2.json");
    steps += "," + Buy("Bed2Unlock", 2.0) + "," + Buy("Bed3Unlock", 2.0) + "," + Buy("OfficeUnlock", 2.5);
    // The longer wait after this claim leaves time for the ward's upgrade pad to appear, which the
    // last dump checks.
    steps += R"(, {"run": 4}, )" + Dump("level3.json") + R"(, {"tap": "MainCanvas/StarReward/Claim"}, {"run": 4}, )" + Dump("claimed3.json");
    ASSERT_EQ(Run(steps, "*"), 0) << Stderr();

    // One, two and one star: the fourth begins star level 2 (index 1), whose reward is 200.
    const Json level2 = ReadJson("level2.json");
    // The count runs on across levels: 1 + 2 + 1 = 4 here, and 4 + 2 + 2 + 3 = 11 in the later
    // dump. The level is a zero-based index, so 1 is the second level.
    EXPECT_EQ(Pref(level2, "2StarCollected"), 4);
    EXPECT_EQ(Pref(level2, "2StarLevel"), 1);
    EXPECT_TRUE(Active(level2, "MainCanvas/StarReward"));
    EXPECT_TRUE(Active(level2, "LockedSign")) << "the ward's upgrade is shown to open at the next level";
    EXPECT_FALSE(Active(level2, "WardUpgrade1Unlock"));
    const Json claimed2 = ReadJson("claimed2.json");
    EXPECT_DOUBLE_EQ(Money(claimed2), Money(level2) + 200);
    EXPECT_FALSE(Active(claimed2, "MainCanvas/StarReward"));

    // Two, two and three more: eleven begin level 3, which pays 500 and opens the ward's upgrade.
    const Json level3 = ReadJson("level3.json");
    EXPECT_EQ(Pref(level3, "2StarCollected"), 11);
    EXPECT_EQ(Pref(level3, "2StarLevel"), 2);
    EXPECT_TRUE(Active(level3, "MainCanvas/StarReward"));
    EXPECT_FALSE(Active(level3, "LockedSign"));
    EXPECT_EQ(Pref(level3, "2WardUpgrade1Unlock"), 0) << "revealed, not bought";
    const Json claimed3 = ReadJson("claimed3.json");
    EXPECT_DOUBLE_EQ(Money(claimed3), Money(level3) + 500);
    EXPECT_TRUE(Active(claimed3, "WardUpgrade1Unlock/Pad"));
    // The rewarded level has caught up with the reached level, 2; the restart below relies on this
    // record to keep the panel shut.
    EXPECT_EQ(Pref(claimed3, "2StarRewardedLevel"), 2);
    // Walks every saved key, because a star record under hospital 1's prefix could have any
    // ending. Searching backwards from position 0 makes rfind a starts-with test.
    for (auto& [key, value] : claimed3["prefs"].items())
        EXPECT_FALSE(key.rfind("1Star", 0) == 0) << key << " is hospital 1's star record";

    // Started again, the ward's upgrade is still on sale and the star count is kept.
    ASSERT_EQ(Run(R"({"run": 3}, )" + Dump("again.json"), "*"), 0) << Stderr();
    const Json again = ReadJson("again.json");
    EXPECT_EQ(Pref(again, "2StarCollected"), 11);
    EXPECT_TRUE(Active(again, "WardUpgrade1Unlock/Pad"));
    EXPECT_FALSE(Active(again, "MainCanvas/StarReward")) << "a claimed level is not paid again";
    ExpectNoErrors(again);
}

// Starts at 11 stars with their reward already claimed, so no star reward panel is due and the
// first purchase is the ward's upgrade.
TEST_F(Hospital2ProgressScenarioTest, TheWardsUpgradePadSellsItsFirstLevelAndItsPickerShowsTheNext) {
    // Star level 3 reached and claimed: the ward's upgrade is on sale.
    Given(std::string(kThroughOffice) + R"(, "Money": 5000.5, "2StarCollected": 11, "2StarLevel": 2, "2StarRewardedLevel": 2,
        "2WardUpgrade1Unlock": 0)");
    // The first dump is taken with the picker still open, the second after a look is chosen, which
    // separates what paying does from what choosing does.
    const std::string steps = R"({"run": 5}, {"walk_to": "WardUpgrade1Unlock/Pad", "timeout": 30}, {"run": 4}, )" + Dump("picker.json") +
                              R"(, {"tap": "MainCanvas/RoomUpgradePanel/Picker/Slot0/Choose"}, {"run": 3}, )" + Dump("ward.json");
    ASSERT_EQ(Run(steps, "*"), 0) << Stderr();
    const Json picker = ReadJson("picker.json");
    EXPECT_DOUBLE_EQ(Money(picker), 5000.5 - 2400) << "twice hospital 1's price";
    // The level is saved on payment, before any look has been picked.
    EXPECT_EQ(Pref(picker, "2WardUpgradeCheckLevel"), 1);
    const Json ward = ReadJson("ward.json");
    // 11 stars from the start plus 3 for the chosen look.
    EXPECT_EQ(Pref(ward, "2StarCollected"), 14) << "the plain look's three stars";
    EXPECT_EQ(Pref(ward, "2WardUpgradeCheckOption"), 0) << "the plain look";
    EXPECT_EQ(Pref(ward, "2WardIsExternalActionAvailable"), 0) << "the picker's follow-up ran";
    EXPECT_EQ(Pref(ward, "2WardUpgrade2Unlock"), 0) << "the next level's pad is on sale";
    // The bought level's decoration has replaced the starting one; both standing together would
    // fail the next check.
    EXPECT_TRUE(Active(ward, "Ward/Decor1"));
    EXPECT_FALSE(Active(ward, "Ward/Decor0"));
    ExpectNoErrors(ward);
}

// Speed is measured as distance: the same timed walk is made before and after the purchase, in one
// run, and the two lengths are divided.
TEST_F(Hospital2ProgressScenarioTest, TheDoctorsScreenBuysASpeedLevelAtHospital2sPriceAndHeWalksFaster) {
    Given(std::string(kThroughOffice) + R"(, "Money": 1000.5)");
    // Measured once he is up to speed.
    auto walk = [&](const char* from, const char* to) {
        // The first half second is a run-up outside the measurement. Both walks then last 1.5 s in
        // the same direction, so the ratio of distances is the ratio of speeds, as long as nothing
        // blocks the doctor.
        return R"({"stick": [0, -1], "seconds": 0.5}, )" + Dump(from) + R"(, {"stick": [0, -1], "seconds": 1.5}, )" + Dump(to);
    };
    std::string steps = R"({"run": 3}, )" + walk("w0.json", "w1.json");
    steps += R"(, {"walk_to": "DoctorOffice/DoctorUpgradePad", "timeout": 30}, {"stick": [0, 1], "seconds": 0.1}, {"run": 3}, )" +
             Dump("open.json") + R"(, {"tap": "MainCanvas/DoctorUpgrades/SpeedRow/Buy"}, {"run": 0.5}, )" + Dump("bought.json") +
             R"(, {"tap": "MainCanvas/DoctorUpgrades/Close"}, {"run": 2}, )" + walk("w2.json", "w3.json");
    ASSERT_EQ(Run(steps, "*"), 0) << Stderr();

    const Json open = ReadJson("open.json");
    EXPECT_TRUE(Active(open, "MainCanvas/DoctorUpgrades"));
    EXPECT_FALSE(Active(open, "MainCanvas/StaffUpgrades"));
    const Json bought = ReadJson("bought.json");
    // Compared with the dump taken with the screen open, so money picked up on the way there does
    // not matter.
    EXPECT_DOUBLE_EQ(Money(bought), Money(open) - 240);
    EXPECT_EQ(Pref(bought, "2PlayerSpeedLevel"), 1);
    // Hospital 1 saves this level under a key without a hospital number; buying here must not
    // create it.
    EXPECT_FALSE(bought["prefs"].contains("upgrade_player_speed_level")) << "hospital 1's level is its own";
    // Level 1 of the speed row is 1.1 times the base speed.
    const double before = Distance(ReadJson("w0.json"), ReadJson("w1.json"), "Doctor");
    const double after = Distance(ReadJson("w2.json"), ReadJson("w3.json"), "Doctor");
    // Guards the division below: a doctor who hardly moved, or is missing and gives 0, stops the
    // test here.
    ASSERT_GT(before, 2.0);
    // Allows ratios from 1.09 to 1.11.
    EXPECT_NEAR(after / before, 1.1, 0.01);
    ExpectNoErrors(ReadJson("w3.json"));
}

// The hire is made on the second page of the staff screen, then checked twice: in the running game
// and after a restart on the same save.
TEST_F(Hospital2ProgressScenarioTest, ANurseHiredOnTheStaffsScreenIsBackAfterARestart) {
    Given(std::string(kThroughOffice) + R"(, "Money": 1000.5)");
    const std::string steps = R"({"run": 3}, {"walk_to": "DoctorOffice/StaffUpgradePad", "timeout": 30}, {"stick": [0, 1], "seconds": 0.1},
        {"run": 3}, )" + Dump("open.json") + R"(, {"tap": "MainCanvas/StaffUpgrades/NextPage"}, {"run": 1},
        {"tap": "MainCanvas/StaffUpgrades/Pager/Page2/EmployRow/Buy"}, {"run": 2}, )" + Dump("hired.json");
    ASSERT_EQ(Run(steps, "*"), 0) << Stderr();
    const Json open = ReadJson("open.json");
    EXPECT_TRUE(Active(open, "MainCanvas/StaffUpgrades"));
    EXPECT_FALSE(Active(open, "Nurse1"));
    const Json hired = ReadJson("hired.json");
    EXPECT_DOUBLE_EQ(Money(hired), Money(open) - 300);
    EXPECT_EQ(Pref(hired, "2StaffAmountLevel"), 1);
    EXPECT_EQ(Pref(hired, "2NursesUnlocked"), 1);
    EXPECT_TRUE(Active(hired, "Nurse1"));

    // No prefs are set this time, so the nurse can come only from what the first run saved.
    ASSERT_EQ(Run(R"({"run": 2}, )" + Dump("again.json"), "*"), 0) << Stderr();
    const Json again = ReadJson("again.json");
    EXPECT_TRUE(Active(again, "Nurse1")) << "the hired nurse is at work again";
    EXPECT_FALSE(Active(again, "Nurse2"));
    // Bringing her back costs nothing.
    EXPECT_DOUBLE_EQ(Money(again), Money(hired));
}

// The count of bought nodes is saved as "Node", without a hospital number, so a single sequence
// runs through both hospitals' nodes.
TEST_F(Hospital2ProgressScenarioTest, TheUpgradeTreeSellsItsNodesInOrderAndHospital2sOwnAfterHospital1s) {
    // (nodes bought before, taps on the upgrade button, nodes after, money taken)
    struct Case {
        int before, taps, after, cost;
    };
    constexpr int kNodes = 12;
    const Case cases[] = {{0, 2, 2, 150},             // the first node is free, the second 150
                          {7, 2, 9, 4000 + 6000},     // hospital 1's last node, then hospital 2's first
                          {kNodes, 0, kNodes, 0}};  // every node bought: no upgrade button
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        // Each case begins without a save, so nothing bought in the case before it can affect the
        // counts or the money.
        std::filesystem::remove_all(dir / "data");
        Given(std::string(kThroughOffice) + R"(, "Money": 20000.5, "Node": )" + std::to_string(c.before));
        // Dumped before the tree is opened, as the reference for the cost.
        std::string steps = R"({"run": 2}, )" + Dump("shut.json") + R"(, {"tap": "MainCanvas/TreeButton"}, {"run": 0.5})";
        for (int i = 0; i < c.taps; ++i) steps += R"(, {"tap": "MainCanvas/UpgradeTree/Upgrade"}, {"run": 0.5})";
        ASSERT_EQ(Run(steps + "," + Dump("tree.json"), "*"), 0) << Stderr();
        const Json tree = ReadJson("tree.json");
        EXPECT_TRUE(Active(tree, "MainCanvas/UpgradeTree"));
        EXPECT_EQ(Pref(tree, "Node", 0), c.after);
        EXPECT_DOUBLE_EQ(Money(tree), Money(ReadJson("shut.json")) - c.cost);
        // With 2 or 9 nodes bought there is still one to sell and the button shows; at 12 it must
        // be gone.
        EXPECT_EQ(Active(tree, "MainCanvas/UpgradeTree/Upgrade"), c.after < kNodes);
    }
}

TEST_F(Hospital2ProgressScenarioTest, TheMapZoneOpensTheMapAndHospital1OpensFromItWithItsProgress) {
    // Both hospitals' progress sits in one save, told apart by the leading digit. Hospital 1 stops
    // at its chairs pad and hospital 2 has just the map left to buy, so each side has a pad to
    // recognise.
    Given(R"("Money": 9000.5, "1Progression": 0, "1PatientStarted": 1, "1ReceptionUnlock": 1, "1Bed1Unlock": 1, "1ChairsUnlock": 0,
             "2Progression": 0, "2PatientStarted": 1, "2ReceptionUnlock": 1, "2Bed1Unlock": 1, "2ChairsUnlock": 1, "2Bed2Unlock": 1,
             "2Bed3Unlock": 1, "2OfficeUnlock": 1, "2Bed4Unlock": 1, "2Bed5Unlock": 1, "2BedMultiple1Unlock": 1, "2MapUnlock": 0)");
    const std::string steps = R"({"run": 3}, )" + Buy("MapUnlock", 3.0) + R"(, {"run": 2}, )" + Dump("bought.json") +
                              R"(, {"walk_to": "MapZone", "timeout": 20}, {"run": 3}, )" + Dump("map.json") +
                              R"(, {"tap": "Hospital1/Unlocked/ButtonCanvas/Hospital1Button"}, {"run": 0.5},
                                 {"tap": "MapCanvas/DisplayLevelInfo/Go"}, {"run": 5}, )" + Dump("hospital1.json");
    ASSERT_EQ(Run(steps, "*"), 0) << Stderr();

    const Json bought = ReadJson("bought.json");
    EXPECT_EQ(Pref(bought, "2MapUnlock"), 1);
    EXPECT_EQ(Pref(bought, "MapButtonUnlocked"), 1);
    EXPECT_DOUBLE_EQ(Money(bought), 9000.5 - 5000);
    const Json map = ReadJson("map.json");
    // Order counts in this comparison: the map is loaded on top of hospital 2, which stays loaded.
    EXPECT_EQ(map["scene"]["loaded"], Json::array({"Hospital2", "MapScene"}));
    for (const char* shown : {"Hospital1/Unlocked", "Hospital2/Unlocked", "Hospital2/YouAreHere"}) EXPECT_TRUE(Active(map, shown)) << shown;
    for (const char* hidden : {"Hospital1/Locked", "Hospital2/Locked", "Hospital1/YouAreHere"}) EXPECT_FALSE(Active(map, hidden)) << hidden;

    const Json h1 = ReadJson("hospital1.json");
    EXPECT_EQ(h1["scene"]["name"], "Hospital1");
    EXPECT_TRUE(Active(h1, "Bed1")) << "hospital 1's bought bed stands";
    EXPECT_FALSE(Active(h1, "Bed1Unlock/Pad"));
    EXPECT_TRUE(Active(h1, "ChairsUnlock/Pad")) << "its next pad is still on sale";
    EXPECT_EQ(Pref(h1, "2MapUnlock"), 1) << "hospital 2's progress is kept too";
    // Money has no hospital number in its key, so the 4000.5 left after the map goes along to
    // hospital 1.
    EXPECT_DOUBLE_EQ(Money(h1), Money(bought));
    ExpectNoErrors(h1);
}

// The ad stand-in serves rewarded videos and banners; a run starts from the loading scene, which
// opens hospital 2 again as it was closed there, with its second bed bought (from which the offers
// come) and 100 to spend: the third bed's pad (600) is the dearest on sale.
class Hospital2AdScenarioTest : public Hospital2ProgressScenarioTest {
protected:
    // The text is 28 characters long, so 58 x's are added.
    static std::string Key86() {
        std::string key = "scenario_test_mediation_key_";
        key.resize(86, 'x');  // the SDK takes 86 URL-safe base64 characters
        return key;
    }
    // The intervals are strings, as remote values arrive as text. The money pop-up test passes
    // "2"; the tests that are not about that pop-up pass "600".
    static std::string StandIns(const char* viewer, const char* moneyInterval) {
        return std::string(R"({"ads": {"fillRate": 1, "adLength": 1, "skipAfter": 0.5, "viewer": ")") + viewer +
               R"("}, "abTest": {"remoteValues": {"RV_MONEY_INTERVAL": ")" + moneyInterval + R"(", "RV_SPEED_INTERVAL": "600"}}})";
    }
    // A complete step with its own braces, unlike kThroughOffice, so it goes straight at the head
    // of a script and must run before the game has loaded. With 100.5 to spend, the 600 pad cannot
    // be bought by standing on it.
    static constexpr const char* kClosedInHospital2 = R"({"set_prefs": {"Money": 100.5, "GameClosed": 1, "LastOpenedLevel": 2,
        "FirstTimeOpenGame": 1, "2Progression": 0, "2PatientStarted": 1, "2ReceptionUnlock": 1, "2Bed1Unlock": 1, "2ChairsUnlock": 1,
        "2Bed2Unlock": 1, "2Bed3Unlock": 0}})";
    // Bottom banners the ad stand-in was asked to show.
    static int Banners(const Json& d) {
        // Counts requests to show, not banners on screen, so one banner may add more than 1; the
        // tests ask for none or for at least one.
        int n = 0;
        for (auto& call : d["services"])
            n += call["service"] == "AdMediation" && call["call"] == "ShowView" && call["args"]["kind"] == "banner";
        return n;
    }
    // Being members, these variables are set before a test body begins and last until it ends, so
    // each program it starts inherits them.
    scenarios::ScopedEnv _sdkKey{"HALVERN_MEDIATION_SDK_KEY", Key86()};
    scenarios::ScopedEnv _unit{"HALVERN_REWARDEDVIDEO_AOS", "scenario-rewarded-unit"};
    scenarios::ScopedEnv _banner{"HALVERN_BANNER_AOS", "scenario-banner-unit"};
};

TEST_F(Hospital2AdScenarioTest, TheZoneOfferUnlocksTheDearestPadForAWatchedVideoAndPutsItBackWhenSkipped) {
    for (const bool watched : {true, false}) {
        SCOPED_TRACE(watched ? "watched" : "skipped");
        // The bed unlocked in the watched round must not be there when the skipped round starts.
        std::filesystem::remove_all(dir / "data");
        // The offer comes three minutes after the ads start, on a pad the player cannot pay for.
        const std::string steps = std::string(kClosedInHospital2) + R"(, {"run": 195}, )" + Dump("offer.json") +
                                  R"(, {"walk_to": "Bed3Unlock/Pad", "timeout": 15}, {"run": 8}, )" + Dump("video.json");
        // The viewer setting is the sole difference between the two rounds, so whatever differs in
        // the dumps comes from watching or skipping. The 195 s wait leaves 15 s beyond the three
        // minutes.
        ASSERT_EQ(Run(steps, "*", true, StandIns(watched ? "watch" : "skip", "600")), 0) << Stderr();
        const Json offer = ReadJson("offer.json");
        EXPECT_EQ(offer["scene"]["name"], "Hospital2");
        EXPECT_TRUE(Active(offer, "Bed3Unlock/Pad/AdReward"));
        EXPECT_FALSE(Active(offer, "Bed3Unlock/Pad/Normal"));
        const Json video = ReadJson("video.json");
        EXPECT_EQ(Pref(video, "2Bed3Unlock"), watched ? 1 : 0);
        EXPECT_EQ(Active(video, "Bed3"), watched);
        // The balance stays the same in both rounds: the video is the whole price when watched,
        // and a pad put back to its price cannot be afforded.
        EXPECT_DOUBLE_EQ(Money(video), Money(offer)) << "the pad takes no money either way";
        EXPECT_EQ(Events(video, "ad_shown_rv", "placement=best_upgrade;format=Reward;completionStatus=completed"), watched ? 1 : 0);
        if (!watched) {
            EXPECT_TRUE(Active(video, "Bed3Unlock/Pad/Normal")) << "back to its price";
            EXPECT_FALSE(Active(video, "Bed3Unlock/Pad/AdReward"));
        }
    }
}

// The reward equals the price of the dearest pad on sale, 600 for the third bed, and not a fixed
// sum.
TEST_F(Hospital2AdScenarioTest, AMoneyPopUpPaysTheDearestPadWhenItsVideoIsWatchedAndNothingWhenSkipped) {
    struct Case {
        const char* viewer;
        bool paid;
    };
    for (const Case& c : {Case{"watch", true}, Case{"skip", false}}) {
        SCOPED_TRACE(c.viewer);
        std::filesystem::remove_all(dir / "data");
        const std::string steps = std::string(kClosedInHospital2) + R"(, {"run": 10}, {"walk_to": "AdArea", "timeout": 10}, {"run": 4},
            {"walk_to": "MoneyPopUp(Clone)/PopUpZone", "timeout": 10}, {"run": 1}, )" +
                                  Dump("offer.json") + R"(, {"tap": "MainCanvas/MoneyRewardPanel/Watch"}, {"run": 3}, )" + Dump("video.json") +
                                  R"(, {"tap": "MainCanvas/MoneyRewardPanel/Close"}, {"run": 0.5}, )" + Dump("closed.json");
        const std::string standIns = StandIns(c.viewer, "2");
        // The close button is there only while the panel is open: a watched video has closed it.
        const std::string script = c.paid ? steps.substr(0, steps.rfind(R"(, {"tap": "MainCanvas/MoneyRewardPanel/Close"})")) : steps;
        // For a watched video the script now ends with the video.json dump; the cut starts at the
        // comma before the tap, so the steps still join up with the quit step. The searched text
        // has to match the step exactly, or nothing is cut.
        ASSERT_EQ(Run(script, "*", true, standIns), 0) << Stderr();

        const Json offer = ReadJson("offer.json");
        EXPECT_EQ(offer["scene"]["name"], "Hospital2");
        EXPECT_TRUE(Active(offer, "MainCanvas/MoneyRewardPanel"));
        const Json video = ReadJson("video.json");
        // 600 more when watched; unchanged when skipped.
        EXPECT_DOUBLE_EQ(Money(video), Money(offer) + (c.paid ? 600 : 0));
        // Each viewing is reported once, as completed or as closed, so these two counts swap
        // between the cases.
        EXPECT_EQ(Events(video, "ad_shown_rv", "placement=money_floor;format=Reward;completionStatus=completed"), c.paid ? 1 : 0);
        EXPECT_EQ(Events(video, "ad_shown_rv", "placement=money_floor;format=Reward;completionStatus=closed"), c.paid ? 0 : 1);
        EXPECT_EQ(Events(video, "transactionEarn", "spentAmount=600;transactionSystem=ad_reward"), c.paid ? 1 : 0);
        EXPECT_EQ(Active(video, "MainCanvas/MoneyRewardPanel"), !c.paid) << "a skipped video leaves the offer open";
        EXPECT_GE(Banners(video), 1) << "the bottom banner is up, the second bed being bought";
        // closed.json exists in the skipped case alone, since the other script was cut before it.
        if (!c.paid) {
            const Json closed = ReadJson("closed.json");
            EXPECT_FALSE(Active(closed, "MainCanvas/MoneyRewardPanel"));
            EXPECT_DOUBLE_EQ(Money(closed), Money(offer));
        }
    }
}

// No bottom banner while the second bed is on sale; bought, it brings the banner.
TEST_F(Hospital2AdScenarioTest, TheBottomBannerComesWithTheSecondBed) {
    // Both dumps come from one run, with the purchase of the second bed between them.
    const std::string steps = R"({"set_prefs": {"Money": 400.5, "GameClosed": 1, "LastOpenedLevel": 2, "FirstTimeOpenGame": 1,
        "2Progression": 0, "2PatientStarted": 1, "2ReceptionUnlock": 1, "2Bed1Unlock": 1, "2ChairsUnlock": 1, "2Bed2Unlock": 0}},
        {"run": 12}, )" + Dump("before.json") +
                              "," + Buy("Bed2Unlock", 2.0) + R"(, {"run": 2}, )" + Dump("after.json");
    ASSERT_EQ(Run(steps, "*", true, StandIns("watch", "600")), 0) << Stderr();
    const Json before = ReadJson("before.json");
    EXPECT_EQ(before["scene"]["name"], "Hospital2");
    EXPECT_TRUE(Active(before, "Bed2Unlock/Pad"));
    // Twelve seconds after the start the ads have had time to come up, so a banner tied to the
    // start alone would be caught here.
    EXPECT_EQ(Banners(before), 0);
    const Json after = ReadJson("after.json");
    EXPECT_EQ(Pref(after, "2Bed2Unlock"), 1);
    // As the earlier dump had none, what is counted here came with or after the purchase.
    EXPECT_GE(Banners(after), 1);
    ExpectNoErrors(after);
}

}  // namespace
