/*
 * Tests reading the project settings from JSON and passing them on to the engine. FromText and
 * FromFile return a settings object and log an error for what they cannot use, leaving defaults in
 * its place. Set then makes an object current, which is where the layer lookups get their names.
 * The last test follows two settings into a running world: the fixed time step and the order in
 * which scripts start.
 */
#include <gtest/gtest.h>

#include "SceneProbes.h"
#include "engine/scene/LayerMask.h"

namespace scenetest {
namespace {

using engine::LayerMask;
using engine::ProjectSettings;

class ProjectSettingsTest : public SceneFixture {};

// A layer's number is its place in the array, and null leaves a place unnamed, so UI is 5, Floor 8
// and Patient 9. Layers in a collision pair may be given by name or by number.
TEST_F(ProjectSettingsTest, ReadsEverySetting) {
    auto s = ProjectSettings::FromText(R"({
      "product": "Ward", "company": "Maker", "version": "2.3.4", "identifier": "com.maker.ward", "platform": "iOS",
      "scenes": ["scenes/Boot.json", "scenes/Ward.json"],
      "layers": ["Default", null, null, null, null, "UI", null, null, "Floor", "Patient"],
      "tags": ["Bed", "Player"],
      "ignoreLayerCollisions": [["Patient", "Patient"], ["Floor", 5]],
      "executionOrder": {"Early": -10, "tests.scene.Late": 10},
      "fixedDeltaTime": 0.05, "targetFrameRate": 30,
      "screen": {"width": 720, "height": 1280, "dpi": 320, "safeArea": [0, 40, 720, 1200]},
      "standIns": {"ads": {"fillRate": 0.5}}
    })", "project.json");
    EXPECT_EQ(log().Count(engine::LogType::Error), 0);
    EXPECT_EQ(s.productName, "Ward");
    EXPECT_EQ(s.companyName, "Maker");
    EXPECT_EQ(s.version, "2.3.4");
    EXPECT_EQ(s.identifier, "com.maker.ward");
    EXPECT_EQ(s.platform, "iOS");
    // A scene is found by its bare name or its full path; -1 means it is not in the list.
    EXPECT_EQ(s.BuildIndexOf("Ward"), 1);
    EXPECT_EQ(s.BuildIndexOf("scenes/Boot.json"), 0);
    EXPECT_EQ(s.BuildIndexOf("Nope"), -1);
    EXPECT_EQ(s.layers[9], "Patient");
    EXPECT_EQ(s.layers[1], "");
    EXPECT_TRUE(s.HasTag("Untagged")) << "the default tag is always there";
    EXPECT_TRUE(s.HasTag("Bed"));
    EXPECT_FALSE(s.LayersCollide(9, 9));
    // A pair is written once but holds in both directions.
    EXPECT_FALSE(s.LayersCollide(8, 5));
    EXPECT_FALSE(s.LayersCollide(5, 8));
    EXPECT_TRUE(s.LayersCollide(8, 9));
    EXPECT_EQ(s.targetFrameRate, 30);
    EXPECT_EQ(s.screen.width, 720);
    EXPECT_EQ(s.screen.safeArea, (engine::SafeArea{0, 40, 720, 1200}));
    // This section is kept as plain JSON, so its values are converted by whoever reads them.
    EXPECT_EQ(s.standIns["ads"]["fillRate"].get<double>(), 0.5);

    ProjectSettings::Set(s);
    EXPECT_EQ(LayerMask::NameToLayer("Patient"), 9);
    EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
    EXPECT_EQ(LayerMask::LayerToName(8), "Floor");
    // A number past the last layer gives an empty name.
    EXPECT_EQ(LayerMask::LayerToName(40), "");
    // Unknown names add no bit: Floor and Patient make 256 + 512 = 768.
    EXPECT_EQ(LayerMask::GetMask("Floor", "Patient", "Nope"), (1 << 8) | (1 << 9));
}

// Text that does not parse, or a file that is missing, costs one error and yields the defaults as
// a whole. In text that does parse, settings are judged one by one, so a mistake affects its own
// setting only.
TEST_F(ProjectSettingsTest, MissingOrMalformedFilesLogOneErrorAndKeepDefaults) {
    const ProjectSettings defaults;
    auto notJson = ProjectSettings::FromText("{\"product\": ", "project.json");
    EXPECT_EQ(log().Count(engine::LogType::Error), 1);
    EXPECT_EQ(log().Count(engine::LogType::Error, "project.json: not a settings object"), 1);
    EXPECT_EQ(notJson.productName, defaults.productName);
    EXPECT_DOUBLE_EQ(notJson.fixedDeltaTime, 0.02);
    EXPECT_EQ(notJson.platform, "Android");

    log().Clear();
    auto missing = ProjectSettings::FromFile((content / "nothing.json").string());
    EXPECT_EQ(log().Count(engine::LogType::Error, "nothing.json: the project settings file is missing"), 1);
    EXPECT_EQ(missing.layers[0], "Default");

    log().Clear();
    auto partly = ProjectSettings::FromText(R"({"product": 5, "version": "9", "fixedDeltaTime": -1, "colour": "red"})", "p.json");
    // One error each for the wrong type, the negative time step and the unknown name; the version
    // beside them is still taken.
    EXPECT_EQ(log().Count(engine::LogType::Error), 3);
    EXPECT_EQ(log().Count(engine::LogType::Error, "p.json: setting 'product': expected a string"), 1);
    EXPECT_EQ(log().Count(engine::LogType::Error, "p.json: setting 'fixedDeltaTime'"), 1);
    EXPECT_EQ(log().Count(engine::LogType::Error, "p.json: setting 'colour': no such setting"), 1);
    EXPECT_EQ(partly.productName, defaults.productName);
    EXPECT_EQ(partly.version, "9");
    EXPECT_DOUBLE_EQ(partly.fixedDeltaTime, 0.02);
}

TEST_F(ProjectSettingsTest, ExecutionOrderAndFixedDeltaReachTheWorld) {
    // Changed before the scene manager is first used, because the value is handed over when it
    // binds to the world.
    settings.fixedDeltaTime = 0.05;
    Write("scenes/Order.json", R"({"objects": [
      {"id": "1", "name": "L1", "components": [{"type": "Late"}]},
      {"id": "2", "name": "P1", "components": [{"type": "Recorder"}]},
      {"id": "3", "name": "E1", "components": [{"type": "Early"}]},
      {"id": "4", "name": "P2", "parent": "1", "components": [{"type": "Recorder"}]},
      {"id": "5", "name": "E2", "components": [{"type": "Early"}]}
    ]})");
    BuildList({"scenes/Order.json"});
    engine::SceneManager::LoadScene(0);
    EXPECT_DOUBLE_EQ(world().time().fixedDeltaTime, 0.05) << "applied when the scene manager binds to the world";
    Step();
    // Execution order first, then scene order (parents before children).
    EXPECT_EQ(Take(), (Calls{"E1.Awake", "E1.OnEnable", "E2.Awake", "E2.OnEnable", "P2.Awake", "P2.OnEnable", "P1.Awake",
                             "P1.OnEnable", "L1.Awake", "L1.OnEnable"}));
    EXPECT_EQ(log().Count(engine::LogType::Error), 0);
}

}  // namespace
}  // namespace scenetest
