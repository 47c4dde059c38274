#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/core/World.h"
#include "engine/scene/ProjectSettings.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/WorldFixture.h"
#include "sdk/HalvernRegistration.h"
#include "sdk/foundation/scene/SceneUtil.h"
#include "sdk/foundation/update/UpdateService.h"
#include "sdk/services/app/App.h"

namespace {

using Halvern::Util::SceneUtil;

class SceneUtilTest : public engine::testing::World {
protected:
    void SetUp() override {
        World::SetUp();
        Halvern::RegisterHalvernTypes();
        auto content = std::filesystem::path(dataDir()).parent_path() / "content";
        std::filesystem::create_directories(content / "scenes");
        std::filesystem::create_directories(content / "resources");
        for (const char* name : {"First", "Second"})
            std::ofstream(content / "scenes" / (std::string(name) + ".json"))
                << R"({"objects": [{"id": "o", "name": ")" << name << R"(Thing"}]})";
        engine::ProjectSettings::SetContentDir(content.string());
        engine::Resources::SetRoot((content / "resources").string());
        engine::ProjectSettings settings;
        settings.buildScenes = {"scenes/First.json", "scenes/Second.json"};
        engine::ProjectSettings::Set(settings);
        engine::SceneManager::LoadScene(0);
        Step();
    }
};

struct Counter final : Halvern::IJob {
    int steps = 0;
    bool MoveNext() override { return ++steps > 0; }
};

TEST_F(SceneUtilTest, ACompleteLoadKeepsOnlyTheAppObjectAndTheUpdateService) {
    engine::Object& appObject = Make("App");
    appObject.AddComponent<Halvern::App>();
    engine::Object& appChild = Make("AppChild", &appObject);
    Halvern::App::RegistDontDestroy();
    engine::Object& kept = Make("AdManager");
    world().DontDestroyOnLoad(kept);
    engine::Object& hidden = Make("HiddenKeeper");
    world().DontDestroyOnLoad(hidden);
    hidden.SetActive(false);
    auto job = std::make_shared<Counter>();
    Halvern::UpdateService::AddJob(job);
    engine::Ref<engine::Object> keptRef(&kept), firstThing(world().Find("FirstThing"));
    ASSERT_TRUE(firstThing);

    SceneUtil::LoadSceneCompletely("Second");
    Step();
    EXPECT_FALSE(keptRef) << "an object kept across loads is gone";
    EXPECT_FALSE(firstThing);
    ASSERT_NE(world().Find("SecondThing"), nullptr);
    EXPECT_TRUE(appObject.activeInHierarchy());
    EXPECT_TRUE(appChild.activeSelf()) << "the app object's children come back too";
    EXPECT_TRUE(appChild.activeInHierarchy());
    EXPECT_EQ(appObject.scene(), &world().DontDestroyScene());
    EXPECT_EQ(hidden.scene(), &world().DontDestroyScene()) << "an inactive root is not found, so it stays";
    const int before = job->steps;
    Step(2);
    EXPECT_EQ(job->steps, before + 2) << "the update service keeps stepping its jobs";
}

TEST_F(SceneUtilTest, ALostUpdateRunnerIsMadeAgainByACompleteLoad) {
    Make("App").AddComponent<Halvern::App>();
    Halvern::App::RegistDontDestroy();
    auto job = std::make_shared<Counter>();
    Halvern::UpdateService::AddJob(job);
    world().Destroy(Halvern::UpdateService::instance()->object());
    Step();
    ASSERT_EQ(Halvern::UpdateService::instance(), nullptr);
    SceneUtil::LoadSceneCompletely(1);
    Step();
    ASSERT_NE(Halvern::UpdateService::instance(), nullptr);
    const int before = job->steps;
    Step();
    EXPECT_EQ(job->steps, before + 1);
}

}  // namespace
