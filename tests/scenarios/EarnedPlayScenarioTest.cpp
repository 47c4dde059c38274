// A whole play of hospital 1 on the money it earns: from an empty floor the doctor checks patients
// in, treats them, collects their bills and pays every pad in order, then opens hospital 2 from the
// map. Nothing is given: the only money is the starting stack, the bills and the star rewards.
#include <string>

#include "tests/scenarios/ScenarioFixture.h"

namespace {

using scenarios::Json;

struct Pad {
    const char* unlock;
    int cost;
    double drain;      // seconds the pad takes to drain its price
    const char* sold;  // what appears once it is bought
    const char* bed;   // the bed it sells, if any
    int slots;         // patients that bed takes
    bool starLevel;    // buying it reaches a new star level
};
// Hospital 1's buying order, as its scene has it.
const Pad kPads[] = {
    {"ReceptionUnlock", 0, 2.0, "Reception1", nullptr, 0, false},
    {"Bed1Unlock", 50, 1.5, "Bed1", "Bed1", 1, true},
    {"ChairsUnlock", 80, 1.5, "Chair1", nullptr, 0, false},
    {"Bed2Unlock", 150, 2.0, "Bed2", "Bed2", 1, false},
    {"Bed3Unlock", 250, 2.0, "Bed3", "Bed3", 1, true},
    {"OfficeUnlock", 400, 2.5, "DoctorOffice", nullptr, 0, false},
    {"Bed4Unlock", 500, 2.5, "Bed4", "Bed4", 1, false},
    {"PharmacyUnlock", 600, 2.5, "PharmacyCounter", nullptr, 0, true},
    {"BedMultiple1Unlock", 800, 3.0, "BedMultiple1", "BedMultiple1", 3, false},
    {"PharmacyAIUnlock", 1000, 3.0, "PharmacyAttendant", nullptr, 0, false},
    {"ERUnlock", 1200, 3.0, "ERBed1", nullptr, 0, true},
    {"ERBed2Unlock", 1400, 3.0, "ERBed2", nullptr, 0, false},
    {"ERBed3Unlock", 1600, 3.0, "ERBed3", nullptr, 0, false},
    {"MapUnlock", 2000, 3.0, "MapZone", nullptr, 0, false},
    {"Hospital2Unlock", 3000, 3.5, "Hospital2Sign", nullptr, 0, true},
};
constexpr int kPadsTotal = 13030;
constexpr int kStarRewards = 100 + 250 + 500 + 1000 + 2000;

class EarnedPlayScenarioTest : public scenarios::ScenarioFixture {
protected:
    static std::string WalkTo(const std::string& path, double stay) {
        return R"({"walk_to": ")" + path + R"(", "timeout": 20}, {"run": )" + std::to_string(stay) + "}";
    }
    // One round of work while a pad is on sale: treat each bed and pick up its bills, check in as
    // many patients as the beds take, pick up the desk's bills, then pay what there is into the
    // pad. The rounds go on until what the pad sells appears.
    static std::string Round(const Pad& pad, const std::vector<const Pad*>& beds, bool desk) {
        std::string s;
        int slots = 0;
        for (const Pad* b : beds) {
            s += WalkTo(std::string(b->bed) + "/BedZone", b->slots > 1 ? 4.5 : 3.7) + ",";
            s += WalkTo(std::string(b->bed) + "/MoneyZone", 0.8) + ",";
            slots += b->slots;
        }
        if (desk) {
            s += WalkTo("Reception1/ReceptionZone", 0.8 + 1.3 * std::max(slots, 1)) + ",";
            s += WalkTo("Reception1/MoneyZone", 0.8) + ",";
        }
        return s + WalkTo(std::string(pad.unlock) + "/Pad", pad.drain + 1.0);
    }
    static std::string Play(const std::string& dumpPrefix) {
        std::string s = std::string(kBoot) + R"(, {"run": 1}, )" + WalkTo("StartMoney/MoneyZone", 3);
        std::vector<const Pad*> beds;
        bool desk = false;
        for (std::size_t i = 0; i < std::size(kPads); ++i) {
            const Pad& p = kPads[i];
            s += R"(, {"repeat": [)" + Round(p, beds, desk) + R"(], "until": ")" + p.sold + R"(", "times": 80})";
            s += R"(, {"dump": ")" + dumpPrefix + std::to_string(i) + R"(.json"})";
            // The stars fly and the reveal shot ends before the reward panel opens.
            if (p.starLevel) s += R"(, {"run": 5}, {"tap": "MainCanvas/StarReward/Claim"}, {"run": 0.5})";
            if (p.bed) beds.push_back(&p);
            desk = desk || std::string(p.sold) == "Reception1";
        }
        return s + R"(, {"walk_to": "MapZone", "timeout": 20}, {"run": 3},
            {"tap": "Hospital2/Unlocked/ButtonCanvas/Hospital2Button"}, {"run": 0.5},
            {"tap": "MapCanvas/DisplayLevelInfo/Go"}, {"run": 5})";
    }
    static const Json& Prefs(const Json& d) { return d["prefs"]; }
    static int Key(const Json& d, const std::string& k, int fallback) {
        return Prefs(d).contains(k) ? Prefs(d)[k].get<int>() : fallback;
    }
    static double Money(const Json& d) { return Prefs(d).contains("Money") ? Prefs(d)["Money"].get<double>() : 0.0; }
    // The sum of the amounts of one kind of transaction, and how many there were.
    static long long Transactions(const Json& d, const std::string& name, const std::string& system, int* count = nullptr) {
        long long sum = 0;
        int n = 0;
        for (auto& c : d["services"]) {
            if (c["call"] != "CustomEvent" || c["args"]["name"] != name) continue;
            const std::string v = c["args"]["value"];
            if (!system.empty() && v.find("transactionSystem=" + system) == std::string::npos) continue;
            sum += std::stoll(v.substr(v.find("spentAmount=") + 12));
            ++n;
        }
        if (count) *count = n;
        return sum;
    }
    static int Events(const Json& d, const std::string& name, const std::string& text = "") {
        int n = 0;
        for (auto& c : d["services"])
            n += c["call"] == "CustomEvent" && c["args"]["name"] == name &&
                 (text.empty() || c["args"].dump().find(text) != std::string::npos);
        return n;
    }
};

