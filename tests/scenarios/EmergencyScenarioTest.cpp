// The emergency wing, the pharmacy and hospital 2 as the real program plays them.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/scenarios/ScenarioFixture.h"

namespace {

using scenarios::Json;

class EmergencyScenarioTest : public scenarios::ScenarioFixture {
protected:
    // Hospital 1's ward and pharmacy bought, the emergency room's pad on sale and the money to buy
    // it, as a first run leaves them.
    void BuyWard() {
        WriteFile("bought.json", R"([{"set_prefs": {"1Progression": 0, "1PatientStarted": 1, "1ReceptionUnlock": 1,
            "1Bed1Unlock": 1, "1ChairsUnlock": 1, "1Bed2Unlock": 1, "1Bed3Unlock": 1, "1OfficeUnlock": 1, "1Bed4Unlock": 1,
            "1PharmacyUnlock": 1, "1BedMultiple1Unlock": 1, "1PharmacyAIUnlock": 1, "1ERUnlock": 0, "Money": 5000.5}}, {"quit": true}])");
        ASSERT_EQ(Wait(Spawn({"--scene", "Hospital1", "--data-dir", Path("data"), "--seed", "7", "--script", Path("bought.json")})), 0)
            << Stderr();
    }
    // Hospital 2 bought the same way, its operating room with its three beds and its nurses too, as
    // their pads leave it: the room open and surgery patients let in, the first not yet come.
    void BuyWard2() {
        WriteFile("bought2.json", R"([{"set_prefs": {"2Progression": 0, "2PatientStarted": 1, "2ReceptionUnlock": 1,
            "2Bed1Unlock": 1, "2ChairsUnlock": 1, "2Bed2Unlock": 1, "2Bed3Unlock": 1, "2OfficeUnlock": 1, "2Bed4Unlock": 1,
            "2Bed5Unlock": 1, "2PharmacyUnlock": 1, "2BedMultiple1Unlock": 1, "2PharmacyAIUnlock": 1, "2ERUnlock": 1,
            "2ERBed2Unlock": 1, "2ERNursesUnlock": 1, "2ERBed3Unlock": 1, "2ERUnlocked": 1, "2FirstAmbulance": 1,
            "2FirstSurgeryPatientSpawned": 0}}, {"quit": true}])");
        ASSERT_EQ(Wait(Spawn({"--scene", "Hospital2", "--data-dir", Path("data"), "--seed", "7", "--script", Path("bought2.json")})), 0)
            << Stderr();
    }
    Json Run(const std::string& scene, const std::string& steps, const std::string& dump, const std::string& objects = "") {
        if (scene == "Hospital1" && !_bought) {
            _bought = true;
            BuyWard();
        }
        if (scene == "Hospital2" && !_bought2) {
            _bought2 = true;
            BuyWard2();
        }
        WriteFile("script.json", "[" + steps + R"(, {"quit": true}])");
        std::vector<std::string> args = {"--scene", scene, "--data-dir", Path("data"), "--seed", "7", "--script", Path("script.json"),
                                         "--dump", Path(dump)};
        if (!objects.empty()) args.insert(args.end(), {"--dump-objects", objects});
        EXPECT_EQ(Wait(Spawn(args)), 0) << Stderr();
        return ReadJson(dump);
    }
    std::string Step(const std::string& path, double stay) {
        return R"({"walk_to": ")" + path + R"(", "timeout": 25}, {"run": )" + std::to_string(stay) + "}";
    }
    std::string DumpTo(const std::string& file) { return R"({"dump": ")" + Path(file) + R"("})"; }
    // Calls to outside services (of one service when it is named) whose record holds `value`.
    static int Count(const Json& dump, const std::string& call, const std::string& value, const std::string& service = "") {
        int n = 0;
        for (auto& c : dump["services"])
            if ((service.empty() || c["service"] == service) && c["call"] == call && c.dump().find(value) != std::string::npos) ++n;
        return n;
    }
    static bool Holds(const Json& dump, const std::string& prefix) {
        for (auto& o : dump["objects"])
            if (o["path"].get<std::string>().rfind(prefix, 0) == 0 && o["path"].get<std::string>().size() > prefix.size() &&
                o["active"].get<bool>())
                return true;
        return false;
    }
    bool _bought = false;
    bool _bought2 = false;
};

