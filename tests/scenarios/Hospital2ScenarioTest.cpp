// Hospital 2 opened from an empty floor as the real program plays it: the starting money, then its
// pads bought in their order, each saved as it is paid, and everything bought back after a restart.
#include <string>

#include "tests/scenarios/ScenarioFixture.h"

namespace {

using scenarios::Json;

struct Pad {
    const char* unlock;
    const char* sells;  // the object path the pad shows
    int cost;
    double drain;
};
const Pad kPads[] = {{"ReceptionUnlock", "Reception1", 0, 2.0},   {"Bed1Unlock", "Bed1", 100, 1.5},
                     {"ChairsUnlock", "Chair1", 200, 1.5},         {"Bed2Unlock", "Bed2", 350, 2.0},
                     {"Bed3Unlock", "Bed3", 600, 2.0},             {"OfficeUnlock", "DoctorOffice", 900, 2.5},
                     {"Bed4Unlock", "Bed4", 1200, 2.5},            {"Bed5Unlock", "Bed5", 1600, 2.5},
                     {"BedMultiple1Unlock", "BedMultiple1", 2400, 3.0}};

class Hospital2ScenarioTest : public scenarios::ScenarioFixture {
protected:
    int Run(const std::string& steps, const std::string& dump, const std::string& objects = "") {
        WriteFile("script.json", "[" + steps + R"(, {"quit": true}])");
        std::vector<std::string> args{"--scene", "Hospital2", "--data-dir", Path("data"), "--seed", "7", "--script",
                                      Path("script.json"), "--dump", Path(dump)};
        if (!objects.empty()) args.insert(args.end(), {"--dump-objects", objects});
        return Wait(Spawn(args));
    }
    static int Key(const Json& d, const std::string& k, int fallback = -1) {
        return d["prefs"].contains(k) ? d["prefs"][k].get<int>() : fallback;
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
    static bool Active(const Json& d, const std::string& path) {
        for (auto& o : d["objects"])
            if (o["path"] == path) return o["active"].get<bool>();
        return false;
    }
};

TEST_F(Hospital2ScenarioTest, AScriptedPlayerBuysThePadsInOrderEachSavedAsPaidAndARestartKeepsThem) {
    // The money is read when the hospital loads: it is given in a run of its own.
    ASSERT_EQ(Run(R"({"set_prefs": {"Money": 20000.5}})", "given.json"), 0) << Stderr();
    const Json fresh = ReadJson("given.json");
    EXPECT_EQ(Key(fresh, "2Progression"), -1) << "nothing bought yet";
    for (const Pad& p : kPads) EXPECT_EQ(Key(fresh, std::string("2") + p.unlock), -1) << p.unlock;

    std::string steps = R"({"run": 1}, {"walk_to": "StartMoney/MoneyZone", "timeout": 15}, {"run": 3})";
    for (std::size_t i = 0; i < std::size(kPads); ++i)
        steps += R"(, {"walk_to": ")" + std::string(kPads[i].unlock) + R"(/Pad", "timeout": 25}, {"run": )" +
                 std::to_string(kPads[i].drain + 1.0) + R"(}, {"run": 2.5}, {"dump": ")" + Path("after" + std::to_string(i) + ".json") +
                 R"("})";
    ASSERT_EQ(Run(steps, "end.json"), 0) << Stderr();
    const Json end = ReadJson("end.json");
    EXPECT_EQ(end["scene"]["name"], "Hospital2");
    EXPECT_GE(Key(end, "2Progression"), 0);
    EXPECT_EQ(Key(end, "2PatientStarted"), 1) << "the reception's pad let the patients in";

    long long paid = 0;
    for (std::size_t i = 0; i < std::size(kPads); ++i) {
        SCOPED_TRACE(kPads[i].unlock);
        const Json d = ReadJson("after" + std::to_string(i) + ".json");
        EXPECT_EQ(Key(d, std::string("2") + kPads[i].unlock), 1) << "bought";
        if (kPads[i].cost > 0) {
            EXPECT_EQ(Key(d, std::string("2") + kPads[i].unlock + "PadneededLeft"), 0);
        }
        if (i + 1 < std::size(kPads)) {
            EXPECT_EQ(Key(d, std::string("2") + kPads[i + 1].unlock), 0) << "the next is revealed";
        }
        if (i + 2 < std::size(kPads)) {
            EXPECT_EQ(Key(d, std::string("2") + kPads[i + 2].unlock), -1) << "the one after is not";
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
    for (auto& line : again["log"])
        if (line["type"] == "Error" || line["type"] == "Exception") ADD_FAILURE() << line.dump();
}

}  // namespace
