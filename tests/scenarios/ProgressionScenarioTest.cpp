// Hospital 1's progression as the real program plays it: the pads bought in their order, each saved
// as it is paid, hospital 2 opened from the map, and pads paid through kills.
#include <random>
#include <string>
#include <thread>

#include "tests/scenarios/PadOrder.h"
#include "tests/scenarios/ScenarioFixture.h"

namespace {

using scenarios::Json;

using Pad = scenarios::PadRow;
// The buying order of hospital 1, as its scene has it: the ward, the pharmacy, the emergency room,
// then the map and hospital 2's road.
const Pad kPads[] = {{"ReceptionUnlock", 0, 2.0, 1},     {"Bed1Unlock", 50, 1.5, 2},        {"ChairsUnlock", 80, 1.5, 1},
                     {"Bed2Unlock", 150, 2.0, 2},        {"Bed3Unlock", 250, 2.0, 2},       {"OfficeUnlock", 400, 2.5, 3},
                     {"Bed4Unlock", 500, 2.5, 2},        {"PharmacyUnlock", 600, 2.5, 3},   {"BedMultiple1Unlock", 800, 3.0, 3},
                     {"PharmacyAIUnlock", 1000, 3.0, 2}, {"ERUnlock", 1200, 3.0, 3},        {"ERBed2Unlock", 1400, 3.0, 2},
                     {"ERBed3Unlock", 1600, 3.0, 2},     {"MapUnlock", 2000, 3.0, 3},       {"Hospital2Unlock", 3000, 3.5, 5}};
constexpr double kGiven = 20000.5;
// Star levels begin at these counts; reaching one pays its reward once claimed.
const int kStarRequired[] = {0, 3, 8, 15, 24, 34};
const int kStarReward[] = {0, 100, 250, 500, 1000, 2000};
int StarLevel(int stars) { return scenarios::StarLevel(kStarRequired, stars); }
// Star level (0-based) once pads 0..i are bought.
int StarLevelAfter(std::size_t i) {
    int stars = 0;
    for (std::size_t k = 0; k <= i; ++k) stars += kPads[k].stars;
    return StarLevel(stars);
}
// The kill test pays into the pads up to the pharmacy's attendant (the ward and the pharmacy).
constexpr int kKillPads = 10;

class ProgressionScenarioTest : public scenarios::ScenarioFixture {
protected:
    pid_t Spawn(std::vector<std::string> args) {
        args.insert(args.end(), {"--data-dir", Path("data"), "--seed", "7"});
        return ScenarioFixture::Spawn(std::move(args));
    }
    int Run(const std::string& steps, const std::string& dump = "", const std::string& objects = "") {
        WriteFile("script.json", "[" + steps + R"(, {"quit": true}])");
        std::vector<std::string> args{"--script", Path("script.json")};
        if (!dump.empty()) args.insert(args.end(), {"--dump", Path(dump)});
        if (!objects.empty()) args.insert(args.end(), {"--dump-objects", objects});
        return Wait(Spawn(args));
    }
    // A first run that leaves the player money to spend.
    void GiveMoney() { ASSERT_EQ(Run(R"({"set_prefs": {"Money": 20000.5}})"), 0) << Stderr(); }
    static std::string Buy(const Pad& p) {
        return R"({"walk_to": ")" + std::string(p.unlock) + R"(/Pad", "timeout": 20}, {"run": )" + std::to_string(p.drain + 1.0) +
               R"(}, {"run": 2.5})";
    }
    // The pads in order up to `count`; star levels reached on the way are claimed on their panel.
    static std::string BuyInOrder(std::size_t count, const std::string& dumpPrefix = "") {
        std::string steps;
        for (std::size_t i = 0; i < count; ++i) {
            steps += "," + Buy(kPads[i]);
            if (StarLevelAfter(i) > (i == 0 ? 0 : StarLevelAfter(i - 1)))
                steps += R"(, {"run": 2}, {"tap": "MainCanvas/StarReward/Claim"}, {"run": 0.5})";
            if (!dumpPrefix.empty()) steps += R"(, {"dump": ")" + dumpPrefix + std::to_string(i) + R"(.json"})";
        }
        return steps;
    }
    static std::string CollectStartMoney() {
        return std::string(kBoot) + R"(, {"run": 1}, {"walk_to": "StartMoney/MoneyZone", "timeout": 15}, {"run": 3})";
    }
    static const Json& Prefs(const Json& d) { return d["prefs"]; }
    static int Key(const Json& d, const std::string& k, int fallback) {
        return Prefs(d).contains(k) ? Prefs(d)[k].get<int>() : fallback;
    }
    static double Money(const Json& d) { return Prefs(d).contains("Money") ? Prefs(d)["Money"].get<double>() : 0.0; }
    // What has gone into the pads, by their stored remaining prices.
    static long long PaidIntoPads(const Json& d) {
        long long paid = 0;
        for (const Pad& p : kPads) paid += p.cost - Key(d, std::string("1") + p.unlock + "PadneededLeft", p.cost);
        return paid;
    }
    static long long SpendEvents(const Json& d) {
        long long sum = 0;
        for (auto& c : d["services"]) {
            if (c["call"] != "CustomEvent" || c["args"]["name"] != "transactionSpend") continue;
            const std::string v = c["args"]["value"];
            const auto at = v.find("spentAmount=");
            sum += std::stoll(v.substr(at + 12));
        }
        return sum;
    }
};

TEST_F(ProgressionScenarioTest, PadsAreBoughtInOrderEachSavedAsPaidAndTheMapOpensHospital2) {
    GiveMoney();
    std::string steps = CollectStartMoney() + BuyInOrder(std::size(kPads), Path("after"));
    // The ward's first upgrade (its plain look) and the pharmacy's first, then the map.
    steps += R"(, {"walk_to": "WardUpgrade1Unlock/Pad", "timeout": 30}, {"run": 4},
                {"tap": "MainCanvas/RoomUpgradePanel/Picker/Slot0/Choose"}, {"run": 3},
                {"walk_to": "PharmacyUpgrade1/Pad", "timeout": 30}, {"run": 6})";
    ASSERT_EQ(Run(steps, "upgraded.json"), 0) << Stderr();
    // Hospital 1 opened again has everything bought: the wing open, its beds and the attendant there.
    ASSERT_EQ(Run(std::string(kBoot) + R"(, {"run": 1})", "again.json", "*"), 0) << Stderr();
    ASSERT_EQ(Run(std::string(kBoot) + R"(, {"walk_to": "MapZone", "timeout": 20}, {"run": 3},
                {"tap": "Hospital2/Unlocked/ButtonCanvas/Hospital2Button"}, {"run": 0.5},
                {"tap": "MapCanvas/DisplayLevelInfo/Go"}, {"run": 5})",
                  "end.json"),
              0)
        << Stderr();

    for (std::size_t i = 0; i < std::size(kPads); ++i) {
        SCOPED_TRACE(kPads[i].unlock);
        const Json d = ReadJson("after" + std::to_string(i) + ".json");
        EXPECT_EQ(Key(d, std::string("1") + kPads[i].unlock, -1), 1);
        if (kPads[i].cost > 0) {
            EXPECT_EQ(Key(d, std::string("1") + kPads[i].unlock + "PadneededLeft", -1), 0);
        }
        if (i + 1 < std::size(kPads)) {
            EXPECT_EQ(Key(d, std::string("1") + kPads[i + 1].unlock, -1), 0);  // revealed, not bought
        }
        if (i + 2 < std::size(kPads)) {
            EXPECT_FALSE(Prefs(d).contains(std::string("1") + kPads[i + 2].unlock));
        }
        EXPECT_EQ(Key(d, "1StarLevel", 0), StarLevelAfter(i));
    }
    const Json last = ReadJson("after" + std::to_string(std::size(kPads) - 1) + ".json");
    EXPECT_EQ(Key(last, "CurrentHighestLevel", 0), 2);
    EXPECT_EQ(Key(last, "MapButtonUnlocked", 0), 1);
    long long prices = 0;
    for (const Pad& p : kPads) prices += p.cost;
    int rewards = 0;
    for (int level = 1; level <= StarLevelAfter(std::size(kPads) - 1); ++level) rewards += kStarReward[level];
    EXPECT_EQ(SpendEvents(last), prices);
    // What was given and the starting money, less the pads, plus the star rewards claimed.
    EXPECT_DOUBLE_EQ(Money(last), kGiven + 50 - static_cast<double>(prices) + rewards);
    const Json upgraded = ReadJson("upgraded.json");
    EXPECT_EQ(Key(upgraded, "1WardUpgradeCheckLevel", 0), 1);
    EXPECT_EQ(Key(upgraded, "1WardIsExternalActionAvailable", -1), 0) << "the picker's follow-up ran";
    EXPECT_EQ(Key(upgraded, "1WardUpgrade2Unlock", -1), 0) << "the next level's pad is on sale";
    EXPECT_EQ(Key(upgraded, "1PharmacyCounterUpgradeCheck", 0), 1);
    EXPECT_DOUBLE_EQ(Money(upgraded), Money(last) - 1200 - 900);
    const Json end = ReadJson("end.json");
    EXPECT_EQ(end["scene"]["name"], "Hospital2");

    const Json again = ReadJson("again.json");
    auto active = [&](const std::string& path) {
        for (auto& o : again["objects"])
            if (o["path"] == path) return o["active"].get<bool>();
        ADD_FAILURE() << path << " is not in the dump";
        return false;
    };
    for (const char* shown : {"ERBed1", "ERBed3", "AmbulanceNurse", "PharmacyCounter", "PharmacyAttendant", "MapZone"})
        EXPECT_TRUE(active(shown)) << shown;
    for (const char* gone : {"World/ERGate", "ERUnlock/Pad", "PharmacyUnlock/Pad", "PharmacyUpgrade1"}) EXPECT_FALSE(active(gone)) << gone;
    EXPECT_TRUE(active("PharmacyUpgrade2/Pad")) << "the pharmacy's next level is for sale";
    for (const Pad& p : kPads) EXPECT_EQ(Key(again, std::string("1") + p.unlock, -1), 1) << p.unlock;
}

