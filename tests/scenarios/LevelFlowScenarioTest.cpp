// The hospital level flow as the real program runs it: scripts, signals and the dump.
#include "tests/scenarios/ScenarioFixture.h"

namespace {

using scenarios::Json;

// Checks which launch, progress and closing markers the hospital program leaves in its saved
// preferences, and which analytics calls it records. Scripted tests pass through RunScript, which
// writes the script, runs the program to its exit and returns the final dump; a dump step inside
// the script captures the state before quitting. The termination test spawns the program directly,
// because it has to signal it while it runs. Runs within one test share saved preferences, so
// their order matters.
class LevelFlowScenarioTest : public scenarios::ScenarioFixture {
protected:
    // Every run of one test shares the test's data folder, as one phone would.
    pid_t Spawn(std::vector<std::string> args) {
        // This hides the base Spawn, which is not virtual: calls from this class get the data
        // folder, while the inherited RunHospital still reaches the base version and adds none.
        args.insert(args.end(), {"--data-dir", Path("data")});
        return ScenarioFixture::Spawn(std::move(args));
    }
    // Runs a script; the dump written after the quit step.
    Json RunScript(const std::string& script) {
        WriteFile("script.json", script);
        EXPECT_EQ(Wait(Spawn({"--script", Path("script.json"), "--dump", Path("end.json")})), 0) << Stderr();
        return ReadJson("end.json");
    }
    // Counts the recorded calls of this name whose arguments equal those listed in args; further
    // arguments of a call are ignored, and an empty args matches on the name alone.
    static int Count(const Json& dump, const std::string& call, const Json& args) {
        int n = 0;
        for (auto& c : dump["services"])
            if (c["call"] == call) {
                bool match = true;
                for (auto it = args.begin(); it != args.end(); ++it) match = match && c["args"][it.key()] == it.value();
                n += match;
            }
        return n;
    }
};

TEST_F(LevelFlowScenarioTest, FirstLaunchMarksTheInstallAndReportsOnce) {
    // The boot's 6 s plus 1.5 s put the mid dump about 7.5 s in, before the quit step can change
    // the preferences.
    Json first = RunScript("[" + std::string(kBoot) + R"(, {"run": 1.5}, {"dump": ")" + Path("mid.json") + R"("}, {"quit": true}])");
    Json mid = ReadJson("mid.json");
    EXPECT_EQ(mid["scene"]["name"], "Hospital1");
    EXPECT_EQ(mid["prefs"]["FirstTimeOpenGame"], 1);
    EXPECT_EQ(mid["prefs"]["CurrentHighestLevel"], 1);
    EXPECT_EQ(Count(mid, "AddDesignEvent", {{"eventName", "Tutorial:firstopen:Open"}}), 1);
    EXPECT_EQ(Count(mid, "AddProgressionEvent", {{"status", "Start"}, {"progression01", "stage_1001"}}), 1);

    // The next start (closed in hospital 1, so it stays there) reports nothing again.
    Json second = RunScript("[" + std::string(kBoot) + R"(, {"run": 1.5}, {"quit": true}])");
    EXPECT_EQ(second["scene"]["name"], "Hospital1");
    EXPECT_EQ(Count(second, "AddDesignEvent", {{"eventName", "Tutorial:firstopen:Open"}}), 0);
    EXPECT_EQ(Count(second, "AddProgressionEvent", {{"status", "Start"}, {"progression01", "stage_1001"}}), 0);
}

TEST_F(LevelFlowScenarioTest, ATerminatedRunInsideHospitalOneLeavesTheClosedMarkers) {
    pid_t pid = Spawn({"--headless", "--dump", Path("out.json")});
    // Hospital 1 has started once its level manager has stored the highest level.
    ASSERT_TRUE(WaitForPref(pid, Path("data"), "CurrentHighestLevel"));
    // The program must catch SIGTERM and exit normally to pass: ended by the signal itself, Wait
    // would return 128 + 15 = 143.
    kill(pid, SIGTERM);
    ASSERT_EQ(Wait(pid), 0) << Stderr();
    Json dump = ReadJson("out.json");
    EXPECT_EQ(dump["scene"]["name"], "Hospital1");
    EXPECT_EQ(dump["prefs"]["GameClosed"], 1);
    EXPECT_EQ(dump["prefs"]["LastOpenedLevel"], 1);
}

TEST_F(LevelFlowScenarioTest, AClosedAppReopensHospitalTwoAndReportsTheFirstEntry) {
    // The preset markers stand in for an earlier run closed in hospital 2, so no first run is
    // needed.
    Json dump = RunScript(R"([{"set_prefs": {"GameClosed": 1, "LastOpenedLevel": 2, "FirstTimeOpenGame": 1}},
                               {"run": 9}, {"dump": ")" + Path("mid.json") + R"("}, {"quit": true}])");
    Json mid = ReadJson("mid.json");
    EXPECT_EQ(mid["scene"]["name"], "Hospital2");
    EXPECT_EQ(mid["prefs"]["GameClosed"], 0);
    EXPECT_EQ(mid["prefs"]["FirstTimeEnterLevel2"], 1);
    EXPECT_EQ(mid["prefs"]["HighestLevel"], 2);
    EXPECT_EQ(Count(mid, "AddDesignEvent", {{"eventName", "Tutorial:firstopen_level2:Start"}}), 1);
    EXPECT_EQ(Count(mid, "AddProgressionEvent", {{"status", "Start"}, {"progression01", "stage_1017"}}), 1);
    EXPECT_EQ(dump["prefs"]["LastOpenedLevel"], 2);  // the quit step inside hospital 2
}

TEST_F(LevelFlowScenarioTest, PauseAndResumeLeaveTheGameOpen) {
    // Both states are dumped within the script, as the final dump only shows what holds after
    // quitting.
    RunScript("[" + std::string(kBoot) + R"(, {"run": 1}, {"pause": true}, {"dump": ")" + Path("paused.json") + R"("}, {"pause": false},
                  {"frames": 2}, {"dump": ")" + Path("resumed.json") + R"("}, {"quit": true}])");
    Json paused = ReadJson("paused.json");
    EXPECT_EQ(paused["prefs"]["GameClosed"], 1);
    EXPECT_EQ(paused["prefs"]["LastOpenedLevel"], 1);
    EXPECT_EQ(ReadJson("resumed.json")["prefs"]["GameClosed"], 0);
}

}  // namespace
