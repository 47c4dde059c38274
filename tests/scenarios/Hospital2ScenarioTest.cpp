// Hospital 2 opened from an empty floor as the real program plays it: the starting money, then its
// pads bought in their order, each saved as it is paid, and everything bought back after a restart.
#include <cstring>
#include <string>
#include <vector>

#include "tests/scenarios/PadOrder.h"
#include "tests/scenarios/ScenarioFixture.h"

namespace {

using scenarios::Json;

using Pad = scenarios::PadRow;
const Pad kPads[] = {{"ReceptionUnlock", 0, 2.0, 1, "Reception1"},          {"Bed1Unlock", 100, 1.5, 2, "Bed1"},
                     {"ChairsUnlock", 200, 1.5, 1, "Chair1"},                {"Bed2Unlock", 350, 2.0, 2, "Bed2"},
                     {"Bed3Unlock", 600, 2.0, 2, "Bed3"},                    {"OfficeUnlock", 900, 2.5, 3, "DoctorOffice"},
                     {"Bed4Unlock", 1200, 2.5, 2, "Bed4"},                   {"Bed5Unlock", 1600, 2.5, 2, "Bed5"},
                     {"PharmacyUnlock", 2000, 2.5, 3, "PharmacyCounter"},    {"BedMultiple1Unlock", 2400, 3.0, 3, "BedMultiple1"},
                     {"PharmacyAIUnlock", 2800, 3.0, 2, "PharmacyAttendant"}, {"ERUnlock", 3200, 3.0, 3, "ORBed1"},
                     {"ERBed2Unlock", 3600, 3.0, 2, "ORBed2"},                {"ERNursesUnlock", 4000, 3.0, 3, "ERNurses"},
                     {"ERBed3Unlock", 4400, 3.0, 2, "ORBed3"},                {"MapUnlock", 5000, 3.0, 3, "MapZone"}};
// Star levels begin at these counts of stars.
const int kStarRequired[] = {0, 4, 9, 16, 24, 34};
int StarLevel(int stars) { return scenarios::StarLevel(kStarRequired, stars); }

class Hospital2ScenarioTest : public scenarios::ScenarioFixture {
protected:
    int Run(const std::string& steps, const std::string& dump, const std::string& objects = "") {
        WriteFile("script.json", "[" + steps + R"(, {"quit": true}])");
        std::vector<std::string> args{"--scene", "Hospital2", "--data-dir", Path("data"), "--seed", "7", "--script",
                                      Path("script.json"), "--dump", Path(dump)};
        if (!objects.empty()) args.insert(args.end(), {"--dump-objects", objects});
        return Wait(Spawn(args));
    }
    static long long SpendEvents(const Json& d) {
        long long sum = 0;
        for (auto& c : d["services"]) {
            if (c["call"] != "CustomEvent" || c["args"]["name"] != "transactionSpend") continue;
            const std::string v = c["args"]["value"];
            sum += std::stoll(v.substr(v.find("spentAmount=") + 12));
        }
        return sum;
    }
};

TEST_F(Hospital2ScenarioTest, AScriptedPlayerBuysThePadsInOrderEachSavedAsPaidAndARestartKeepsThem) {
    // The money is read when the hospital loads: it is given in a run of its own.
    ASSERT_EQ(Run(R"({"set_prefs": {"Money": 40000.5}})", "given.json"), 0) << Stderr();
    const Json fresh = ReadJson("given.json");
    EXPECT_EQ(Pref(fresh, "2Progression"), -1) << "nothing bought yet";
    for (const Pad& p : kPads) EXPECT_EQ(Pref(fresh, std::string("2") + p.unlock), -1) << p.unlock;

    std::string steps = R"({"run": 1}, {"walk_to": "StartMoney/MoneyZone", "timeout": 15}, {"run": 3})";
    for (std::size_t i = 0, stars = 0; i < std::size(kPads); ++i) {
        const int level = StarLevel(static_cast<int>(stars));
        stars += kPads[i].stars;
        steps += R"(, {"walk_to": ")" + std::string(kPads[i].unlock) + R"(/Pad", "timeout": 25}, {"run": )" +
                 std::to_string(kPads[i].drain + 1.0) + R"(}, {"run": 2.5}, {"dump": ")" + Path("after" + std::to_string(i) + ".json") +
                 R"("})";
        // A new star level's reward panel holds the doctor until it is claimed.
        if (StarLevel(static_cast<int>(stars)) > level) steps += R"(, {"run": 2}, {"tap": "MainCanvas/StarReward/Claim"}, {"run": 0.5})";
    }
    ASSERT_EQ(Run(steps, "end.json"), 0) << Stderr();
    const Json end = ReadJson("end.json");
    EXPECT_EQ(end["scene"]["name"], "Hospital2");
    EXPECT_GE(Pref(end, "2Progression"), 0);
    EXPECT_EQ(Pref(end, "2PatientStarted"), 1) << "the reception's pad let the patients in";

    long long paid = 0;
    for (std::size_t i = 0, stars = 0; i < std::size(kPads); ++i) {
        SCOPED_TRACE(kPads[i].unlock);
        const Json d = ReadJson("after" + std::to_string(i) + ".json");
        EXPECT_EQ(Pref(d, std::string("2") + kPads[i].unlock), 1) << "bought";
        stars += kPads[i].stars;
        EXPECT_EQ(Pref(d, "2StarCollected", 0), static_cast<int>(stars));
        EXPECT_EQ(Pref(d, "2StarLevel", 0), StarLevel(static_cast<int>(stars)));
        if (kPads[i].cost > 0) {
            EXPECT_EQ(Pref(d, std::string("2") + kPads[i].unlock + "PadneededLeft"), 0);
        }
        if (i + 1 < std::size(kPads)) {
            EXPECT_EQ(Pref(d, std::string("2") + kPads[i + 1].unlock), 0) << "the next is revealed";
        }
        if (i + 2 < std::size(kPads)) {
            EXPECT_EQ(Pref(d, std::string("2") + kPads[i + 2].unlock), -1) << "the one after is not";
        }
        paid += kPads[i].cost;
    }
    for (auto& [key, value] : end["prefs"].items())
        EXPECT_FALSE(key.front() == '1') << key << " is a hospital 1 key written by hospital 2";
    EXPECT_EQ(SpendEvents(end), paid) << "each price reported once as spent";

    // Started again: what was bought stands at once and no pad is on sale.
    ASSERT_EQ(Run(R"({"run": 1})", "again.json", "*"), 0) << Stderr();
    const Json again = ReadJson("again.json");
    for (const Pad& p : kPads) {
        SCOPED_TRACE(p.unlock);
        EXPECT_TRUE(Active(again, p.sells));
        EXPECT_FALSE(Active(again, std::string(p.unlock) + "/Pad"));
    }
    ASSERT_NE(Find(again, "World/ERGate"), nullptr);
    EXPECT_FALSE(Active(again, "World/ERGate")) << "the operating room's pad took the gate down for good";
    NoErrors(again);
}