// The emergency room opens when its pad is bought; its first patient goes to the first bed.
TEST_F(EmergencyScenarioTest, TheFirstAmbulanceIsShownAndItsPatientIsTreatedDeliveredAndPaidOnce) {
    const std::string steps = R"({"run": 2}, )" + Step("ERUnlock/Pad", 4) + "," + DumpTo("arrived.json") + R"(, {"run": 17.5}, )" +
                              Step("ERBed1/BedZone", 9) + "," + DumpTo("treated.json") + "," + Step("ERBed1/AttachZone", 4) + "," +
                              Step("Reception1/ReceptionZone", 0) + "," + Step("Bed1/BedZone", 4) + "," + DumpTo("delivered.json") +
                              "," + Step("Bed1/BedZone", 8);
    const Json done = Run("Hospital1", steps, "done.json", "ER*");
    NoErrors(done);
    const Json arrived = ReadJson("arrived.json");
    EXPECT_EQ(Pref(arrived, "1ERUnlocked"), 1);
    EXPECT_EQ(Pref(arrived, "1FirstAmbulance"), 1);
    const Json treated = ReadJson("treated.json");
    EXPECT_EQ(Count(treated, "CustomEvent", "patientstype=ER"), 1);
    EXPECT_GT(Pref(treated, "1ERBed1MoneyStack"), 0);
    EXPECT_EQ(Pref(treated, "1FirstDelivery"), 0) << "offered, not yet delivered";
    EXPECT_FALSE(Active(treated, "ERNursesUnlock"));

    const Json delivered = ReadJson("delivered.json");
    EXPECT_EQ(Pref(delivered, "1FirstDelivery"), 1);
    EXPECT_EQ(Count(delivered, "AddProgressionEvent", "\"stage_1009\"", "GameAnalytics"), 1);
    EXPECT_EQ(Count(delivered, "AddDesignEvent", "Tutorial:er_cure:Start", "GameAnalytics"), 1);
    // The first delivery shows the emergency nurses' pad; the wheeled top is home again.
    EXPECT_TRUE(Active(delivered, "ERNursesUnlock/Pad"));
    EXPECT_FALSE(Active(delivered, "ERNurses"));
    const Json* top = Find(done, "ERBed1/ERBedPos/AttachTop");
    ASSERT_NE(top, nullptr);
    EXPECT_NEAR((*top)["position"][0].get<double>(), 14.5, 0.01);
    // Treated again on the ward bed, as an ordinary patient, who pays there too.
    EXPECT_EQ(Count(done, "CustomEvent", "patientstype=Normal"), 1);
    EXPECT_GT(Pref(done, "1Bed1MoneyStack"), 0);
    EXPECT_EQ(Count(done, "AddProgressionEvent", "\"stage_1009\"", "GameAnalytics"), 1);
    // Opened again, the nurses' pad is still for sale; bought, they are at work.
    const Json nurses = Run("Hospital1", R"({"run": 2}, )" + Step("ERNursesUnlock/Pad", 4.5), "nurses.json", "ER*");
    EXPECT_EQ(Pref(nurses, "1ERNursesUnlock"), 1);
    EXPECT_TRUE(Active(nurses, "ERNurses"));
}

TEST_F(EmergencyScenarioTest, TheFirstAmbulanceShotLeavesTheDoctorForTheWing) {
    // On the pad, then every half second while it is paid and the first ambulance comes.
    std::string steps = R"({"run": 2}, )" + Step("ERUnlock/Pad", 0.5) + "," + DumpTo("before.json");
    for (int k = 0; k < 12; ++k) steps += R"(, {"run": 0.5}, )" + DumpTo("during" + std::to_string(k) + ".json");
    Run("Hospital1", steps, "done.json", "Main Camera");
    const Json before = ReadJson("before.json");
    const Json* a = Find(before, "Main Camera");
    ASSERT_TRUE(a);
    EXPECT_LT((*a)["position"][0].get<double>(), 11.0) << "on the doctor at the pad";
    double farthest = 0.0;
    for (int k = 0; k < 12; ++k) {
        const Json during = ReadJson("during" + std::to_string(k) + ".json");
        if (const Json* b = Find(during, "Main Camera")) farthest = std::max(farthest, (*b)["position"][0].get<double>());
    }
    EXPECT_GT(farthest, 20.0) << "over the ambulance's road";
}

