// The staff's upgrade screen in hospital 1 as the real program plays it: its rows take two pages,
// turned by the screen's arrows, and a nurse hired there stays hired.
#include <map>
#include <string>

#include "tests/scenarios/ScenarioFixture.h"

namespace {

using scenarios::Json;

class UpgradePagesScenarioTest : public scenarios::ScenarioFixture {
protected:
    // Spends a whole run on storing the preferences, so that the next run on the same data
    // directory starts with them. The text in more goes inside the set_prefs object after its last
    // entry and must therefore start with a comma, as in , "Money": 1000.5.
    void BuyThroughTheOffice(const std::string& more = "") {
        WriteFile("bought.json", R"([{"set_prefs": {"1Progression": 0, "1PatientStarted": 1, "1ReceptionUnlock": 1, "1Bed1Unlock": 1,
            "1ChairsUnlock": 1, "1Bed2Unlock": 1, "1Bed3Unlock": 1, "1OfficeUnlock": 1)" + more + R"(}}, {"quit": true}])");
        ASSERT_EQ(RunHospital({"--data-dir", Path("data"), "--script", Path("bought.json")}), 0) << Stderr();
    }
    // The doctor steps well into the staff's pad, clear of the doctor's own beside it.
    static std::string OpenStaffScreen() {
        // The steps come without brackets, since RunSteps adds them along with the closing quit
        // step.
        return std::string(kBoot) + R"(, {"run": 2}, {"walk_to": "DoctorOffice/StaffUpgradePad", "timeout": 30},
        {"stick": [1, 0], "seconds": 0.25}, {"run": 3})";
    }
    // The fixed seed keeps repeated runs alike. There is no --dump option, so the dumps are those
    // the steps ask for, and objects chooses what these list.
    int RunSteps(const std::string& steps, const std::string& objects) {
        WriteFile("script.json", "[" + steps + R"(, {"quit": true}])");
        return RunHospital({"--data-dir", Path("data"), "--seed", "7", "--script", Path("script.json"), "--dump-objects", objects});
    }
    std::string Dump(const std::string& name) const { return R"({"dump": ")" + Path(name) + R"("})"; }
    // An object that is not in the dump counts as inactive here, so a check for false covers both
    // cases.
    static bool Active(const Json& dump, const std::string& path) {
        for (auto& o : dump["objects"])
            if (o["path"] == path) return o["active"].get<bool>();
        return false;
    }
    // The x of each of the screen's parts, by its path under the screen; absent when inactive.
    static std::map<std::string, double> Shown(const Json& dump) {
        // Paths lose the screen's prefix: MainCanvas/StaffUpgrades/NextPage becomes /NextPage, and
        // the screen itself becomes the empty key, by which the test sees whether it is open.
        std::map<std::string, double> out;
        const std::string screen = "MainCanvas/StaffUpgrades";
        for (auto& o : dump["objects"]) {
            const std::string path = o["path"];
            if (o["active"] && path.rfind(screen, 0) == 0) out[path.substr(screen.size())] = o["position"][0];
        }
        return out;
    }
};

TEST_F(UpgradePagesScenarioTest, TheStaffScreenTurnsToItsSecondPageAndBack) {
    BuyThroughTheOffice();
    // Three dumps in one run, with 1 s after each tap for the page to arrive, because the
    // positions are compared exactly afterwards.
    const std::string steps = OpenStaffScreen() + ", " + Dump("open.json") + R"(, {"tap": "MainCanvas/StaffUpgrades/NextPage"}, {"run": 1}, )" +
                              Dump("next.json") + R"(, {"tap": "MainCanvas/StaffUpgrades/PrevPage"}, {"run": 1}, )" + Dump("back.json");
    ASSERT_EQ(RunSteps(steps, "MainCanvas/StaffUpgrades*"), 0) << Stderr();

    const auto open = Shown(ReadJson("open.json"));
    ASSERT_TRUE(open.count("")) << "the staff's screen did not open";
    // at throws for a part that is not in the map, so both pages must be active even before the
    // second is turned to.
    const double width = open.at("/Pager/Page2") - open.at("/Pager/Page1");
    EXPECT_GT(width, 0.0);  // the second page waits a screen width to the right
    EXPECT_TRUE(open.count("/NextPage"));
    EXPECT_FALSE(open.count("/PrevPage"));
    EXPECT_TRUE(open.count("/Pager/Page2/EmployRow"));  // hiring is on the second page

    const auto next = Shown(ReadJson("next.json"));
    EXPECT_DOUBLE_EQ(next.at("/Pager/Page2"), open.at("/Pager/Page1"));  // now where the first was
    EXPECT_FALSE(next.count("/NextPage"));
    EXPECT_TRUE(next.count("/PrevPage"));

    const auto back = Shown(ReadJson("back.json"));
    EXPECT_DOUBLE_EQ(back.at("/Pager/Page1"), open.at("/Pager/Page1"));
    EXPECT_TRUE(back.count("/NextPage"));
    EXPECT_FALSE(back.count("/PrevPage"));
}

TEST_F(UpgradePagesScenarioTest, ANurseHiredOnTheStaffsScreenIsBackAfterARestart) {
    BuyThroughTheOffice(R"(, "Money": 1000.5)");
    const std::string steps = OpenStaffScreen() + ", " + Dump("open.json") + R"(, {"tap": "MainCanvas/StaffUpgrades/NextPage"}, {"run": 1},
        {"tap": "MainCanvas/StaffUpgrades/Pager/Page2/EmployRow/Buy"}, {"run": 2}, )" + Dump("hired.json");
    // All objects are dumped here, because Nurse1 is not part of the screen.
    ASSERT_EQ(RunSteps(steps, "*"), 0) << Stderr();
    const Json open = ReadJson("open.json");
    const Json hired = ReadJson("hired.json");
    ASSERT_TRUE(Active(open, "MainCanvas/StaffUpgrades")) << "the staff's screen did not open";
    EXPECT_FALSE(Active(open, "Nurse1"));
    // The price is measured against the money in open.json and not against the 1000.5 set before,
    // so a change on the way to the pad does not matter. Starting from 1000.5, the hire would
    // leave 850.5.
    EXPECT_DOUBLE_EQ(hired["prefs"].value("Money", 0.0), open["prefs"].value("Money", 0.0) - 150);
    EXPECT_EQ(hired["prefs"].value("upgrade_staff_amount_level", 0), 1);
    EXPECT_TRUE(Active(hired, "Nurse1"));

    // A new process on the same data directory. It does not open the screen, so Nurse1 can only
    // come from what was stored, and the money must not go down a second time.
    ASSERT_EQ(RunSteps(std::string(kBoot) + R"(, {"run": 2}, )" + Dump("again.json"), "*"), 0) << Stderr();
    const Json again = ReadJson("again.json");
    EXPECT_TRUE(Active(again, "Nurse1")) << "the hired nurse is at work again";
    EXPECT_FALSE(Active(again, "Nurse2"));
    EXPECT_DOUBLE_EQ(again["prefs"].value("Money", 0.0), hired["prefs"].value("Money", 0.0));
}

}  // namespace
