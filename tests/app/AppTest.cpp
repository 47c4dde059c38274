/*
 * Checks three parts of the app that read text: command line options, script steps written as
 * JSON, and the glob that is matched against object paths. The good cases parse one long input and
 * then look at the fields it filled. The bad cases are tables of an input and a piece of the
 * message it must produce, so the wording around that piece can change freely. No scene or runner
 * is started.
 */
#include <gtest/gtest.h>

#include "app/Options.h"
#include "app/Script.h"
#include "app/StateDump.h"

namespace {

TEST(OptionsTest, ParsesEveryOptionAndRefusesBadValues) {
    app::Options o;
    std::string error;
    // An assertion, because optional fields are dereferenced below and may be empty after a failed
    // parse.
    ASSERT_TRUE(app::ParseOptions({"--headless", "--frames", "600", "--seconds", "2.5", "--data-dir", "D", "--scene",
                                   "MapScene", "--seed", "-7", "--script", "s.json", "--dump", "out.json",
                                   "--dump-objects", "Hospital/*", "--dump-info", "--screenshot", "shot.png"},
                                  o, error))
        << error;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(*o.frames, 600);
    EXPECT_DOUBLE_EQ(*o.seconds, 2.5);
    EXPECT_EQ(o.dataDir, "D");
    EXPECT_EQ(o.scene, "MapScene");
    // A value may start with a dash: -7 after --seed is a number, not another option.
    EXPECT_EQ(*o.seed, -7);
    EXPECT_EQ(o.dumpObjects, "Hospital/*");
    EXPECT_TRUE(o.dumpInfo);
    EXPECT_TRUE(o.Bounded());

    struct Bad {
        std::vector<std::string> args;
        const char* message;
    };
    // Each row fails for its own reason: no value, not a number, a negative count, a decimal
    // comma, an unknown name.
    for (auto& b : std::vector<Bad>{{{"--frames"}, "needs a value"},
                                    {{"--frames", "ten"}, "whole number"},
                                    {{"--frames", "-1"}, "whole number"},
                                    {{"--seconds", "1,5"}, "number of seconds"},
                                    {{"--wat"}, "unknown option"}}) {
        app::Options bad;
        std::string err;
        EXPECT_FALSE(app::ParseOptions(b.args, bad, err));
        EXPECT_NE(err.find(b.message), std::string::npos) << err;
    }
}

TEST(ScriptTest, ParsesEveryStepKind) {
    std::string error;
    // The order matters: the checks below pick steps by index, 2 being the stick, 3 the walk_to,
    // and 11 and 12 the two complete_stage steps.
    auto steps = app::ParseScript(R"([{"run": 2}, {"frames": 10}, {"stick": [0.5, -1], "seconds": 1.5},
        {"walk_to": "Floor/Bed1", "timeout": 20}, {"tap": "Canvas/Play"}, {"key": "Space", "seconds": 0.1},
        {"pause": true}, {"quit": true}, {"set_prefs": {"Money": 5}}, {"dump": "d.json"}, {"screenshot": "s.png"},
        {"complete_stage": 1002, "score": -3}, {"complete_stage": 7}])",
                                  error);
    ASSERT_TRUE(steps) << error;
    std::vector<app::StepKind> kinds;
    for (auto& s : *steps) kinds.push_back(s.kind);
    using K = app::StepKind;
    EXPECT_EQ(kinds, (std::vector<K>{K::Run, K::Frames, K::Stick, K::WalkTo, K::Tap, K::Key, K::Pause, K::Quit,
                                     K::SetPrefs, K::Dump, K::Screenshot, K::CompleteStage, K::CompleteStage}));
    EXPECT_FLOAT_EQ((*steps)[2].y, -1.f);
    EXPECT_EQ((*steps)[3].text, "Floor/Bed1");
    EXPECT_DOUBLE_EQ((*steps)[3].timeout, 20);
    EXPECT_EQ((*steps)[11].stage, 1002);
    EXPECT_EQ((*steps)[11].score, -3);
    // A score left out counts as 0; a given one may be negative, as in the step before.
    EXPECT_EQ((*steps)[12].score, 0);

    // A repeat inside a repeat shows that a body takes the same kinds of step as the script
    // itself, down to the frames of the innermost one.
    auto loop = app::ParseScript(R"([{"repeat": [{"run": 1}, {"repeat": [{"frames": 2}], "until": "B", "times": 4}],
        "until": "Floor/Door", "times": 30}])", error);
    ASSERT_TRUE(loop) << error;
    const app::ScriptStep& r = (*loop)[0];
    EXPECT_EQ(r.kind, K::Repeat);
    EXPECT_EQ(r.text, "Floor/Door");
    EXPECT_EQ(r.times, 30);
    ASSERT_EQ(r.body.size(), 2u);
    EXPECT_EQ(r.body[1].kind, K::Repeat);
    ASSERT_EQ(r.body[1].body.size(), 1u);
    EXPECT_EQ(r.body[1].body[0].frames, 2);
}

