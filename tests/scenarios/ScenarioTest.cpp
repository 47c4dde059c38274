/*
 * Runs the real program with command-line options and small JSON scripts, then judges it by its
 * exit code, its error output and the JSON dumps it leaves. The fixture's helpers write the
 * script, start the program and read the dumps; a data directory used by two runs of a test
 * carries the stored preferences over. Game time moves in steps of 1/60 s, so durations in a
 * script turn into exact frame counts.
 */
#include "tests/scenarios/ScenarioFixture.h"

namespace {

using scenarios::Json;

class ScenarioTest : public scenarios::ScenarioFixture {};

TEST_F(ScenarioTest, BoundedHeadlessRunWritesTheDump) {
    ASSERT_EQ(RunHospital({"--headless", "--frames", "600", "--data-dir", Path("data"), "--dump", Path("out.json"),
                           "--dump-objects", "*"}),
              0)
        << Stderr();
    Json dump = ReadJson("out.json");
    for (const char* key : {"frame", "time", "scene", "prefs", "services", "log", "objects"})
        EXPECT_TRUE(dump.contains(key)) << key;
    // Goes with the time below: 600 frames of 1/60 s make 10 s.
    EXPECT_EQ(dump["frame"], 600);
    EXPECT_NEAR(dump["time"].get<double>(), 10.0, 1e-6);
    EXPECT_TRUE(dump["scene"].contains("name"));
    EXPECT_TRUE(dump["scene"]["loaded"].is_array());
}

TEST_F(ScenarioTest, ScriptSetsPrefsThatSurviveTheNextRun) {
    WriteFile("script.json", R"([{"set_prefs": {"Money": 125, "Name": "Ward", "Volume": 0.5}},
                                 {"frames": 3}, {"dump": ")" + Path("mid.json") + R"("}, {"run": 0.5}, {"quit": true}])");
    ASSERT_EQ(RunHospital({"--script", Path("script.json"), "--data-dir", Path("data"), "--dump", Path("end.json")}), 0)
        << Stderr();
    Json mid = ReadJson("mid.json");
    EXPECT_EQ(mid["frame"], 3);
    EXPECT_EQ(mid["prefs"]["Money"], 125);
    EXPECT_EQ(mid["prefs"]["Name"], "Ward");
    // The run of 0.5 s adds 30 frames to the 3 already counted, so the last dump stands at 33.
    EXPECT_EQ(ReadJson("end.json")["frame"], 33);

    // A second process on the same data directory, with no script, can know Money and Volume only
    // from what the first one stored.
    ASSERT_EQ(RunHospital({"--headless", "--frames", "1", "--data-dir", Path("data"), "--dump", Path("again.json")}), 0);
    Json again = ReadJson("again.json");
    EXPECT_EQ(again["prefs"]["Money"], 125);
    EXPECT_FLOAT_EQ(again["prefs"]["Volume"].get<float>(), 0.5f);
}

TEST_F(ScenarioTest, BadScriptsEndWithExitCodeTwoAndAMessage) {
    struct Case {
        const char* script;
        const char* message;
    };
    // One case for each way of being wrong: a step name that is not known, a known step with a
    // value of the wrong type, a top level that is an object instead of an array, and text that
    // does not parse because of its trailing comma.
    for (Case c : std::vector<Case>{{R"([{"fly": 1}])", "unknown step 'fly'"},
                                    {R"([{"run": "long"}])", "\"run\" takes a number of seconds"},
                                    {R"({"run": 1})", "a JSON array of steps"},
                                    {R"([{"run": 1}, ])", "not JSON"}}) {
        SCOPED_TRACE(c.script);
        WriteFile("bad.json", c.script);
        EXPECT_EQ(RunHospital({"--script", Path("bad.json"), "--data-dir", Path("data")}), 2);
        EXPECT_NE(Stderr().find(c.message), std::string::npos) << Stderr();
    }
}

