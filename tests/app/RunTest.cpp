// The control steps of a script, played by the runner in this process on a small scene whose
// player walks wherever the on-screen joystick points.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include <nlohmann/json.hpp>

#include "app/Options.h"
#include "app/Runner.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/scene/ProjectSettings.h"
#include "engine/ui/Joystick.h"

namespace {

using Json = nlohmann::json;

// Moves its object on the ground plane: the joystick's x along world x, its y along world z.
class StickWalker : public engine::Behaviour {
    ENGINE_TYPE(StickWalker, engine::Behaviour, "tests.app.StickWalker")
public:
    static void Reflect(engine::TypeBuilder<StickWalker>& t) {
        t.Field("joystick", &StickWalker::joystick).Field("speed", &StickWalker::speed);
    }
    void Update() override {
        engine::Joystick* stick = joystick.Get();
        if (!stick) return;
        const glm::vec2 d = stick->Direction();
        transform().SetPosition(transform().position() + glm::vec3(d.x, 0.f, d.y) * speed * engine::Time::deltaTime());
    }
    engine::Ref<engine::Joystick> joystick;
    float speed = 2.f;
};

// Shows its hidden target once `after` seconds of the scene have passed.
class Appear : public engine::Behaviour {
    ENGINE_TYPE(Appear, engine::Behaviour, "tests.app.Appear")
public:
    static void Reflect(engine::TypeBuilder<Appear>& t) { t.Field("target", &Appear::target).Field("after", &Appear::after); }
    void Update() override {
        if (engine::Time::time() >= after && target && !target->activeSelf()) target->SetActive(true);
    }
    engine::Ref<engine::Object> target;
    float after = 1.f;
};

// Switches its own trigger off as the player comes near, before he is in it, as a pad does when
// its last coin lands while the doctor is on his way.
class UsedUpMat : public engine::Behaviour {
    ENGINE_TYPE(UsedUpMat, engine::Behaviour, "tests.app.UsedUpMat")
public:
    static void Reflect(engine::TypeBuilder<UsedUpMat>& t) { t.Field("player", &UsedUpMat::player).Field("volume", &UsedUpMat::volume); }
    void LateUpdate() override {
        if (player && volume && glm::length(player->transform().position() - transform().position()) <= 1.2f) volume->SetActive(false);
    }
    engine::Ref<engine::Object> player;
    engine::Ref<engine::Object> volume;
};

constexpr const char* kScene = R"({"objects": [
    {"id": "stick", "name": "Stick", "components": [{"type": "engine.Joystick"}]},
    {"id": "walker", "name": "Walker", "tag": "Player",
     "components": [{"type": "tests.app.StickWalker", "fields": {"joystick": {"ref": "stick"}, "speed": 2}}]},
    {"id": "mat", "name": "Mat", "transform": {"position": [3, 0, 4]},
     "components": [{"type": "engine.BoxCollider", "fields": {"isTrigger": true, "size": [1, 2, 1]}}]},
    {"id": "pad", "name": "Pad", "transform": {"position": [-3, 0, 0]},
     "components": [{"type": "tests.app.UsedUpMat", "fields": {"player": {"ref": "walker"}, "volume": {"ref": "padVolume"}}}]},
    {"id": "padVolume", "name": "Volume", "parent": "pad",
     "components": [{"type": "engine.BoxCollider", "fields": {"isTrigger": true, "size": [1.6, 2, 1.6]}}]},
    {"id": "timer", "name": "Timer", "components": [{"type": "tests.app.Appear", "fields": {"target": {"ref": "door"}, "after": 1.2}}]},
    {"id": "door", "name": "Door", "active": false, "components": []}
]})";

class RunTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        _dir = std::filesystem::temp_directory_path() / ("hospital-run-" + std::to_string(rd()));
        std::filesystem::create_directories(_dir / "content" / "scenes");
        std::filesystem::create_directories(_dir / "data");
        Write("content/project.json", R"({"product": "RunTest", "company": "Halvern", "version": "1.0.0",
            "identifier": "com.halvern.runtest", "platform": "Android", "scenes": ["scenes/Walk.json"],
            "tags": ["Untagged", "Player"], "fixedDeltaTime": 0.02, "targetFrameRate": 60})");
        Write("content/scenes/Walk.json", kScene);
        engine::Statics::ResetAll();
        engine::ProjectSettings::SetContentDir((_dir / "content").string());
        engine::TypeRegistry::Register<StickWalker>();
        engine::TypeRegistry::Register<Appear>();
        engine::TypeRegistry::Register<UsedUpMat>();
    }
    void TearDown() override {
        engine::Statics::ResetAll();
        std::filesystem::remove_all(_dir);
    }
    void Write(const std::string& name, const std::string& text) { std::ofstream(_dir / name) << text; }

    // Plays the script; the exit code, and the dump written when the run ends.
    int Play(const std::string& script, Json& dump) {
        Write("script.json", script);
        app::Options o;
        o.headless = true;
        o.script = (_dir / "script.json").string();
        o.dataDir = (_dir / "data").string();
        o.dump = (_dir / "dump.json").string();
        o.dumpObjects = "Walker";
        const int code = app::Run(o);
        std::ifstream in(_dir / "dump.json");
        dump = Json::parse(in, nullptr, false);
        return code;
    }
    static glm::vec3 WalkerAt(const Json& dump) {
        for (auto& o : dump["objects"])
            if (o["path"] == "Walker") return {o["position"][0], o["position"][1], o["position"][2]};
        ADD_FAILURE() << "no Walker in the dump";
        return glm::vec3(0.f);
    }

    std::filesystem::path _dir;
};

TEST_F(RunTest, StickAndKeySteerThePlayerForTheirTime) {
    struct Case {
        const char* name;
        const char* script;
        glm::vec3 expected;  // 2 units a second for the held time
    };
    const std::vector<Case> cases = {
        {"stick to the right", R"([{"stick": [1, 0], "seconds": 0.5}])", {1, 0, 0}},
        {"stick forward, then left", R"([{"stick": [0, 1], "seconds": 0.25}, {"stick": [-1, 0], "seconds": 1}])",
         {-2, 0, 0.5f}},
        {"released stick stops", R"([{"stick": [1, 0], "seconds": 0.5}, {"run": 1}])", {1, 0, 0}},
        {"key D steers right", R"([{"key": "d", "seconds": 0.5}])", {1, 0, 0}},
        {"key W steers forward", R"([{"key": "w", "seconds": 1}])", {0, 0, 2}},
        {"another key steers nothing", R"([{"key": "space", "seconds": 1}])", {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (&c != &cases.front()) {
            TearDown();
            SetUp();
        }
        Json dump;
        ASSERT_EQ(Play(c.script, dump), 0);
        const glm::vec3 at = WalkerAt(dump);
        // One frame of slack either way.
        for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(at[axis], c.expected[axis], 2.f / 60.f + 1e-3f) << axis;
    }
}

TEST_F(RunTest, WalkToSteersThePlayerIntoTheTargetsTrigger) {
    Json dump;
    ASSERT_EQ(Play(R"([{"walk_to": "Mat", "timeout": 10}, {"frames": 1}])", dump), 0);
    const glm::vec3 at = WalkerAt(dump);
    // Inside the mat's box (x 2.5..3.5, z 3.5..4.5), having walked straight at it.
    EXPECT_GT(at.x, 2.4f);
    EXPECT_LT(at.x, 3.6f);
    EXPECT_GT(at.z, 3.4f);
    EXPECT_LT(at.z, 4.6f);
    EXPECT_NEAR(at.z / at.x, 4.f / 3.f, 0.05f);
    // 5 units at 2 a second: about 2.5 s of frames, not the whole timeout.
    EXPECT_LT(dump["frame"].get<int>(), 60 * 3);
}

TEST_F(RunTest, WalkToCountsATriggerSwitchedOffOnTheWayOnceThePlayerStandsWhereItIs) {
    Json dump;
    ASSERT_EQ(Play(R"([{"walk_to": "Pad", "timeout": 5}, {"frames": 1}])", dump), 0);
    // Stopped at the edge of the box it stepped into (x -3.8..-2.2), not walked on to its middle.
    EXPECT_GT(WalkerAt(dump).x, -2.3f);
    EXPECT_LT(WalkerAt(dump).x, -2.1f);
}

TEST_F(RunTest, RepeatPlaysItsRoundsUntilTheObjectAppearsAndFailsPastItsRounds) {
    struct Case {
        const char* name;
        int times;
        int code;
        float x;  // where the walker ends: 1 unit a round
    };
    // The door appears after 1.2 s: checked before each 0.5 s round, it is there before the fourth.
    for (const Case& c : {Case{"enough rounds", 10, 0, 3.f}, Case{"too few rounds", 2, 2, 2.f}}) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Json dump;
        const std::string script = R"([{"repeat": [{"stick": [1, 0], "seconds": 0.5}], "until": "Door", "times": )" +
                                   std::to_string(c.times) + "}]";
        EXPECT_EQ(Play(script, dump), c.code);
        EXPECT_NEAR(WalkerAt(dump).x, c.x, 2.f / 60.f + 1e-3f);
    }
}

}  // namespace