TEST_F(ProgressionScenarioTest, PadsPaidThroughKillsNeitherPayTwiceNorLose) {
    GiveMoney();
    // The start money is counted once it lies on its stack.
    ASSERT_EQ(Run(std::string(kBoot) + R"(, {"run": 0.5})", "start.json"), 0) << Stderr();
    const Json start = ReadJson("start.json");
    const double total = Money(start) + Key(start, "1BeginMoneyStack", 0);
    WriteFile("peek.json", R"([{"frames": 1}, {"quit": true}])");
    std::mt19937 random(4242);
    // A sanitizer build runs the program several times slower: kills wait as many times longer.
#if defined(__SANITIZE_ADDRESS__)
    constexpr int kSlow = 6;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    constexpr int kSlow = 6;
#else
    constexpr int kSlow = 1;
#endif
#else
    constexpr int kSlow = 1;
#endif
    std::uniform_int_distribution<int> delay(40 * kSlow, 400 * kSlow);
    int bought = 0;
    int cutMidPad = 0;  // kills that left a pad partly paid
    for (int kill = 0; kill < 60 && bought < kKillPads; ++kill) {
        SCOPED_TRACE(kill);
        ASSERT_EQ(Wait(Spawn({"--script", Path("peek.json"), "--dump", Path("peek-dump.json")})), 0) << Stderr();
        const Json now = ReadJson("peek-dump.json");
        const double stacks = Key(now, "1BeginMoneyStack", 0);
        ASSERT_DOUBLE_EQ(Money(now) + stacks + static_cast<double>(PaidIntoPads(now)), total);
        // Go on from where the last run was cut off: the start money, then the next pad on sale.
        bought = 0;
        while (bought < kKillPads && Key(now, std::string("1") + kPads[bought].unlock, -1) == 1) ++bought;
        if (bought < kKillPads) {
            const int left = Key(now, std::string("1") + kPads[bought].unlock + "PadneededLeft", kPads[bought].cost);
            if (left > 0 && left < kPads[bought].cost) ++cutMidPad;
        }
        std::string steps = Key(now, "1Progression", -1) < 0 ? CollectStartMoney() : std::string(kBoot) + R"(, {"run": 0.5})";
        for (int i = bought; i < kKillPads; ++i) steps += "," + Buy(kPads[i]);
        WriteFile("pay.json", "[" + steps + R"(, {"quit": true}])");
        pid_t pid = Spawn({"--script", Path("pay.json")});
        // Every other kill lands just after the first pad with a price has taken its first share
        // (past a free pad before it), so the runs move on however slow the machine is.
        std::string padKey;
        for (int i = bought; i < kKillPads && padKey.empty(); ++i)
            if (kPads[i].cost > 0) padKey = std::string("1") + kPads[i].unlock + "PadneededLeft";
        if (kill % 2 == 0 && !padKey.empty() && !Prefs(now).contains(padKey) && WaitForPref(pid, Path("data"), padKey))
            std::this_thread::sleep_for(std::chrono::milliseconds(delay(random) / 20));
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(delay(random)));
        ::kill(pid, SIGKILL);
        Wait(pid);
    }
    ASSERT_EQ(Wait(Spawn({"--script", Path("peek.json"), "--dump", Path("peek-dump.json")})), 0) << Stderr();
    const Json end = ReadJson("peek-dump.json");
    EXPECT_DOUBLE_EQ(Money(end) + Key(end, "1BeginMoneyStack", 0) + static_cast<double>(PaidIntoPads(end)), total);
    EXPECT_GT(PaidIntoPads(end), 0);
    EXPECT_GE(cutMidPad, 3);
}


TEST_F(ProgressionScenarioTest, ALockedHospitalOnTheMapCannotBeChosen) {
    GiveMoney();
    std::string steps = CollectStartMoney() + BuyInOrder(std::size(kPads) - 1);  // all but hospital 2's road
    steps += R"(, {"walk_to": "MapZone", "timeout": 20}, {"run": 3}, {"dump": ")" + Path("map.json") + R"("},
                {"tap": "Hospital2/Unlocked/ButtonCanvas/Hospital2Button"})";
    EXPECT_EQ(Run(steps), 2);  // hospital 2's building and button are not there to be tapped
    const Json map = ReadJson("map.json");
    bool mapOpen = false;
    for (auto& name : map["scene"]["loaded"]) mapOpen = mapOpen || name == "MapScene";
    EXPECT_TRUE(mapOpen) << map["scene"].dump();
    EXPECT_EQ(Key(map, "CurrentHighestLevel", 0), 1);
}

}  // namespace
