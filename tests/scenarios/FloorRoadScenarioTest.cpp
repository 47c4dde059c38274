// Hospital 1's main road as the real program plays it: patients checked in and treated, the
// doctor collecting every stack, and money that survives kills.
#include <random>
#include <string>
#include <thread>

#include "tests/scenarios/ScenarioFixture.h"

namespace {

using scenarios::Json;

const char* const kStacks[] = {"1Reception1MoneyStack", "1Bed1MoneyStack", "1Bed2MoneyStack", "1Bed3MoneyStack",
                               "1Bed4MoneyStack", "1BedMultiple1MoneyStack"};

class FloorRoadScenarioTest : public scenarios::ScenarioFixture {
protected:
    // The floor's road with everything on it bought, as a first run leaves it.
    void SetUp() override {
        ScenarioFixture::SetUp();
        WriteFile("bought.json", R"([{"set_prefs": {"1Progression": 0, "1PatientStarted": 1, "1ReceptionUnlock": 1,
            "1Bed1Unlock": 1, "1ChairsUnlock": 1, "1Bed2Unlock": 1, "1Bed3Unlock": 1, "1OfficeUnlock": 1, "1Bed4Unlock": 1,
            "1BedMultiple1Unlock": 1}}, {"quit": true}])");
        ASSERT_EQ(Wait(Spawn({"--script", Path("bought.json")})), 0) << Stderr();
    }
    pid_t Spawn(std::vector<std::string> args) {
        args.insert(args.end(), {"--data-dir", Path("data"), "--seed", "7"});
        return ScenarioFixture::Spawn(std::move(args));
    }
    Json RunScript(const std::string& steps, const std::string& dump) {
        WriteFile("script.json", "[" + steps + R"(, {"quit": true}])");
        EXPECT_EQ(Wait(Spawn({"--script", Path("script.json"), "--dump", Path(dump)})), 0) << Stderr();
        return ReadJson(dump);
    }
    static std::string WalkTo(const std::string& path, double stay) {
        return R"({"walk_to": ")" + path + R"(", "timeout": 15}, {"run": )" + std::to_string(stay) + "}";
    }
    // Rounds of checking patients in and treating them, never stepping on a money zone.
    static std::string Treat(int rounds) {
        std::string s = std::string(kBoot) + R"(, {"run": 4})";
        for (int r = 0; r < rounds; ++r) {
            s += "," + WalkTo("Reception1/ReceptionZone", 3.5);
            for (int b = 1; b <= 4; ++b) s += "," + WalkTo("Bed" + std::to_string(b) + "/BedZone", 4.0);
            s += "," + WalkTo("BedMultiple1/BedZone", 5.0);
        }
        return s;
    }
    static std::string Collect() {
        std::string s = std::string(kBoot) + R"(, {"run": 0.5})";
        s += "," + WalkTo("Reception1/MoneyZone", 4);
        for (int b = 1; b <= 4; ++b) s += "," + WalkTo("Bed" + std::to_string(b) + "/MoneyZone", 4);
        s += "," + WalkTo("BedMultiple1/MoneyZone", 4);
        return s;
    }
    static long long StackWorth(const Json& dump) {
        long long sum = 0;
        for (const char* key : kStacks)
            if (dump["prefs"].contains(key)) sum += dump["prefs"][key].get<long long>();
        return sum;
    }
    static double Money(const Json& dump) { return dump["prefs"].contains("Money") ? dump["prefs"]["Money"].get<double>() : 0.0; }
    static int Count(const Json& dump, const std::string& call, const std::string& value) {
        int n = 0;
        for (auto& c : dump["services"])
            if (c["call"] == call && c.dump().find(value) != std::string::npos) ++n;
        return n;
    }
};

TEST_F(FloorRoadScenarioTest, PatientsAreTreatedAndTheDoctorCollectsEveryBillOnce) {
    Json treated = RunScript(Treat(2), "treated.json");
    for (auto& line : treated["log"]) ADD_FAILURE() << line.dump();
    // Walking between zones crosses money zones now and then: what is paid is in the money or
    // still in a stack.
    const double paid = Money(treated) + static_cast<double>(StackWorth(treated));
    EXPECT_GE(treated["prefs"]["1PatientsCheckedIn"].get<int>(), 4);
    EXPECT_GE(Count(treated, "CustomEvent", "patientsTreated"), 3);
    EXPECT_GT(StackWorth(treated), 0);
    EXPECT_GT(paid, 4 * 10.0);

    // Collecting moves each stack's bills, times the income multiplier (1), into the money, and
    // empties every key.
    Json collected = RunScript(Collect(), "collected.json");
    EXPECT_EQ(Money(collected), paid);
    for (const char* key : kStacks) {
        if (collected["prefs"].contains(key)) {
            EXPECT_EQ(collected["prefs"][key], 0) << key;
        }
    }
}

TEST_F(FloorRoadScenarioTest, MoneyNeverGoesDownNorCountsABillTwiceThroughKills) {
    RunScript(Treat(2), "treated.json");
    const Json start = ReadJson("treated.json");
    const double total = Money(start) + static_cast<double>(StackWorth(start));
    ASSERT_GT(total, 0.0);
    WriteFile("collect.json", "[" + Collect() + R"(, {"quit": true}])");
    auto worth = [](const Json& now) { return Money(now) + static_cast<double>(StackWorth(now)); };
    ASSERT_NO_FATAL_FAILURE(KillRunsKeepingWorth({"--data-dir", Path("data"), "--seed", "7"}, "collect.json", 100, 12345, 600, worth, total));
    const Json done = RunScript(Collect(), "done.json");
    EXPECT_EQ(Money(done), total);
    EXPECT_EQ(StackWorth(done), 0);
}

}  // namespace