// Hospital 2's ward bought (with the pads `more` adds) and `money` to spend, as a first run leaves them.
class Hospital2WingScenarioTest : public scenarios::ScenarioFixture {
protected:
    void Bought(const std::string& more, double money) {
        WriteFile("bought.json", R"([{"set_prefs": {"2Progression": 0, "2PatientStarted": 1, "2ReceptionUnlock": 1,
            "2Bed1Unlock": 1, "2ChairsUnlock": 1, "2Bed2Unlock": 1, "2Bed3Unlock": 1, "2OfficeUnlock": 1, "2Bed4Unlock": 1,
            "2Bed5Unlock": 1, )" + more + R"(, "Money": )" + std::to_string(money) + R"(}}, {"quit": true}])");
        ASSERT_EQ(Wait(Spawn({"--scene", "Hospital2", "--data-dir", Path("data"), "--seed", "7", "--script", Path("bought.json")})), 0)
            << Stderr();
    }
    Json Run(const std::string& steps, const std::string& dump, const std::string& objects = "*") {
        WriteFile("script.json", "[" + steps + R"(, {"quit": true}])");
        EXPECT_EQ(Wait(Spawn({"--scene", "Hospital2", "--data-dir", Path("data"), "--seed", "7", "--script", Path("script.json"),
                              "--dump", Path(dump), "--dump-objects", objects})),
                  0)
            << Stderr();
        return ReadJson(dump);
    }
    static std::string Walk(const std::string& path, double stay) {
        return R"({"walk_to": ")" + path + R"(", "timeout": 25}, {"run": )" + std::to_string(stay) + "}";
    }
    std::string DumpTo(const std::string& file) const { return R"({"dump": ")" + Path(file) + R"("})"; }
    // Rounds of the ward: patients checked in at the desk and treated on the five beds, so the
    // chairs free up and the hospital keeps calling patients in.
    static std::string Rounds(int rounds) {
        std::string steps;
        for (int r = 0; r < rounds; ++r) {
            steps += (steps.empty() ? "" : ", ") + Walk("Reception1/ReceptionZone", 3.5);
            for (int b = 1; b <= 5; ++b) steps += ", " + Walk("Bed" + std::to_string(b) + "/BedZone", 4.0);
        }
        return steps;
    }
    // Active patients of the emergency and surgery kinds, wherever they are.
    static int EmergencyPatients(const Json& d, bool surgeryOnly = false) {
        static const char* kEmergency[] = {"PatientBurn", "PatientElect", "PatientFrozen", "PatientNoLimb", "PatientPregnant",
                                           "PatientToilet"};
        static const char* kSurgery[] = {"PatientSurgery", "PatientFacial"};
        int n = 0;
        for (auto& o : d["objects"]) {
            if (!o["active"].get<bool>()) continue;
            const std::string path = o["path"];
            const std::string name = path.substr(path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1);
            for (const char* k : kSurgery) n += name == std::string(k) + "(Clone)";
            if (!surgeryOnly)
                for (const char* k : kEmergency) n += name == std::string(k) + "(Clone)";
        }
        return n;
    }
    // A surgery patient who walked in through the desk lies on an operating bed.
    static bool SurgeryPatientOnABed(const Json& d) {
        for (auto& o : d["objects"]) {
            const std::string path = o["path"];
            if (!o["active"].get<bool>() || path.rfind("ORBed", 0) != 0) continue;
            for (const char* k : {"/ERBedPos/AttachTop/PatientStart/PatientSurgery(Clone)", "/ERBedPos/AttachTop/PatientStart/PatientFacial(Clone)"})
                if (path.size() > std::strlen(k) && path.compare(path.size() - std::strlen(k), std::string::npos, k) == 0) return true;
        }
        return false;
    }
    static int Treated(const Json& d, const std::string& type) {
        int n = 0;
        for (auto& c : d["services"])
            if (c["call"] == "CustomEvent" && c.dump().find("patientstype=" + type + ";") != std::string::npos) ++n;
        return n;
    }
};

