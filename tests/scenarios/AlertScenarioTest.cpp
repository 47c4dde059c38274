// Hospital 1's alert side buttons as the real program plays them.
#include <string>

#include "tests/scenarios/ScenarioFixture.h"

namespace {

using scenarios::Json;

class AlertScenarioTest : public scenarios::ScenarioFixture {
protected:
    Json Dump(const std::string& name) const { return ReadJson(name); }
    std::string DumpTo(const std::string& name) const { return R"({"dump": ")" + Path(name) + R"("})"; }
};

// The ward and the pharmacy bought, the emergency room and its second bed bought on their pads
// (the star level they bring claimed) and the doctor back by the desk: the emergency room fills, its second patient is left alone until
// he turns critical, and a press of his button shows him.
TEST_F(AlertScenarioTest, ACriticalPatientRaisesHisButtonAndAPressShowsHim) {
    WriteFile("bought.json", R"([{"set_prefs": {"1Progression": 0, "1PatientStarted": 1, "1ReceptionUnlock": 1,
        "1Bed1Unlock": 1, "1ChairsUnlock": 1, "1Bed2Unlock": 1, "1Bed3Unlock": 1, "1OfficeUnlock": 1, "1Bed4Unlock": 1,
        "1PharmacyUnlock": 1, "1BedMultiple1Unlock": 1, "1ERUnlock": 0, "Money": 5000.5}}, {"quit": true}])");
    const std::vector<std::string> common = {"--scene", "Hospital1", "--data-dir", Path("data"), "--seed", "7"};
    auto args = common;
    args.insert(args.end(), {"--script", Path("bought.json")});
    ASSERT_EQ(RunHospital(args), 0) << Stderr();

    const std::string buy = R"({"run": 2}, {"walk_to": "ERUnlock/Pad", "timeout": 25}, {"run": 4}, {"run": 3},
        {"walk_to": "ERBed2Unlock/Pad", "timeout": 25}, {"run": 4.5}, {"run": 2}, {"tap": "MainCanvas/StarReward/Claim"},
        {"walk_to": "Reception1/MoneyZone", "timeout": 25}, )";
    WriteFile("script.json", "[" + buy + R"({"run": 65}, )" + DumpTo("calm.json") + R"(, {"run": 15}, )" +
                                 DumpTo("critical.json") + R"(, {"tap": "MainCanvas/CritPatientButton"}, {"run": 2}, )" +
                                 DumpTo("shown.json") + R"(, {"quit": true}])");
    args = common;
    args.insert(args.end(), {"--script", Path("script.json"), "--dump-objects", "Ma*"});
    ASSERT_EQ(RunHospital(args), 0) << Stderr();

    const Json calm = Dump("calm.json"), critical = Dump("critical.json"), shown = Dump("shown.json");
    for (const Json* d : {&calm, &critical, &shown})
        for (auto& line : (*d)["log"])
            if (line["type"] == "Error" || line["type"] == "Exception") ADD_FAILURE() << line.dump();
    const Json* button = Find(calm, "MainCanvas/CritPatientButton");
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE((*button)["active"].get<bool>()) << "nobody is critical yet";
    EXPECT_FALSE(critical["prefs"].contains("1FirstDeath"));
    EXPECT_EQ(critical["prefs"]["1FirstDying"], 1);
    button = Find(critical, "MainCanvas/CritPatientButton");
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE((*button)["active"].get<bool>());

    // The view leaves the doctor at the desk for the emergency wing east of the ward.
    const Json* before = Find(critical, "Main Camera");
    const Json* after = Find(shown, "Main Camera");
    ASSERT_TRUE(before && after);
    EXPECT_LT((*before)["position"][0].get<double>(), 2.0);
    EXPECT_GT((*after)["position"][0].get<double>(), 13.0);
}

}  // namespace
