// The hospital program in a window: scripted screenshots of the real binary, and the close
// button running the quit step.
#include <gtest/gtest.h>

#include <SDL.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <set>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "app/Options.h"
#include "app/Runner.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Statics.h"
#include "engine/testing/ChildProcess.h"

namespace {

// Gives each test a temporary directory of its own for data, scripts, pictures and dumps, and
// removes it afterwards.
class ProgramWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        // The process id and a random number keep test processes running side by side out of each
        // other's directory.
        dir = std::filesystem::temp_directory_path() / ("hospital-window-" + std::to_string(getpid()) + "-" + std::to_string(rd()));
        std::filesystem::create_directories(dir / "data");
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string Path(const std::string& name) const { return (dir / name).string(); }

    // The window test keeps the display the test runs on.
    int RunHospital(const std::vector<std::string>& args) {
        // Waits for the child and returns its exit code. Its error output goes to the file that
        // Stderr() reads back, so a failed check can show what the program said.
        return engine::testing::ChildProcess::Wait(
            engine::testing::ChildProcess::Spawn(HOSPITAL_BINARY, args, {Path("stderr.txt"), true}));
    }
    std::string Stderr() const {
        std::ifstream in(dir / "stderr.txt");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Returns null when the bytes do not decode as an image, which the caller has to check before
    // using the picture.
    static std::unique_ptr<engine::Texture2D> ReadPng(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        auto t = std::make_unique<engine::Texture2D>();
        if (!t->LoadImage(bytes)) return nullptr;
        return t;
    }
    static std::size_t Colours(const engine::Texture2D& t) {
        std::set<std::uint32_t> seen;
        const auto& p = t.pixels();
        // Packs red, green and blue into one number and leaves alpha out, so pixels that differ
        // only in alpha count as one colour. Red 255 with green 1 and blue 0 becomes 255 + 256 =
        // 511.
        for (std::size_t i = 0; i + 3 < p.size(); i += 4) seen.insert(p[i] | (p[i + 1] << 8) | (p[i + 2] << 16));
        return seen.size();
    }

    std::filesystem::path dir;
};

TEST_F(ProgramWindowTest, AScriptedRunWritesPicturesOfHospitalOneWithItsHud) {
    // The pictures come by two routes: step.png from a script step in the middle of the run,
    // end.png from the --screenshot option.
    std::ofstream(Path("s.json")) << R"([{"run": 2}, {"screenshot": ")" << Path("step.png") << R"("}, {"frames": 10}])";
    ASSERT_EQ(RunHospital({"--window", "360x640", "--scene", "Hospital1", "--data-dir", Path("data"), "--script", Path("s.json"),
                           "--screenshot", Path("end.png")}),
              0)
        << Stderr();
    for (const char* name : {"step.png", "end.png"}) {
        SCOPED_TRACE(name);
        auto png = ReadPng(Path(name));
        ASSERT_TRUE(png) << "a PNG file";
        EXPECT_EQ(png->width(), 360);
        EXPECT_EQ(png->height(), 640) << "portrait, as asked";
        EXPECT_GT(Colours(*png), 2u) << "not a blank picture";
    }
}

TEST_F(ProgramWindowTest, ScreenshotsWithoutTheWindowAreRefusedClearly) {
    std::ofstream(Path("s.json")) << R"([{"frames": 1}, {"screenshot": "x.png"}])";
    EXPECT_EQ(RunHospital({"--headless", "--data-dir", Path("data"), "--script", Path("s.json")}), 2);
    EXPECT_NE(Stderr().find("this step needs the window"), std::string::npos) << Stderr();
    // The same refusal by way of the command line option, with a message of its own; both routes
    // exit with 2.
    EXPECT_EQ(RunHospital({"--headless", "--frames", "1", "--data-dir", Path("data"), "--screenshot", Path("x.png")}), 2);
    EXPECT_NE(Stderr().find("--screenshot needs the window"), std::string::npos) << Stderr();
    EXPECT_FALSE(std::filesystem::exists(Path("x.png")));
}

// In the program's own process: the close button is an SDL quit event waiting when the run starts.
TEST_F(ProgramWindowTest, TheCloseButtonRunsTheQuitStep) {
    // The program runs inside the test process here, so engine state left by earlier tests has to
    // go first. The reset at the end does the same for later tests.
    engine::Statics::ResetAll();
    // The event queue must exist before anything can be pushed. SDL counts the users of a
    // subsystem, so this hold also keeps the queue alive until the matching SDL_QuitSubSystem.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    SDL_Event e{};
    e.type = SDL_QUIT;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
    app::Options o;
    o.window = std::make_pair(200, 300);
    o.frames = 1000000;  // ended by the close long before
    o.scene = "Hospital1";
    o.dataDir = Path("data");
    o.dump = Path("dump.json");
    EXPECT_EQ(app::Run(o), 0);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
    std::ifstream in(Path("dump.json"));
    auto dump = nlohmann::json::parse(in);
    EXPECT_LT(dump["frame"].get<long long>(), 100) << "the close ended the run";
    // Asked before the value is read, because operator[] on a non-const json object would quietly
    // add a missing key as null.
    ASSERT_TRUE(dump["prefs"].contains("GameClosed")) << dump["prefs"].dump();
    EXPECT_EQ(dump["prefs"]["GameClosed"], 1) << "written by the game's quit step";
    engine::Statics::ResetAll();
}

// In the program's own process too: a W key held down in the window (an SDL key event waiting
// when the run starts) walks the doctor of hospital 1 forward, away from the camera.
TEST_F(ProgramWindowTest, AHeldWKeyWalksTheDoctorForward) {
    // Runs the program once and returns where the doctor stood at the end. The checks inside are
    // EXPECT because a failed ASSERT returns without a value, which a lambda returning a vec3
    // cannot do.
    const auto doctorAfter = [&](bool holdW, const std::string& name) {
        engine::Statics::ResetAll();
        EXPECT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
        // Only the key press is queued and no release follows, so W stays held for the whole run.
        if (holdW) {
            SDL_Event e{};
            e.type = SDL_KEYDOWN;
            e.key.state = SDL_PRESSED;
            e.key.keysym.sym = SDLK_w;
            EXPECT_EQ(SDL_PushEvent(&e), 1);
        }
        app::Options o;
        o.window = std::make_pair(360, 640);
        // 240 frames at 60 a second are the four seconds that the distance check counts on.
        o.frames = 240;
        o.scene = "Hospital1";
        // Each run gets its own data directory, so nothing the first run saves can shift the
        // doctor's start in the second.
        o.dataDir = Path(name);
        o.dump = Path(name + ".json");
        o.dumpObjects = "Doctor";
        EXPECT_EQ(app::Run(o), 0);
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
        engine::Statics::ResetAll();
        std::ifstream in(Path(name + ".json"));
        auto dump = nlohmann::json::parse(in);
        for (auto& obj : dump["objects"])
            if (obj["path"] == "Doctor") return glm::vec3(obj["position"][0], obj["position"][1], obj["position"][2]);
        ADD_FAILURE() << "no Doctor in the dump";
        return glm::vec3(0.f);
    };
    // The run without a key is the baseline: the start position, and movement that happens without
    // input, cancel out in the difference.
    const glm::vec3 still = doctorAfter(false, "still");
    const glm::vec3 walked = doctorAfter(true, "walked");
    EXPECT_GT(walked.z - still.z, 2.f) << "four seconds of W: metres forward";
    EXPECT_NEAR(walked.x, still.x, 0.5f) << "straight ahead, not sideways";
}

}  // namespace