// The ward busy for two rounds with the operating room's pad on sale: no ambulance, no surgery
// patient, the wing closed. Paid, the gate comes down, the ambulance brings its first patient to
// the first operating bed and the first surgery patient comes in through the desk.
TEST_F(Hospital2WingScenarioTest, TheOperatingRoomsPadOpensTheWingAndItsFirstPatientsComeOnlyAfter) {
    Bought(R"("2PharmacyUnlock": 1, "2BedMultiple1Unlock": 1, "2PharmacyAIUnlock": 1, "2ERUnlock": 0)", 20000.5);
    const Json after = Run(R"({"run": 2}, )" + Rounds(2) + ", " + DumpTo("before.json") + ", " + Walk("ERUnlock/Pad", 4) + ", " +
                               DumpTo("paid.json") + ", " + Rounds(2),
                           "after.json");
    const Json before = ReadJson("before.json"), paid = ReadJson("paid.json");
    for (const Json* d : {&before, &paid, &after}) NoErrors(*d);

    EXPECT_GE(Treated(before, "Normal"), 1) << "the ward was at work";
    EXPECT_TRUE(Active(before, "World/ERGate"));
    EXPECT_FALSE(Active(before, "ORBed1"));
    EXPECT_FALSE(Active(before, "AmbulanceNurse"));
    for (const char* key : {"2ERUnlocked", "2FirstAmbulance", "2FirstSurgeryPatientSpawned", "2FirstERPatientSpawned"})
        EXPECT_EQ(Pref(before, key), -1) << key;
    EXPECT_EQ(EmergencyPatients(before), 0);

    EXPECT_EQ(Pref(paid, "2ERUnlock"), 1);
    EXPECT_EQ(Pref(paid, "2ERUnlocked"), 1);
    EXPECT_FALSE(Active(paid, "World/ERGate"));
    EXPECT_TRUE(Active(paid, "ORBed1"));
    EXPECT_EQ(Pref(paid, "2ERBed2Unlock"), 0) << "the next bed is revealed";
    EXPECT_EQ(paid["prefs"]["Money"].get<double>() - before["prefs"]["Money"].get<double>(), -3200.0);

    EXPECT_EQ(Pref(after, "2FirstAmbulance"), 1);
    EXPECT_EQ(Pref(after, "2FirstSurgeryPatientSpawned"), 1);
    EXPECT_GE(EmergencyPatients(after, true), 1) << "a surgery patient came in";
    bool onBed = false;
    for (auto& o : after["objects"])
        onBed |= o["active"].get<bool>() && o["path"].get<std::string>().rfind("ORBed1/ERBedPos/AttachTop/PatientStart/", 0) == 0;
    EXPECT_TRUE(onBed) << "a patient lies on the first operating bed";
}

