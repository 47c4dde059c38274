// Hospital 1's guidance arrows over its first minutes as the real program plays them: where each
// arrow hangs in turn, and every arrow back in its pool once its step is done.
#include <string>
#include <vector>

#include "tests/scenarios/ScenarioFixture.h"

namespace {

using scenarios::Json;

class OnboardingArrowScenarioTest : public scenarios::ScenarioFixture {
protected:
    // The arrows hanging over the floor (their paths) and those waiting in the pool.
    struct Arrows {
        std::vector<std::string> shown;
        int idle = 0;
        int total = 0;
        bool pointerShown = false;
    };
    Arrows Read(const std::string& name) {
        const Json d = ReadJson(name);
        Arrows a;
        for (auto& o : d["objects"]) {
            const std::string path = o["path"];
            if (path == "MainCanvas/ArrowPointer/Pointer/Image") a.pointerShown = o["active"].get<bool>();
            if (path.size() < 12 || path.compare(path.size() - 12, 12, "Arrow(Clone)") != 0) continue;
            ++a.total;
            if (path.rfind("Pools/", 0) == 0) {
                EXPECT_FALSE(o["active"].get<bool>()) << path;
                ++a.idle;
            } else {
                EXPECT_TRUE(o["active"].get<bool>()) << path;
                a.shown.push_back(path);
            }
        }
        for (auto& line : d["log"])
            if (line["message"].get<std::string>().find("country") == std::string::npos) ADD_FAILURE() << line.dump();
        return a;
    }
    std::string Dump(int i) const { return R"({"dump": ")" + Path("arrows" + std::to_string(i) + ".json") + R"("})"; }
};

TEST_F(OnboardingArrowScenarioTest, TheFirstMinutesLeadFromTheStartMoneyToTheFirstEmergencyPatient) {
    // A fresh hospital 1: collect the start money, buy the desk and the first bed (claiming the
    // star level it brings) and check the first patient in.
    const std::string steps = std::string(kBoot) + "," + Dump(0) +
        R"(, {"walk_to": "StartMoney/MoneyZone", "timeout": 15}, {"run": 4}, )" + Dump(1) +
        R"(, {"walk_to": "ReceptionUnlock/Pad", "timeout": 15}, {"run": 4}, )" + Dump(2) +
        R"(, {"walk_to": "Bed1Unlock/Pad", "timeout": 15}, {"run": 4.5}, {"tap": "MainCanvas/StarReward/Claim"}, {"run": 0.5}, )" +
        Dump(3) + R"(, {"walk_to": "Reception1/ReceptionZone", "timeout": 15}, {"run": 4}, )" + Dump(4);
    WriteFile("script.json", "[" + steps + R"(, {"quit": true}])");
    ASSERT_EQ(RunHospital({"--script", Path("script.json"), "--data-dir", Path("data"), "--seed", "7", "--dump-objects",
                           "*Arrow*"}),
              0)
        << Stderr();
    // Later, with the ward and the pharmacy bought: the emergency room's pad is bought, the first
    // ambulance comes and its patient is treated.
    WriteFile("bought.json", R"([{"set_prefs": {"1ChairsUnlock": 1, "1Bed2Unlock": 1, "1Bed3Unlock": 1, "1OfficeUnlock": 1,
        "1Bed4Unlock": 1, "1PharmacyUnlock": 1, "1BedMultiple1Unlock": 1, "1ERUnlock": 0, "Money": 5000.5}}, {"quit": true}])");
    ASSERT_EQ(RunHospital({"--script", Path("bought.json"), "--data-dir", Path("data"), "--seed", "7"}), 0) << Stderr();
    const std::string er = std::string(kBoot) + R"(, {"walk_to": "ERUnlock/Pad", "timeout": 25}, {"run": 4}, {"run": 25}, )" + Dump(5) +
                           R"(, {"walk_to": "ERBed1/BedZone", "timeout": 20}, {"run": 8}, )" + Dump(6);
    WriteFile("er.json", "[" + er + R"(, {"quit": true}])");
    ASSERT_EQ(RunHospital({"--script", Path("er.json"), "--data-dir", Path("data"), "--seed", "7", "--dump-objects", "*Arrow*"}), 0)
        << Stderr();

    // Where the one arrow of each step hangs: the start money, the desk's pad, the reception zone
    // (kept while the first bed is bought), none once a patient is checked in, the first
    // emergency patient on his bed, and none once he is treated.
    const std::vector<std::string> expected = {"StartMoney/StackRoot/MoneyStack/", "ReceptionUnlock/", "Reception1/ReceptionZone/",
                                               "Reception1/ReceptionZone/", "", "ERBed1/", ""};
    int total = -1;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i));
        const Arrows a = Read("arrows" + std::to_string(i) + ".json");
        if (total < 0) total = a.total;
        EXPECT_EQ(a.total, total) << "no arrow is made or lost on the way";
        if (expected[i].empty()) {
            EXPECT_TRUE(a.shown.empty()) << a.shown.front();
            EXPECT_EQ(a.idle, total) << "every arrow is back in its pool";
            EXPECT_FALSE(a.pointerShown) << "no arrow, no pointer";
        } else {
            ASSERT_EQ(a.shown.size(), 1u);
            EXPECT_EQ(a.shown[0].rfind(expected[i], 0), 0u) << a.shown[0];
            EXPECT_EQ(a.idle, total - 1);
        }
    }
    EXPECT_GE(total, 1);
}

}  // namespace
