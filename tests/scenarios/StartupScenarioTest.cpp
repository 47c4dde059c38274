// The program's start-up as the real binary runs it: the services in their order behind consent,
// consent asked on the first launch only, and a consent SDK that never answers.
#include "tests/scenarios/ScenarioFixture.h"

namespace {

using scenarios::Json;

class StartupScenarioTest : public scenarios::ScenarioFixture {
protected:
    // Calls of Run within one test share the data directory, so the second call is a second launch
    // that finds what the first one stored. The exit code is checked with EXPECT because ASSERT
    // needs a function that returns nothing.
    Json Run(const std::string& script, std::vector<std::string> extra = {}) {
        WriteFile("script.json", script);
        std::vector<std::string> args = {"--script", Path("script.json"), "--data-dir", Path("data"), "--dump", Path("end.json")};
        args.insert(args.end(), extra.begin(), extra.end());
        EXPECT_EQ(RunHospital(args), 0) << Stderr();
        return ReadJson("end.json");
    }
    // Keeps the order of the dump, so a position in this list is also the position of the call in
    // dump["services"].
    static std::vector<std::string> Calls(const Json& dump) {
        std::vector<std::string> out;
        for (auto& c : dump["services"]) out.push_back(c["service"].get<std::string>() + "." + c["call"].get<std::string>());
        return out;
    }
    // The first match counts, and -1 stands for a call that is not in the list.
    static int IndexOf(const std::vector<std::string>& calls, const std::string& call) {
        for (std::size_t i = 0; i < calls.size(); ++i)
            if (calls[i] == call) return static_cast<int>(i);
        return -1;
    }
    static int Count(const std::vector<std::string>& calls, const std::string& call) {
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }
};

TEST_F(StartupScenarioTest, TheFirstLaunchAsksForConsentOnceThenStartsTheServicesAndOpensHospitalOne) {
    const Json first = Run(R"([{"run": 8}, {"quit": true}])");
    EXPECT_EQ(first["scene"]["name"], "Hospital1");
    const auto calls = Calls(first);
    EXPECT_EQ(Count(calls, "Consent.ShowForm"), 1);
    // Starting at -1 makes a missing first call fail as well, since IndexOf then gives -1, which
    // is not greater than -1. From there on a call has to stand later in the list than the one
    // before it.
    int last = -1;
    for (const char* call : {"Consent.RequestInfoUpdate", "Consent.FormAnswered", "Social.Init", "Social.ActivateApp",
                             "Social.SetAdvertiserTrackingEnabled"}) {
        const int at = IndexOf(calls, call);
        EXPECT_GT(at, last) << call;
        last = at;
    }
    // The remote configuration was read: the game sees its rows.
    EXPECT_TRUE(first["prefs"].contains("CurrentHighestLevel"));
    // Whatever the start-up logged is a failure, with the line itself as the message.
    for (auto& line : first["log"]) ADD_FAILURE() << line.dump();

    const Json second = Run(R"([{"run": 8}, {"quit": true}])");
    EXPECT_EQ(second["scene"]["name"], "Hospital1");
    const auto again = Calls(second);
    EXPECT_EQ(Count(again, "Consent.RequestInfoUpdate"), 1);
    EXPECT_EQ(Count(again, "Consent.ShowForm"), 0) << "the first launch's answer is kept";
}

TEST_F(StartupScenarioTest, AConsentSdkThatNeverAnswersStillOpensTheGame) {
    WriteFile("standins.json", R"({"consent": {"silent": true}})");
    // 20 s of game time leave room for the wait for consent to time out before the scene is
    // checked.
    const Json dump = Run(R"([{"run": 20}, {"quit": true}])", {"--stand-ins", Path("standins.json")});
    EXPECT_EQ(dump["scene"]["name"], "Hospital1");
    int errors = 0;
    for (auto& line : dump["log"])
        errors += line["message"].get<std::string>().find("Consent wait. Stop. Timeout") != std::string::npos;
    EXPECT_EQ(errors, 1) << dump["log"].dump();
    const auto calls = Calls(dump);
    const int tracking = IndexOf(calls, "Social.SetAdvertiserTrackingEnabled");
    // Keeps -1 from being used as an array position below.
    ASSERT_GE(tracking, 0);
    EXPECT_EQ(dump["services"][tracking]["args"]["enabled"], false) << "consent not given";
}

TEST_F(StartupScenarioTest, AStandInsFileThatIsNoJsonObjectIsRefused) {
    WriteFile("standins.json", "[1, 2]");
    // The script is sound, so exit code 2 comes from the other file: [1, 2] parses as JSON but is
    // not an object.
    WriteFile("script.json", R"([{"frames": 1}])");
    EXPECT_EQ(RunHospital({"--script", Path("script.json"), "--data-dir", Path("data"), "--stand-ins", Path("standins.json")}), 2);
    EXPECT_NE(Stderr().find("is not a readable JSON object"), std::string::npos) << Stderr();
}

}  // namespace