// A patient left alone dies; the doctor clears the corpse and the cleaner carries it out.
TEST_F(EmergencyScenarioTest, AnUntreatedPatientDiesAndTheCleanerLeavesTheBedCleanAndFree) {
    const std::string steps = R"({"run": 2}, )" + Step("ERUnlock/Pad", 4) + R"(, {"run": 3}, )" + Step("ERBed2Unlock/Pad", 4.5) +
                              R"(, {"run": 162}, )" +
                              DumpTo("dead.json") + "," + Step("ERBed2/BedZone", 8) + "," +
                              DumpTo("cleared.json") + R"(, {"run": 20})";
    const Json done = Run("Hospital1", steps, "done.json", "ERBed2/*");
    NoErrors(done);
    const Json dead = ReadJson("dead.json");
    EXPECT_EQ(Pref(dead, "1FirstDeath"), 1);
    EXPECT_EQ(Pref(dead, "1FirstDying"), 1);
    EXPECT_TRUE(Active(dead, "ERBed2/CleanIcon"));
    EXPECT_FALSE(Active(dead, "ERBed2/CrossIcon"));
    const Json cleared = ReadJson("cleared.json");
    EXPECT_EQ(Count(cleared, "CustomEvent", "patientstype=ER"), 0) << "a corpse is no treatment";
    EXPECT_FALSE(Active(done, "ERBed2/CleanIcon"));
    EXPECT_TRUE(Active(done, "ERBed2/CrossIcon"));
    EXPECT_TRUE(Holds(dead, "ERBed2/ERBedPos/AttachTop/PatientStart/")) << "the body lay on the bed";
}

// Hospital 2's emergency nurses, once bought: they treat, wheel the patients to the ward and end
// the first delivery without the doctor; its treatments are the operating room's.
TEST_F(EmergencyScenarioTest, Hospital2sNursesTreatAndDeliverWithoutTheDoctorAndItsKeysCarryPrefix2) {
    const Json done = Run("Hospital2", R"({"run": 200})", "done.json", "ERNurses/*");
    NoErrors(done);
    EXPECT_EQ(done["scene"]["name"], "Hospital2");
    EXPECT_GE(Count(done, "CustomEvent", "patientstype=OR"), 1);
    EXPECT_EQ(Count(done, "CustomEvent", "patientstype=ER"), 0);
    EXPECT_EQ(Pref(done, "2FirstDelivery"), 1);
    EXPECT_EQ(Count(done, "AddProgressionEvent", "\"stage_1009\"", "GameAnalytics"), 1);
    EXPECT_EQ(Pref(done, "2FirstSurgeryPatientSpawned"), 1);
    EXPECT_EQ(Pref(done, "2ORBed1"), 1);
    for (auto& [key, value] : done["prefs"].items())
        EXPECT_NE(key.front(), '1') << key << " is a hospital 1 key written by hospital 2";
}