TEST(ScriptTest, MistakesNameTheStep) {
    struct Case {
        const char* text;
        const char* message;
    };
    // 2147483648 is one more than a 32-bit int can hold, and 18446744073709551615 is the largest
    // unsigned 64-bit number, which would turn into -1 if it were simply narrowed. Both have to be
    // refused rather than wrapped. In the last row, 2.2 means the second step in the body of the
    // script's second step.
    for (Case c : std::vector<Case>{{R"([{"run": 1}, {"walk_to": "X"}])", "script step 2"},
                                    {R"([{"stick": [1], "seconds": 1}])", "[x, y]"},
                                    {R"([{"set_prefs": {"a": [1]}}])", "number or a string"},
                                    {R"([{"frames": 1.5}])", "whole number"},
                                    {R"([{}])", "a step is an object"},
                                    {R"([{"nope": 1}])", "unknown step 'nope'"},
                                    {R"([{"complete_stage": "1"}])", "whole stage number"},
                                    {R"([{"complete_stage": 2147483648}])", "whole stage number"},
                                    {R"([{"complete_stage": 18446744073709551615}])", "whole stage number"},
                                    {R"([{"complete_stage": 1, "score": 0.5}])", "\"score\" takes a whole number"},
                                    {R"([{"repeat": [{"run": 1}], "times": 3}])", "needs \"until\""},
                                    {R"([{"repeat": [{"run": 1}], "until": "", "times": 3}])", "needs \"until\""},
                                    {R"([{"repeat": [{"run": 1}], "until": "Door", "times": 0}])", "at least 1"},
                                    {R"([{"repeat": [], "until": "Door", "times": 2}])", "non-empty array"},
                                    {R"([{"run": 1}, {"repeat": [{"run": 1}, {"tap": 3}], "until": "D", "times": 2}])",
                                     "script step 2.2"}}) {
        std::string error;
        EXPECT_FALSE(app::ParseScript(c.text, error)) << c.text;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

TEST(StateDumpTest, GlobMatchesObjectPaths) {
    struct Case {
        const char* pattern;
        const char* path;
        bool match;
    };
    // A star also runs across slashes, a question mark stands for exactly one character, and the
    // pattern must cover the whole path: Floor alone does not match Floor/Bed1.
    for (Case c : std::vector<Case>{{"*", "A/B/C", true},
                                    {"A/*", "A/B/C", true},
                                    {"A/?", "A/B", true},
                                    {"A/?", "A/BC", false},
                                    {"*Bed*", "Floor/Bed1", true},
                                    {"Floor", "Floor/Bed1", false},
                                    {"", "", true}}) {
        EXPECT_EQ(app::GlobMatch(c.pattern, c.path), c.match) << c.pattern << " ~ " << c.path;
    }
}

}  // namespace