// The pharmacy's pad opens the counter: stocked by the doctor, it sells to the ward's patients,
// who pay into its stack; its first upgrade is then for sale.
TEST_F(Hospital2WingScenarioTest, ThePharmacysPadOpensTheCounterAndAPatientBuysThere) {
    Bought(R"("2PharmacyUnlock": 0)", 5000.5);
    std::string steps = R"({"run": 2}, )" + DumpTo("closed.json") + ", " + Walk("PharmacyUnlock/Pad", 3.5) + ", " + DumpTo("open.json");
    steps += ", " + Walk("DrugZone", 1.5);
    // Nearest the store first, so no shelf is filled on the way to another.
    for (int k = 3; k >= 1; --k) steps += ", " + Walk("DrugShelf" + std::to_string(k) + "/RestockZone", 1);
    steps += ", " + DumpTo("stocked.json") + ", " + Rounds(2) + ", " + Walk("PharmacyZone", 25) + ", " + DumpTo("sold.json") +
             ", " + Walk("PharmacyUpgrade1/Pad", 6);
    const Json done = Run(steps, "done.json");
    const Json sold = ReadJson("sold.json");
    const Json closed = ReadJson("closed.json"), open = ReadJson("open.json"), stocked = ReadJson("stocked.json");
    for (const Json* d : {&closed, &open, &done}) NoErrors(*d);

    for (const char* part : {"PharmacyCounter", "PharmacyZone", "DrugZone", "DrugShelf1"}) {
        EXPECT_FALSE(Active(closed, part)) << part;
        EXPECT_TRUE(Active(open, part)) << part;
    }
    EXPECT_EQ(Pref(open, "2PharmacyUnlock"), 1);
    EXPECT_EQ(Pref(open, "2BedMultiple1Unlock"), 0) << "the multi-patient bed is next";
    // The medicine button: kept hidden while the pharmacy is closed, shown while its shelves are all empty.
    EXPECT_FALSE(Active(closed, "MainCanvas/MedShelfButton"));
    EXPECT_TRUE(Active(open, "MainCanvas/MedShelfButton"));
    EXPECT_FALSE(Active(stocked, "MainCanvas/MedShelfButton"));
    EXPECT_EQ(Pref(stocked, "2RefillTimes"), 3);
    auto drugs = [](const Json& d) { return Pref(d, "2DrugShelf1") + Pref(d, "2DrugShelf2") + Pref(d, "2DrugShelf3"); };
    EXPECT_LT(drugs(sold), drugs(stocked)) << "drugs were sold";
    EXPECT_GT(Pref(sold, "2PharmacyCounterMoneyStack"), 0) << "and paid for";

    EXPECT_EQ(Pref(sold, "2PharmacyCounterUpgradeCheck"), 0);
    EXPECT_EQ(Pref(done, "2PharmacyCounterUpgradeCheck"), 1);
    EXPECT_EQ(Pref(done, "2PharmacyUpgrade1PadneededLeft"), 0) << "paid in full";
    // The doctor may pay part of it on his way past the pad; in all he pays hospital 2's price once.
    long long spent = 0;
    for (auto& c : done["services"]) {
        if (c["call"] != "CustomEvent" || c["args"]["name"] != "transactionSpend") continue;
        const std::string v = c["args"]["value"];
        if (v.find("transactionSystem=PharmacyUpgrade") != std::string::npos) spent += std::stoll(v.substr(v.find("spentAmount=") + 12));
    }
    EXPECT_EQ(spent, 1800);
    EXPECT_TRUE(Active(done, "PharmacyUpgrade2/Pad")) << "the next level is for sale";
}