// Shelves start empty; the doctor restocks one (the ninth refill), which reveals the medicine
// nurse's pad; he buys her there and she restocks the others by herself. Started again, the
// hospital has her at work at once.
TEST_F(EmergencyScenarioTest, ShelvesAreRestockedByTheDoctorAndByTheNurseTheRefillsUnlock) {
    // The money is read when the hospital loads: it is given in a run of its own.
    Run("Hospital1", R"({"set_prefs": {"1RefillTimes": 8, "Money": 1000.5}})", "given.json");
    const std::string steps = R"({"run": 2}, )" + Step("DrugZone", 1.5) + "," +
                              Step("DrugShelf1/RestockZone", 1) + R"(, {"run": 2.5}, )" + DumpTo("doctor.json") + "," +
                              Step("MedicineNurseUnlock/Pad", 3.5) + "," + DumpTo("bought.json") + R"(, {"run": 40})";
    const Json done = Run("Hospital1", steps, "done.json", "MedicineNurse*");
    NoErrors(done);
    const Json doctor = ReadJson("doctor.json");
    EXPECT_EQ(Pref(doctor, "1RefillTimes"), 9);
    EXPECT_GE(Pref(doctor, "1DrugShelf1"), 4);
    EXPECT_LE(Pref(doctor, "1DrugShelf1"), 6);
    EXPECT_EQ(Pref(doctor, "1MedicineNurseUnlock"), 0) << "revealed, not bought";
    const Json bought = ReadJson("bought.json");
    EXPECT_EQ(Pref(bought, "1MedicineNurseUnlock"), 1);
    EXPECT_EQ(Pref(bought, "1MedicineNurseUnlockPadneededLeft"), 0);
    EXPECT_EQ(bought["prefs"]["Money"].get<double>(), 400.5);
    EXPECT_TRUE(Active(done, "MedicineNurse"));
    EXPECT_EQ(Pref(done, "1RefillTimes"), 11);
    for (const char* shelf : {"1DrugShelf2", "1DrugShelf3"}) {
        EXPECT_GE(Pref(done, shelf), 4) << shelf;
        EXPECT_LE(Pref(done, shelf), 6) << shelf;
    }

    const Json again = Run("Hospital1", R"({"run": 1})", "again.json", "MedicineNurse*");
    EXPECT_TRUE(Active(again, "MedicineNurse"));
    EXPECT_FALSE(Active(again, "MedicineNurseUnlock/Pad"));
    EXPECT_EQ(Pref(again, "1MedicineNurseUnlockReq"), 1) << "a start counts no step";
}

// A restart plays the opening tour over the unlocks still on sale: the medicine nurse's pad is in
// it once her refills have revealed it, and out of it once she is bought. In hospital 1 the
// emergency room's pad is on sale beside hers; hospital 2 is bought but for her.
TEST_F(EmergencyScenarioTest, TheOpeningTourShowsTheMedicineNursesPadWhileItIsOnSale) {
    struct Case {
        const char* scene;
        const char* prefix;
        double money;  // enough for her pad
        const char* alsoOnSale;
    };
    for (const Case& c : {Case{"Hospital1", "1", 1000.5, "ERUnlock"}, Case{"Hospital2", "2", 2000.5, nullptr}}) {
        SCOPED_TRACE(c.scene);
        const std::string scene = c.scene, prefix = c.prefix;
        Run(scene, R"({"set_prefs": {")" + prefix + R"(RefillTimes": 8, "Money": )" + std::to_string(c.money) + "}}", "given.json");
        Run(scene, R"({"run": 2}, )" + Step("DrugZone", 1.5) + "," + Step("DrugShelf1/RestockZone", 1) + R"(, {"run": 3})",
            "revealed.json");
        // Where the tour cameras look, every quarter second of a start's first 4.5 s.
        auto tour = [&](const std::string& name) {
            std::string steps = R"({"frames": 1})";
            for (int i = 0; i < 18; ++i) steps += R"(, {"run": 0.25}, )" + DumpTo(name + std::to_string(i) + ".json");
            Run(scene, steps, name + ".json", "*");
            std::vector<Json> dumps;
            for (int i = 0; i < 18; ++i) dumps.push_back(ReadJson(name + std::to_string(i) + ".json"));
            return dumps;
        };
        // The tour cameras look down at 50 degrees: the point they look at lies ahead of them by their height.
        // A dump without the cameras or the pad is a failure, so a pad left out of the tour is told from one never dumped.
        auto visits = [](const std::vector<Json>& dumps, const std::string& unlock) {
            bool seen = false;
            for (const Json& d : dumps) {
                const Json* target = Find(d, unlock);
                if (!target) {
                    ADD_FAILURE() << unlock << " is not in the dump";
                    continue;
                }
                const double tx = (*target)["position"][0], tz = (*target)["position"][2];
                for (const char* cam : {"CameraManager/CM Tour0", "CameraManager/CM Tour1"}) {
                    const Json* cm = Find(d, cam);
                    if (!cm) {
                        ADD_FAILURE() << cam << " is not in the dump";
                        continue;
                    }
                    const double x = (*cm)["position"][0], y = (*cm)["position"][1], z = (*cm)["position"][2];
                    seen |= std::abs(x - tx) < 0.05 && std::abs(z + y / std::tan(50.0 * M_PI / 180.0) - tz) < 0.05;
                }
            }
            return seen;
        };
        const auto onSale = tour("onsale");
        EXPECT_TRUE(visits(onSale, "MedicineNurseUnlock"));
        if (c.alsoOnSale) {
            EXPECT_TRUE(visits(onSale, c.alsoOnSale)) << "that pad is on sale too";
        }

        const Json bought = Run(scene, R"({"run": 4}, )" + Step("MedicineNurseUnlock/Pad", 3.5), "bought.json");
        ASSERT_EQ(Pref(bought, prefix + "MedicineNurseUnlock"), 1);
        const auto after = tour("after");
        EXPECT_FALSE(visits(after, "MedicineNurseUnlock"));
        if (c.alsoOnSale) {
            EXPECT_TRUE(visits(after, c.alsoOnSale));
        }
    }
}