TEST_F(EarnedPlayScenarioTest, TheDoctorEarnsEveryPadByTreatingAndCollectingAndOpensHospital2) {
    WriteFile("script.json", "[" + Play(Path("after")) + R"(, {"quit": true}])");
    ASSERT_EQ(RunHospital({"--data-dir", Path("data"), "--seed", "7", "--script", Path("script.json"), "--dump", Path("end.json"),
                           "--dump-objects", "MainCanvas/*Upgrades"}),
              0)
        << Stderr();

    double time = 0;
    for (std::size_t i = 0; i < std::size(kPads); ++i) {
        SCOPED_TRACE(kPads[i].unlock);
        const Json d = ReadJson("after" + std::to_string(i) + ".json");
        EXPECT_EQ(Key(d, std::string("1") + kPads[i].unlock, -1), 1);
        if (i + 1 < std::size(kPads)) {
            EXPECT_NE(Key(d, std::string("1") + kPads[i + 1].unlock, -1), 1);  // bought one at a time
        }
        EXPECT_GE(d["time"].get<double>(), time);
        time = d["time"].get<double>();
        // The upgrade pads lie off the rounds: no round stops on one and opens its screen.
        ASSERT_EQ(d["objects"].size(), 2u);
        for (auto& screen : d["objects"]) EXPECT_FALSE(screen["active"].get<bool>()) << screen["path"];
    }
    const Json last = ReadJson("after" + std::to_string(std::size(kPads) - 1) + ".json");
    EXPECT_EQ(Transactions(last, "transactionSpend", ""), kPadsTotal);
    EXPECT_GT(Events(last, "patientsTreated"), 40);
    const Json end = ReadJson("end.json");
    // Everything that came in was picked up from the floor (the starting stack, bills, medicine
    // sales) or a star reward: no ad paid anything and no other kind of earning was reported.
    int pickups = 0;
    const long long picked = Transactions(end, "transactionEarn", "pickup", &pickups);
    EXPECT_EQ(Transactions(end, "transactionEarn", ""), picked);
    EXPECT_EQ(Events(end, "ad_shown_rv", "completed"), 0);
    EXPECT_GT(pickups, 50);  // the bills of many patients, not one stack
    // Every bill picked up is reported once, with its stack's pickup.
    const double income = Money(end) + kPadsTotal - kStarRewards;
    EXPECT_EQ(income, static_cast<double>(picked));
    EXPECT_EQ(Key(last, "CurrentHighestLevel", 0), 2);
    EXPECT_EQ(Key(last, "MapButtonUnlocked", 0), 1);

    EXPECT_EQ(end["scene"]["name"], "Hospital2");
    EXPECT_DOUBLE_EQ(Money(end), Money(last) + 2000);  // the last star reward, carried over
    for (auto& line : end["log"])
        if (line["type"] != "Error" || line["message"].get<std::string>().find("country") == std::string::npos)
            ADD_FAILURE() << line.dump();
}

}  // namespace