// The operating room and its second bed bought on an earlier visit, whose first ambulance and
// surgery patient came then; the doctor stays at the desk. A patient left alone turns critical:
// his button shows, and a press takes the view from the doctor to him in the wing.
TEST_F(Hospital2WingScenarioTest, ACriticalPatientRaisesHisButtonAndAPressShowsHim) {
    Bought(R"("2PharmacyUnlock": 1, "2BedMultiple1Unlock": 1, "2PharmacyAIUnlock": 1, "2ERUnlock": 1, "2ERBed2Unlock": 1,
        "2ERNursesUnlock": 0, "2ERUnlocked": 1, "2FirstAmbulance": 1, "2FirstERPatientSpawned": 1, "2FirstSurgeryPatientSpawned": 1)",
           20000.5);
    const std::string steps = R"({"run": 2}, )" + Walk("Reception1/MoneyZone", 1) + ", " + DumpTo("calm.json") +
                              R"(, {"repeat": [{"run": 1}], "until": "MainCanvas/CritPatientButton", "times": 240}, )" +
                              DumpTo("critical.json") + R"(, {"tap": "MainCanvas/CritPatientButton"}, {"run": 2})";
    const Json shown = Run(steps, "shown.json", "Ma*");
    const Json calm = ReadJson("calm.json"), critical = ReadJson("critical.json");
    for (const Json* d : {&calm, &critical, &shown}) NoErrors(*d);
    ASSERT_NE(Find(calm, "MainCanvas/CritPatientButton"), nullptr);
    EXPECT_FALSE(Active(calm, "MainCanvas/CritPatientButton")) << "nobody is critical yet";
    EXPECT_TRUE(Active(critical, "MainCanvas/CritPatientButton"));
    EXPECT_EQ(Pref(critical, "2FirstDying"), 1);
    const Json* before = Find(critical, "Main Camera");
    const Json* after = Find(shown, "Main Camera");
    ASSERT_TRUE(before && after);
    EXPECT_LT((*before)["position"][0].get<double>(), 2.0) << "on the doctor at the desk";
    EXPECT_GT((*after)["position"][0].get<double>(), 13.0) << "over the operating room";
}