// The emergency room's two levels, bought on their pad once its third bed is bought: each opens the
// picker, the first hangs lights over the beds in place of the wall lamps, the second brings the
// beds to their new places under lights of their own with the cabinets behind them and moves the
// room's view; a restart keeps it all and patients are treated at the beds' new places.
TEST_F(EmergencyScenarioTest, TheEmergencyRoomsLevelsChangeTheRoomAndAreKeptThroughARestart) {
    Run("Hospital1", R"({"set_prefs": {"1ERUnlock": 1, "1ERUnlocked": 1, "1FirstAmbulance": 1, "1ERBed2Unlock": 1,
        "1ERBed3Unlock": 1, "1ERUpgrade1Unlock": 0, "Money": 6000.5}})",
        "given.json");
    const std::string choose = R"({"tap": "MainCanvas/RoomUpgradePanel/Picker/Slot0/Choose"}, {"run": 3})";
    // Level 2's pad comes up where level 1's was: the doctor steps off and back onto it.
    const Json done = Run("Hospital1",
                          R"({"run": 4}, )" + Step("ERUpgrade1Unlock/Pad", 4) + "," + choose + "," + DumpTo("level1.json") + "," +
                              Step("ERBed2/MoneyZone", 0.5) + "," + Step("ERUpgrade2Unlock/Pad", 4) + "," + choose,
                          "level2.json", "*");
    NoErrors(done);
    const Json again = Run("Hospital1", R"({"run": 1})", "again.json", "*");
    auto at = [](const Json& d, const std::string& path) {
        const Json* o = Find(d, path);
        EXPECT_NE(o, nullptr) << path;
        return o ? std::vector<double>{(*o)["position"][0], (*o)["position"][2]} : std::vector<double>{};
    };
    struct Level {
        const Json& dump;
        int level;
        bool lamps, lights1, lights2, cabinets;
    };
    const Json level1 = ReadJson("level1.json");
    for (const Level& l : {Level{level1, 1, false, true, false, false}, Level{done, 2, false, false, true, true},
                           Level{again, 2, false, false, true, true}}) {
        SCOPED_TRACE(l.level);
        EXPECT_EQ(Pref(l.dump, "1EmergencyRoomUpgradeCheckLevel"), l.level);
        EXPECT_EQ(Pref(l.dump, "1EmergencyRoomUpgradeCheckOption"), 0);
        EXPECT_EQ(Pref(l.dump, "1EmergencyRoomIsExternalActionAvailable"), 0) << "the picker's follow-up ran";
        EXPECT_EQ(Active(l.dump, "EmergencyRoom/WallLamps"), l.lamps);
        EXPECT_EQ(Active(l.dump, "EmergencyRoom/OverheadLights1"), l.lights1);
        EXPECT_EQ(Active(l.dump, "EmergencyRoom/OverheadLights2"), l.lights2);
        EXPECT_EQ(Active(l.dump, "EmergencyRoom/SupplyCabinets"), l.cabinets);
        for (int d = 0; d < 3; ++d) EXPECT_EQ(Active(l.dump, "EmergencyRoom/Decor" + std::to_string(d)), d == l.level) << d;
        const std::string info = "EmergencyRoom/Level" + std::to_string(l.level);
        for (int b = 1; b <= 3; ++b)
            EXPECT_EQ(at(l.dump, "ERBed" + std::to_string(b)), at(l.dump, info + "/Bed" + std::to_string(b) + "At")) << b;
        EXPECT_EQ(at(l.dump, "ERView"), at(l.dump, info + "/ViewAt"));
    }
    EXPECT_NE(at(done, "ERBed1"), at(level1, "ERBed1")) << "level 2 moves the beds";
    EXPECT_NE(at(done, "ERView"), at(level1, "ERView"));
    EXPECT_EQ(Pref(level1, "1ERUpgrade2Unlock"), 0) << "level 2 is on sale once level 1's look is chosen";
    EXPECT_TRUE(Active(level1, "ERUpgrade2Unlock/Pad")) << "and its pad is up";
    EXPECT_EQ(Pref(done, "1ERUpgrade2Unlock"), 1);
    // Each level is paid at its price and reported as a room upgrade of its rank.
    EXPECT_EQ(done["prefs"]["Money"].get<double>(), 6000.5 - 1800 - 3600);
    EXPECT_EQ(Count(done, "CustomEvent", "upgradeType=patientRoom;upgradeRank=1;upgradeCost=1800"), 1);
    EXPECT_EQ(Count(done, "CustomEvent", "upgradeType=patientRoom;upgradeRank=2;upgradeCost=3600"), 1);

    // Treated and paid on a bed that stands at its level-2 place: its stack grew there.
    const Json treated = Run("Hospital1", R"({"run": 60}, )" + Step("ERBed1/BedZone", 9) + "," + Step("ERBed2/BedZone", 9) + "," +
                                              Step("ERBed3/BedZone", 9),
                             "treated.json", "*");
    NoErrors(treated);
    EXPECT_GE(Count(treated, "CustomEvent", "patientstype=ER"), 1);
    int paidBeds = 0;
    for (int b = 1; b <= 3; ++b) {
        const std::string bed = "ERBed" + std::to_string(b), stack = "1" + bed + "MoneyStack";
        EXPECT_EQ(at(treated, bed), at(treated, "EmergencyRoom/Level2/Bed" + std::to_string(b) + "At")) << b;
        paidBeds += Pref(treated, stack, 0) > Pref(again, stack, 0);
    }
    EXPECT_GE(paidBeds, 1) << "a patient paid on a bed at its new place";
}

