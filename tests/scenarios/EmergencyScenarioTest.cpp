// The emergency wing, the pharmacy and hospital 2 as the real program plays them.
#include <string>

#include "tests/scenarios/ScenarioFixture.h"

namespace {

using scenarios::Json;

class EmergencyScenarioTest : public scenarios::ScenarioFixture {
protected:
    Json Run(const std::string& scene, const std::string& steps, const std::string& dump, const std::string& objects = "") {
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
    static int Count(const Json& dump, const std::string& call, const std::string& value) {
        int n = 0;
        for (auto& c : dump["services"])
            if (c["call"] == call && c.dump().find(value) != std::string::npos) ++n;
        return n;
    }
    static int Pref(const Json& dump, const std::string& key) {
        return dump["prefs"].contains(key) ? dump["prefs"][key].get<int>() : -1;
    }
    static const Json* Find(const Json& dump, const std::string& path) {
        for (auto& o : dump["objects"])
            if (o["path"] == path) return &o;
        return nullptr;
    }
    static bool Active(const Json& dump, const std::string& path) {
        const Json* o = Find(dump, path);
        return o && (*o)["active"].get<bool>();
    }
    static bool Holds(const Json& dump, const std::string& prefix) {
        for (auto& o : dump["objects"])
            if (o["path"].get<std::string>().rfind(prefix, 0) == 0 && o["path"].get<std::string>().size() > prefix.size() &&
                o["active"].get<bool>())
                return true;
        return false;
    }
    static void NoWarnings(const Json& dump) {
        for (auto& line : dump["log"])
            if (line["type"] != "Log") ADD_FAILURE() << line.dump();
    }
};

// The emergency room opens 90 s after hospital 1 loads; its first patient goes to the first bed.
TEST_F(EmergencyScenarioTest, TheFirstAmbulanceIsShownAndItsPatientIsTreatedDeliveredAndPaidOnce) {
    const std::string steps = R"({"run": 91.5}, )" + DumpTo("arrived.json") + R"(, {"run": 16.5}, )" +
                              Step("ERBed1/BedZone", 9) + "," + DumpTo("treated.json") + "," + Step("ERBed1/AttachZone", 4) + "," +
                              Step("Reception1/ReceptionZone", 0) + "," + Step("Bed1/BedZone", 4) + "," + DumpTo("delivered.json") +
                              "," + Step("Bed1/BedZone", 8);
    const Json done = Run("Hospital1", steps, "done.json", "ER*");
    NoWarnings(done);
    const Json arrived = ReadJson("arrived.json");
    EXPECT_EQ(Pref(arrived, "1ERUnlocked"), 1);
    EXPECT_EQ(Pref(arrived, "1FirstAmbulance"), 1);
    const Json treated = ReadJson("treated.json");
    EXPECT_EQ(Count(treated, "CustomEvent", "patientstype=ER"), 1);
    EXPECT_GT(Pref(treated, "1ERBed1MoneyStack"), 0);
    EXPECT_EQ(Pref(treated, "1FirstDelivery"), 0) << "offered, not yet delivered";
    EXPECT_FALSE(Active(treated, "ERNurses"));

    const Json delivered = ReadJson("delivered.json");
    EXPECT_EQ(Pref(delivered, "1FirstDelivery"), 1);
    EXPECT_EQ(Count(delivered, "SendStage_Start", "1009"), 1);
    EXPECT_EQ(Count(delivered, "SendFunnel_Start", "er_cure"), 1);
    // The first delivery brings the emergency nurses in; the wheeled top is home again.
    EXPECT_TRUE(Active(delivered, "ERNurses"));
    const Json* top = Find(done, "ERBed1/ERBedPos/AttachTop");
    ASSERT_NE(top, nullptr);
    EXPECT_NEAR((*top)["position"][0].get<double>(), 14.5, 0.01);
    // Treated again on the ward bed, as an ordinary patient, who pays there too.
    EXPECT_EQ(Count(done, "CustomEvent", "patientstype=Normal"), 1);
    EXPECT_GT(Pref(done, "1Bed1MoneyStack"), 0);
    EXPECT_EQ(Count(done, "SendStage_Start", "1009"), 1);
}

TEST_F(EmergencyScenarioTest, TheFirstAmbulanceShotLeavesTheDoctorForTheWing) {
    const Json during = Run("Hospital1", R"({"run": 89}, )" + DumpTo("before.json") + R"(, {"run": 2.5})", "during.json", "Main Camera");
    const Json before = ReadJson("before.json");
    const Json* a = Find(before, "Main Camera");
    const Json* b = Find(during, "Main Camera");
    ASSERT_TRUE(a && b);
    EXPECT_LT((*a)["position"][0].get<double>(), 2.0);
    EXPECT_GT((*b)["position"][0].get<double>(), 7.0);
}

// A patient left alone dies; the doctor clears the corpse and the cleaner carries it out.
TEST_F(EmergencyScenarioTest, AnUntreatedPatientDiesAndTheCleanerLeavesTheBedCleanAndFree) {
    const std::string steps = R"({"run": 268}, )" + DumpTo("dead.json") + "," + Step("ERBed2/BedZone", 8) + "," +
                              DumpTo("cleared.json") + R"(, {"run": 20})";
    const Json done = Run("Hospital1", steps, "done.json", "ERBed2/*");
    NoWarnings(done);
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

// Hospital 2's emergency nurses work from the start: they treat, wheel the patients to the ward
// and end the first delivery without the doctor; its treatments are the operating room's.
TEST_F(EmergencyScenarioTest, Hospital2sNursesTreatAndDeliverWithoutTheDoctorAndItsKeysCarryPrefix2) {
    const Json done = Run("Hospital2", R"({"run": 200})", "done.json", "ERNurses/*");
    NoWarnings(done);
    EXPECT_EQ(done["scene"]["name"], "Hospital2");
    EXPECT_GE(Count(done, "CustomEvent", "patientstype=OR"), 1);
    EXPECT_EQ(Count(done, "CustomEvent", "patientstype=ER"), 0);
    EXPECT_EQ(Pref(done, "2FirstDelivery"), 1);
    EXPECT_EQ(Count(done, "SendStage_Start", "1009"), 1);
    EXPECT_EQ(Pref(done, "2FirstSurgeryPatientSpawned"), 1);
    EXPECT_EQ(Pref(done, "2ORBed1"), 1);
    for (auto& [key, value] : done["prefs"].items())
        EXPECT_NE(key.front(), '1') << key << " is a hospital 1 key written by hospital 2";
}

// Shelves start empty; the doctor restocks one (the ninth refill) and the medicine nurse it unlocks
// restocks the others by herself; a patient buys at the counter.
TEST_F(EmergencyScenarioTest, ShelvesAreRestockedByTheDoctorAndByTheNurseTheRefillsUnlock) {
    const std::string steps = R"({"set_prefs": {"1RefillTimes": 8}}, {"run": 2}, )" + Step("DrugZone", 1.5) + "," +
                              Step("DrugShelf1/RestockZone", 1) + "," + DumpTo("doctor.json") + R"(, {"run": 40})";
    const Json done = Run("Hospital1", steps, "done.json", "MedicineNurse");
    NoWarnings(done);
    const Json doctor = ReadJson("doctor.json");
    EXPECT_EQ(Pref(doctor, "1RefillTimes"), 9);
    EXPECT_GE(Pref(doctor, "1DrugShelf1"), 4);
    EXPECT_LE(Pref(doctor, "1DrugShelf1"), 6);
    EXPECT_TRUE(Active(done, "MedicineNurse"));
    EXPECT_EQ(Pref(done, "1RefillTimes"), 11);
    for (const char* shelf : {"1DrugShelf2", "1DrugShelf3"}) {
        EXPECT_GE(Pref(done, shelf), 4) << shelf;
        EXPECT_LE(Pref(done, shelf), 6) << shelf;
    }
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
    NoWarnings(done);
    const Json stocked = ReadJson("stocked.json");
    EXPECT_EQ(Pref(stocked, "1RefillTimes"), 3);
    auto drugs = [](const Json& d) { return Pref(d, "1DrugShelf1") + Pref(d, "1DrugShelf2") + Pref(d, "1DrugShelf3"); };
    EXPECT_LT(drugs(done), drugs(stocked)) << "drugs were sold";
    EXPECT_GT(Pref(done, "1PharmacyCounterMoneyStack"), 0);
}

}  // namespace