// The kill test of the ward, with hospital 2's operating room and pharmacy at work: stacks of the
// ward, the first operating bed and the attended pharmacy counter filled, then collected by runs killed at
// random moments. Every bill is in the money or still in its stack, never both, never lost.
TEST_F(Hospital2WingScenarioTest, MoneyNeverGoesDownNorCountsABillTwiceThroughKillsWithTheWingAndPharmacyBusy) {
    Bought(R"("2PharmacyUnlock": 1, "2BedMultiple1Unlock": 1, "2PharmacyAIUnlock": 1, "2ERUnlock": 0)", 5000.5);
    const std::vector<std::string> stacks = {"2Reception1MoneyStack", "2Bed1MoneyStack", "2Bed2MoneyStack", "2Bed3MoneyStack",
                                             "2Bed4MoneyStack", "2Bed5MoneyStack", "2BedMultiple1MoneyStack", "2ORBed1MoneyStack",
                                             "2PharmacyCounterMoneyStack"};
    auto worth = [&](const Json& d) { return Worth(d, stacks); };
    std::string busy = R"({"run": 2}, )" + Walk("ERUnlock/Pad", 4) + ", " + Walk("DrugZone", 1.5);
    for (int k = 3; k >= 1; --k) busy += ", " + Walk("DrugShelf" + std::to_string(k) + "/RestockZone", 1);
    // The counter's attendant sells while the doctor makes his rounds.
    busy += ", " + DumpTo("opened.json") + ", " + Rounds(2) + ", " + Walk("BedMultiple1/BedZone", 5) + ", " + Walk("ORBed1/BedZone", 10);
    const Json start = Run(busy, "busy.json", "ORBed*");
    NoErrors(start);
    // The first surgery patient, sent from the spawn point to the free bed, got on it.
    EXPECT_TRUE(SurgeryPatientOnABed(ReadJson("opened.json")));
    const double total = worth(start);
    ASSERT_GT(start["prefs"].value("2ORBed1MoneyStack", 0), 0) << "an operating-room patient paid";
    ASSERT_GT(start["prefs"].value("2PharmacyCounterMoneyStack", 0), 0) << "a patient bought medicine";
    ASSERT_GT(start["prefs"].value("2Reception1MoneyStack", 0), 0) << "the desk was paid";

    std::string collect = R"({"run": 0.5}, )" + Walk("Reception1/MoneyZone", 4);
    for (int b = 1; b <= 5; ++b) collect += ", " + Walk("Bed" + std::to_string(b) + "/MoneyZone", 4);
    collect += ", " + Walk("BedMultiple1/MoneyZone", 4) + ", " + Walk("ORBed1/BedZone", 0) + ", " + Walk("ORBed1/MoneyZone", 4) +
               ", " + Walk("ORBed1/BedZone", 0) + ", " + Walk("PharmacyCounter/MoneyZone", 4);
    WriteFile("collect.json", "[" + collect + R"(, {"quit": true}])");
    const std::vector<std::string> common = {"--scene", "Hospital2", "--data-dir", Path("data"), "--seed", "7"};
    auto args = [&](std::vector<std::string> more) {
        more.insert(more.begin(), common.begin(), common.end());
        return more;
    };
    ASSERT_NO_FATAL_FAILURE(KillRunsKeepingWorth(common, "collect.json", 30, 2424, 1200, worth, total));
    ASSERT_EQ(Wait(Spawn(args({"--script", Path("collect.json"), "--dump", Path("done.json")}))), 0) << Stderr();
    const Json done = ReadJson("done.json");
    EXPECT_EQ(done["prefs"].value("Money", 0.0), total);
    for (auto& key : stacks) EXPECT_EQ(done["prefs"].value(key, 0), 0) << key;
}

}  // namespace