TEST_F(EmergencyScenarioTest, APatientBuysAtTheCounterAndPays) {
    std::string steps = R"({"run": 2}, )" + Step("DrugZone", 1.5) + "," + Step("DrugShelf1/RestockZone", 1) + "," +
                        Step("DrugShelf2/RestockZone", 1) + "," + Step("DrugShelf3/RestockZone", 1) + "," + DumpTo("stocked.json");
    for (int round = 0; round < 2; ++round) {
        steps += "," + Step("Reception1/ReceptionZone", 3.5);
        for (int b = 1; b <= 4; ++b) steps += "," + Step("Bed" + std::to_string(b) + "/BedZone", 4.0);
    }
    steps += "," + Step("PharmacyZone", 25);
    const Json done = Run("Hospital1", steps, "done.json");
    NoErrors(done);
    const Json stocked = ReadJson("stocked.json");
    EXPECT_EQ(Pref(stocked, "1RefillTimes"), 3);
    auto drugs = [](const Json& d) { return Pref(d, "1DrugShelf1") + Pref(d, "1DrugShelf2") + Pref(d, "1DrugShelf3"); };
    EXPECT_LT(drugs(done), drugs(stocked)) << "drugs were sold";
    EXPECT_GT(Pref(done, "1PharmacyCounterMoneyStack"), 0);
}