TEST_F(ScenarioTest, DeepOrHugeScriptsEndWithExitCodeTwoAndAShortMessage) {
    const std::size_t deep = 70000;
    const std::string brackets = std::string(deep, '[') + std::string(deep, ']');
    // Nests 70000 objects through the key a, closed around the number 1; a depth of 2 would give
    // {"a":{"a":1}}.
    const std::string braces = [&] {
        std::string t;
        for (std::size_t i = 0; i < deep; ++i) t += "{\"a\":";
        return t + "1" + std::string(deep, '}');
    }();
    const std::string longName(200000, 'x');
    struct Case {
        const char* name;
        std::string script;
        const char* message;
    };
    // Depth must be refused wherever it occurs, even under a key such as note beside the step's
    // own. The cases with the long name check that a message quotes only its beginning.
    const std::vector<Case> cases = {
        {"nested brackets", brackets, "nests deeper than"},
        {"nested step", "[" + braces + "]", "nests deeper than"},
        {"nested preference value", R"([{"set_prefs": {"Money": )" + brackets + "}}]", "nests deeper than"},
        {"nested beside a step", R"([{"run": 1, "note": )" + brackets + "}]", "nests deeper than"},
        {"huge unknown step", R"([{")" + longName + R"(": 1}])", "unknown step 'xxxx"},
        {"huge bad value", R"([{"run": ")" + longName + R"("}])", "\"run\" takes a number of seconds"},
        {"huge broken text", R"([{"run": ")" + longName, "not JSON"},
        {"huge path to walk to", R"([{"walk_to": ")" + longName + R"(", "timeout": 0.1}])", "no active object at 'xxxx"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile("bad.json", c.script);
        EXPECT_EQ(RunHospital({"--script", Path("bad.json"), "--data-dir", Path("data")}), 2);
        const std::string err = Stderr();
        EXPECT_NE(err.find(c.message), std::string::npos) << err.substr(0, 400);
        // The message's own line (the start-up's log lines may come before it).
        const std::size_t at = err.rfind('\n', err.find(c.message));
        const std::size_t start = at == std::string::npos ? 0 : at + 1;
        const std::string line = err.substr(start, err.find('\n', start) - start);
        EXPECT_LT(line.size(), 1000u) << "a message quotes a short piece of the script";
    }
}

TEST_F(ScenarioTest, InterruptRunsTheQuitStepAndWritesTheDump) {
    pid_t pid = Spawn({"--headless", "--data-dir", Path("data"), "--dump", Path("out.json"), "--dump-info"});
    // Real time: once the hospital has started (it stores the highest level), interrupt as Ctrl-C would.
    ASSERT_TRUE(WaitForPref(pid, Path("data"), "CurrentHighestLevel"));
    kill(pid, SIGINT);
    // Wait has to come before the dump is read, because the process writes the file on its way
    // out; exit code 0 shows that an interrupt counts as an ordinary end.
    ASSERT_EQ(Wait(pid), 0) << Stderr();
    Json dump = ReadJson("out.json");
    EXPECT_GT(dump["frame"].get<int>(), 0);
    // A release build's SDK keeps only errors in the log, so the quit step shows by what it stored.
    EXPECT_EQ(dump["prefs"]["GameClosed"], 1) << dump["log"].dump();
}

TEST_F(ScenarioTest, OneSeedAndOneScriptRepeatExactly) {
    WriteFile("script.json", R"([{"run": 1.5}, {"set_prefs": {"Money": 40}}, {"key": "s", "seconds": 0.5},
                                 {"pause": true}, {"pause": false}, {"frames": 30}, {"quit": true}])");
    Json dumps[2];
    for (int run = 0; run < 2; ++run) {
        // Separate data directories, data0 and data1, keep the second run from starting with the
        // preferences the first one stored.
        const std::string data = Path("data" + std::to_string(run)), out = "run" + std::to_string(run) + ".json";
        ASSERT_EQ(RunHospital({"--seed", "4242", "--script", Path("script.json"), "--data-dir", data, "--dump", Path(out),
                               "--dump-objects", "*"}),
                  0)
            << Stderr();
        dumps[run] = ReadJson(out);
    }
    // Two empty lists would compare equal, so there must be something in them before the
    // comparison means anything.
    ASSERT_FALSE(dumps[0]["objects"].empty()) << "the runs have something to compare";
    ASSERT_FALSE(dumps[0]["services"].empty());
    for (const char* key : {"frame", "time", "scene", "prefs", "services", "objects"})
        EXPECT_EQ(dumps[0][key], dumps[1][key]) << key;
}

