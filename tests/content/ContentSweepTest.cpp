// Loads everything under content/ with every library's types registered, and fails naming the
// file and the object of any mistake, so content stays loadable as it grows.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/scene/ProjectSettings.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "engine/testing/WorldFixture.h"
#include "app/Registration.h"

namespace {

// Every library's types, from the program's own list.
void RegisterEveryLibrary() { app::RegisterAllTypes(); }

class ContentSweepTest : public engine::testing::World {
protected:
    // The base set-up runs first and the types are registered before a test body starts, so that
    // loading can find a type for what the content names. Both roots come from the same
    // compile-time directory string.
    void SetUp() override {
        engine::testing::World::SetUp();
        RegisterEveryLibrary();
        engine::ProjectSettings::SetContentDir(HOSPITAL_CONTENT_DIR);
        engine::Resources::SetRoot(std::string(HOSPITAL_CONTENT_DIR) + "/resources");
    }
    // Gathers the text of entries at Error or above in the enum's order, one per line, for use as
    // a failure message. It reads the log as it stands, so an earlier Clear decides what it can
    // show.
    std::string Errors() {
        std::string out;
        for (auto& e : log().Entries())
            if (e.type >= engine::LogType::Error) out += "\n  " + e.message;
        return out;
    }
};

TEST_F(ContentSweepTest, ProjectSettingsAndBuildListAreSound) {
    auto settings = engine::ProjectSettings::FromFile(std::string(HOSPITAL_CONTENT_DIR) + "/project.json");
    EXPECT_EQ(log().Count(engine::LogType::Error), 0) << Errors();
    EXPECT_FALSE(settings.buildScenes.empty());
    for (int i = 0; i < static_cast<int>(settings.buildScenes.size()); ++i)
        EXPECT_TRUE(std::filesystem::is_regular_file(settings.ScenePath(i)))
            << "build index " << i << " names a missing file: " << settings.buildScenes[i];
}

TEST_F(ContentSweepTest, EverySceneLoads) {
    int count = 0;
    for (auto& entry : std::filesystem::recursive_directory_iterator(std::string(HOSPITAL_CONTENT_DIR) + "/scenes")) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        SCOPED_TRACE(entry.path().string());
        // Clearing for each file ties the counts below to this scene alone; otherwise one bad
        // scene would fail those after it.
        log().Clear();
        engine::Scene* scene = engine::SceneLoader::LoadFile(world(), entry.path().string());
        EXPECT_NE(scene, nullptr) << Errors();
        EXPECT_EQ(log().Count(engine::LogType::Error), 0) << Errors();
        if (scene) {
            // A second clear keeps loading errors from being reported again as waking errors.
            log().Clear();
            world().MakeLive(*scene);
            Step();
            EXPECT_EQ(log().Count(engine::LogType::Error) + log().Count(engine::LogType::Exception), 0)
                << "waking the scene: " << Errors();
            // Unloading here means the next scene wakes without this one's objects beside it.
            world().UnloadNow(*scene);
        }
        ++count;
    }
    // Without this check an empty scenes folder would pass, since the loop would have nothing to
    // fail on.
    EXPECT_GT(count, 0);
}

TEST_F(ContentSweepTest, EveryResourceLoads) {
    auto paths = engine::Resources::AllPaths();
    EXPECT_FALSE(paths.empty());
    for (const auto& path : paths) {
        SCOPED_TRACE(path);
        log().Clear();
        EXPECT_NE(engine::Resources::Load(path, nullptr), nullptr) << Errors();
        EXPECT_EQ(log().Count(engine::LogType::Error) + log().Count(engine::LogType::Exception), 0) << Errors();
    }
}

}  // namespace