// The kill test of the ward, with the emergency wing and the pharmacy at work: stacks of the
// ward, the emergency beds and the pharmacy counter filled, then collected by runs killed at
// random moments. Every bill is in the money or still in its stack, never both, never lost.
TEST_F(EmergencyScenarioTest, MoneyNeverGoesDownNorCountsABillTwiceThroughKillsWithTheWingAndPharmacyBusy) {
    const std::vector<std::string> stacks = {"1Reception1MoneyStack", "1Bed1MoneyStack", "1Bed2MoneyStack", "1Bed3MoneyStack",
                                             "1Bed4MoneyStack", "1BedMultiple1MoneyStack", "1ERBed1MoneyStack",
                                             "1PharmacyCounterMoneyStack"};
    auto worth = [&](const Json& d) { return Worth(d, stacks); };
    auto walk = [](const std::string& path, double stay, int timeout) {
        return R"({"walk_to": ")" + path + R"(", "timeout": )" + std::to_string(timeout) + R"(}, {"run": )" + std::to_string(stay) + "}";
    };
    std::string busy = R"({"run": 2}, )" + walk("DrugZone", 1.5, 25);
    for (int k = 1; k <= 3; ++k) busy += "," + walk("DrugShelf" + std::to_string(k) + "/RestockZone", 1, 25);
    for (int round = 0; round < 2; ++round) {
        busy += "," + walk("Reception1/ReceptionZone", 3.5, 25);
        for (int b = 1; b <= 4; ++b) busy += "," + walk("Bed" + std::to_string(b) + "/BedZone", 4.0, 25);
        busy += "," + walk("BedMultiple1/BedZone", 5.0, 25);
    }
    busy += "," + walk("ERUnlock/Pad", 4, 25) + "," + walk("PharmacyZone", 12, 25) + R"(, {"run": 10}, )" + walk("ERBed1/BedZone", 10, 25);
    const Json start = Run("Hospital1", busy, "busy.json");  // on the bought ward
    const double total = worth(start);
    ASSERT_GT(start["prefs"].value("1ERBed1MoneyStack", 0), 0) << "an emergency patient paid";
    ASSERT_GT(start["prefs"].value("1RefillTimes", 0), 0);
    ASSERT_GT(total, 0.0);

    std::string collect = R"({"run": 0.5}, )" + walk("Reception1/MoneyZone", 4, 15);
    for (int b = 1; b <= 4; ++b) collect += "," + walk("Bed" + std::to_string(b) + "/MoneyZone", 4, 15);
    collect += "," + walk("BedMultiple1/MoneyZone", 4, 15) + "," + walk("ERBed1/BedZone", 0, 15) + "," +
               walk("ERBed1/MoneyZone", 4, 15) + "," + walk("ERBed1/BedZone", 0, 15) + "," + walk("PharmacyCounter/MoneyZone", 4, 15);
    WriteFile("collect.json", "[" + collect + R"(, {"quit": true}])");
    const std::vector<std::string> common = {"--scene", "Hospital1", "--data-dir", Path("data"), "--seed", "7"};
    auto args = [&](std::vector<std::string> more) {
        more.insert(more.begin(), common.begin(), common.end());
        return more;
    };
    ASSERT_NO_FATAL_FAILURE(KillRunsKeepingWorth(common, "collect.json", 40, 4242, 900, worth, total));
    WriteFile("script.json", "[" + collect + R"(, {"quit": true}])");
    ASSERT_EQ(Wait(Spawn(args({"--script", Path("script.json"), "--dump", Path("done.json")}))), 0) << Stderr();
    const Json done = ReadJson("done.json");
    EXPECT_EQ(done["prefs"].value("Money", 0.0), total);
    for (auto& key : stacks) EXPECT_EQ(done["prefs"].value(key, 0), 0) << key;
}

}  // namespace