TEST_F(ScenarioTest, HoldingSRunsTheHospitalTenTimesAsFast) {
    struct Case {
        const char* key;
        double time;  // scaled seconds at the end
    };
    // The boot and 1.5 s, then 0.5 s held and 0.5 s after: a frame's time is measured before the
    // game reads the key, so the first frame of each half still runs at the speed before it.
    const double before = kBootSeconds + 1.5;
    // For s the held half second gives 1 frame at normal speed and 29 at ten times that, 291/60 =
    // 4.85 s; the half second after it gives 1 fast frame and 29 normal ones, 39/60 = 0.65 s.
    // Space is the control: it leaves the speed alone, so the same 60 frames add 1 s.
    for (Case c : std::vector<Case>{{"s", before + (1 + 29 * 10) / 60.0 + (10 + 29) / 60.0}, {"space", before + 1}}) {
        SCOPED_TRACE(c.key);
        WriteFile("key.json", "[" + std::string(kBoot) + R"(, {"run": 1.5}, {"key": ")" + c.key +
                                  R"(", "seconds": 0.5}, {"run": 0.5}])");
        ASSERT_EQ(RunHospital({"--script", Path("key.json"), "--data-dir", Path("data"), "--dump", Path("out.json")}), 0)
            << Stderr();
        Json dump = ReadJson("out.json");
        // Frames are not scaled: 90 + 30 + 30 = 150 after the boot for either key, so only the
        // time tells the speeds apart.
        EXPECT_EQ(dump["frame"], 150 + static_cast<int>(kBootSeconds * 60));
        EXPECT_NEAR(dump["time"].get<double>(), c.time, 1e-6);
    }
}

TEST_F(ScenarioTest, UnknownOptionIsRefused) {
    EXPECT_EQ(RunHospital({"--fast"}), 1);
    EXPECT_NE(Stderr().find("unknown option '--fast'"), std::string::npos);
}

}  // namespace

namespace {

// A small content folder of its own: a canvas with a button, a door the button closes, a trigger
// mat and a player that nothing walks yet.
class ControlsScenarioTest : public ScenarioTest {
protected:
    void SetUp() override {
        ScenarioTest::SetUp();
        // The variable is set in the test's own process, from which the started program inherits
        // it; it has to be there before the program starts.
        setenv("HOSPITAL_CONTENT", SCENARIO_DIR "/content", 1);
    }
    void TearDown() override {
        // Without this, later tests in the same process would start the program on the small
        // content folder too.
        unsetenv("HOSPITAL_CONTENT");
        ScenarioTest::TearDown();
    }
    bool Active(const Json& dump, const std::string& path) {
        for (auto& o : dump["objects"])
            if (o["path"] == path) return o["active"].get<bool>();
        // A path that is absent from the dump fails the test here, since a plain false would pass
        // for an inactive object and satisfy an EXPECT_FALSE.
        ADD_FAILURE() << "no object " << path << " in the dump";
        return false;
    }
};

TEST_F(ControlsScenarioTest, TapClicksTheButtonAndItsActionListRuns) {
    // before.json is taken in the same run, ahead of the tap, and proves that the door was active
    // to begin with. There is no quit step: reaching the end of the script finishes the run.
    WriteFile("tap.json", R"([{"frames": 2}, {"dump": ")" + Path("before.json") + R"("},
                              {"tap": "Canvas/Close"}, {"frames": 1}])");
    ASSERT_EQ(RunHospital({"--script", Path("tap.json"), "--data-dir", Path("data"), "--dump", Path("after.json"),
                           "--dump-objects", "Door"}),
              0)
        << Stderr();
    EXPECT_TRUE(Active(ReadJson("before.json"), "Door"));
    EXPECT_FALSE(Active(ReadJson("after.json"), "Door"));
}

TEST_F(ControlsScenarioTest, ControlStepsThatCannotFinishEndWithExitCodeTwo) {
    struct Case {
        const char* step;
        const char* message;
    };
    // The mat exists, but nothing moves the player, so the walk uses up its 0.5 s; Nowhere gets
    // another message because there is no object to walk to.
    for (Case c : std::vector<Case>{{R"({"tap": "Canvas/Missing"})", "Canvas/Missing"},
                                    {R"({"walk_to": "Mat", "timeout": 0.5})", "did not reach 'Mat' within 0.5 s"},
                                    {R"({"walk_to": "Nowhere", "timeout": 1})", "no active object at 'Nowhere'"}}) {
        SCOPED_TRACE(c.step);
        WriteFile("bad.json", std::string("[") + c.step + "]");
        EXPECT_EQ(RunHospital({"--script", Path("bad.json"), "--data-dir", Path("data")}), 2);
        EXPECT_NE(Stderr().find(c.message), std::string::npos) << Stderr();
    }
}

TEST_F(ControlsScenarioTest, KeyAndStickStepsRunForTheirTime) {
    WriteFile("hold.json", R"([{"key": "space", "seconds": 0.5}, {"stick": [1, 0], "seconds": 0.25}])");
    ASSERT_EQ(RunHospital({"--script", Path("hold.json"), "--data-dir", Path("data"), "--dump", Path("out.json")}), 0)
        << Stderr();
    // 30 frames for the key and 15 for the stick: the steps run one after the other, not at once.
    EXPECT_EQ(ReadJson("out.json")["frame"], 45);
}

}  // namespace
