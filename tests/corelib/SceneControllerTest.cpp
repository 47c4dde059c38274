/*
 * Checks that SceneController keeps one further scene beside a base scene and replaces it on each
 * load, and that its unload routines cope with scenes already gone. Its calls return routines,
 * which Run starts on KSystem and steps to their end; Loaded then lists what the world holds.
 * SetUp writes two small scene files and enters them in the build settings, so that A and B can be
 * loaded by name.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "CorelibFixture.h"
#include "corelib/scene/SceneController.h"
#include "engine/core/World.h"
#include "engine/scene/ProjectSettings.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"

namespace {

namespace fs = std::filesystem;
using corelib_test::CorelibWorld;
using Strings = std::vector<std::string>;
using Vellmark::Utils::SceneController;

class SceneControllerTest : public CorelibWorld {
protected:
    void SetUp() override {
        CorelibWorld::SetUp();
        const fs::path content = fs::path(dataDir()).parent_path() / "content";
        fs::create_directories(content / "scenes");
        fs::create_directories(content / "resources");
        for (const char* n : {"A", "B"})
            std::ofstream(content / "scenes" / (std::string(n) + ".json"))
                << R"({"objects": [{"id": "o", "name": "In)" << n << R"("}]})";
        engine::ProjectSettings::SetContentDir(content.string());
        engine::Resources::SetRoot((content / "resources").string());
        engine::ProjectSettings settings;
        settings.buildScenes = {"scenes/A.json", "scenes/B.json"};
        engine::ProjectSettings::Set(settings);
        // Taken before any load, because loading a scene changes which one is active.
        base = world().ActiveScene();
        system->object().SetActive(true);
    }
    Strings Loaded() {
        Strings names;
        for (engine::Scene* s : world().LoadedScenes()) names.push_back(s->name());
        return names;
    }
    // Runs a routine on the framework's host until it ends.
    void Run(engine::Routine r) {
        engine::RoutineHandle h = KSystem::StartRoutine(std::move(r));
        // The limit of 20 frames turns a routine that never ends into a failed assertion and not a
        // hang.
        for (int i = 0; i < 20 && h.IsRunning(); ++i) Step();
        ASSERT_FALSE(h.IsRunning());
    }
    engine::Scene* base = nullptr;
};

TEST_F(SceneControllerTest, EachLoadReplacesTheLastSceneBesideTheBase) {
    SceneController c(*base);
    const std::string baseName = base->name();
    bool called = false;
    // A controller that has never loaded anything skips the callback, unlike the last call of this
    // test, where a scene was loaded and is already gone.
    Run(c.UnloadLastScene([&] { called = true; }));
    EXPECT_FALSE(called) << "nothing to unload after construction";

    Run(c.LoadScene("A"));
    EXPECT_EQ(Loaded(), (Strings{baseName, "A"}));
    EXPECT_EQ(world().ActiveScene()->name(), "A");
    Run(c.LoadScene("B"));
    EXPECT_EQ(Loaded(), (Strings{baseName, "B"})) << "A was unloaded first";
    EXPECT_EQ(world().ActiveScene()->name(), "B");

    Run(c.LoadNewScene("Empty"));
    EXPECT_EQ(Loaded(), (Strings{baseName, "Empty"}));
    EXPECT_EQ(world().ActiveScene()->name(), "Empty");

    Run(c.UnloadLastScene([&] { called = true; }));
    EXPECT_TRUE(called);
    EXPECT_EQ(Loaded(), (Strings{baseName}));
    called = false;
    Run(c.UnloadLastScene([&] { called = true; }));
    EXPECT_TRUE(called) << "the last scene is gone: nothing unloaded, the callback runs";
    EXPECT_EQ(Loaded(), (Strings{baseName}));
}

TEST_F(SceneControllerTest, AnEmptyNameEndsTheRoutineBeforeAnythingIsUnloaded) {
    SceneController c(*base);
    Run(c.LoadScene("A"));
    log().Clear();
    Run(c.LoadScene(""));
    Run(c.LoadNewScene(""));
    EXPECT_EQ(log().Count(engine::LogType::Exception, "scene is invalid!"), 2);
    // A is still there, so the name is checked before the old scene is unloaded.
    EXPECT_EQ(Loaded(), (Strings{base->name(), "A"}));
}

TEST_F(SceneControllerTest, UnloadSceneChecksItsOwnArgument) {
    SceneController c(*base);
    Run(c.LoadScene("A"));
    engine::Scene* extra = &world().CreateScene("Extra");
    world().MakeLive(*extra);
    // Taken while A is loaded, so the second unload below passes a reference to a scene that no
    // longer exists.
    const SceneController::SceneRef a = c.lastScene();
    Run(c.UnloadScene(a));
    EXPECT_EQ(Loaded(), (Strings{base->name(), "Extra"}));
    Run(c.UnloadScene(a));
    EXPECT_EQ(Loaded(), (Strings{base->name(), "Extra"})) << "a scene already gone is not looked for again";
    // The controller did not load this scene, so the reference is built by hand from its handle
    // and name.
    Run(c.UnloadScene({extra->handle(), "Extra"}));
    EXPECT_EQ(Loaded(), (Strings{base->name()})) << "the last scene being gone does not stop another unload";
}

}  // namespace
