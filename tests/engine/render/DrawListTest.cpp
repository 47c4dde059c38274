/*
 * Checks how a scene becomes the lists a renderer draws from. Each test builds objects, advances
 * the world with Step, has the draw list builder fill a list and inspects the result. Meshes and
 * shadows, culling, the choice of camera and light, and particles are covered in turn; the last
 * test captures a frame with no capture source present. The fixture supplies two shared materials,
 * one opaque and one see-through, and helpers that make cameras and shapes. Step runs after
 * objects are added and before the first list is built from them.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/EngineRegistration.h"
#include "engine/camera/Camera.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/platform/Device.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshShape.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/testing/WorldFixture.h"

namespace {

using engine::Object;

class DrawListTest : public engine::testing::World {
protected:
    // The world is set up before the engine's types are registered. Glass is also unlit, so a test
    // can follow that flag from the material into the draw item.
    void SetUp() override {
        engine::testing::World::SetUp();
        engine::RegisterEngineTypes();
        opaque.SetColor({1, 0, 0, 1});
        glass.SetColor({0, 0, 1, 0.5f});
        glass.SetTransparent(true);
        glass.SetLit(false);
    }
    engine::Camera& MakeCamera(glm::vec3 at, const char* tag = "MainCamera") {
        Object& o = Make("Camera");
        o.SetTag(tag);
        o.transform().SetPosition(at);
        return o.AddComponent<engine::Camera>();
    }
    Object& Shape(const std::string& name, glm::vec3 at, engine::Material* m) {
        Object& o = Make(name);
        o.transform().SetPosition(at);
        o.AddComponent<engine::MeshShape>();
        o.AddComponent<engine::Renderer>().SetMaterial(m);
        return o;
    }
    // The list is built at aspect 2, twice as wide as high, which the orthographic check further
    // down counts on. A fresh list per call keeps items of an earlier build out of the counts.
    engine::SceneDrawList Build() {
        engine::SceneDrawList list;
        engine::DrawListBuilder::Build(2.f, list);
        return list;
    }
    // Renderers are handed pointers to these, so one material serves several shapes and must stay
    // alive while they are drawn.
    engine::Material opaque, glass;
};

// From the camera at z = -10, Near is 10 units ahead and Far 15. Both pairs are created in the
// opposite order to the one expected, so creation order alone would fail. Glass needs the reverse
// order because blending mixes a surface with what is already drawn behind it.
TEST_F(DrawListTest, OpaqueFrontToBackThenTransparentBackToFrontWithColoursAndShadows) {
    MakeCamera({0, 1, -10});
    Shape("Far", {0, 0.5f, 5}, &opaque);
    Shape("Near", {0, 0.5f, 0}, &opaque).GetComponent<engine::Renderer>()->SetColor({0.5f, 1, 1, 1});
    Shape("GlassNear", {1, 0.5f, 1}, &glass);
    Shape("GlassFar", {1, 0.5f, 6}, &glass);
    Step();
    auto list = Build();
    ASSERT_TRUE(list.hasCamera);
    ASSERT_EQ(list.opaque.size(), 2u);
    EXPECT_LT(list.opaque[0].depth, list.opaque[1].depth) << "front to back";
    EXPECT_EQ(list.opaque[0].color, (engine::Color{0.5f, 0, 0, 1})) << "the material's colour times the tint";
    ASSERT_EQ(list.transparent.size(), 2u);
    EXPECT_GT(list.transparent[0].depth, list.transparent[1].depth) << "back to front";
    EXPECT_FALSE(list.transparent[0].lit);
    // The two glass shapes cast shadows as well, hence four.
    EXPECT_EQ(list.shadows.size(), 4u);
    EXPECT_NEAR(list.shadows[0].center.y, 0.01f, 1e-6f) << "on the floor";

    // A tint that fades an opaque material makes it transparent for the frame.
    world().Find("Far")->GetComponent<engine::Renderer>()->SetColor({1, 1, 1, 0.3f});
    // Far changes lists, since its alpha is now 1 times 0.3. The new tint counts without another
    // Step.
    list = Build();
    EXPECT_EQ(list.opaque.size(), 1u);
    EXPECT_EQ(list.transparent.size(), 3u);
}

TEST_F(DrawListTest, WhatIsLeftOut) {
    engine::Camera& cam = MakeCamera({0, 1, -10});
    // All bits but bit 5 stay set, so this camera skips layer 5 only.
    cam.SetCullingMask(~(1 << 5));
    cam.SetFarClipPlane(50.f);
    Shape("Shown", {0, 0, 0}, &opaque);
    Shape("Behind", {0, 0, -20}, &opaque);
    // 110 units from the camera, well past the clip distance of 50.
    Shape("PastFar", {0, 0, 100}, &opaque);
    Shape("Layer5", {0, 0, 0}, &opaque).SetLayer(5);
    Shape("Inactive", {0, 0, 0}, &opaque).SetActive(false);
    Shape("Disabled", {0, 0, 0}, &opaque).GetComponent<engine::Renderer>()->SetEnabled(false);
    Make("NoRenderer").AddComponent<engine::MeshShape>();
    Shape("High", {0, 5, 0}, &opaque);  // drawn, but too high for a shadow
    Object& flat = Shape("Flat", {0, 0, 0}, &opaque);
    flat.GetComponent<engine::MeshShape>()->SetShape(engine::PrimitiveType::Plane);
    Step();
    auto list = Build();
    std::vector<float> heights;
    // The fourth column of a model matrix holds the translation, so this is the height an item is
    // drawn at. Shown and Flat share a position, so the heights are sorted instead of trusting the
    // list order.
    for (auto& d : list.opaque) heights.push_back(d.model[3].y);
    std::sort(heights.begin(), heights.end());
    EXPECT_EQ(heights, (std::vector<float>{0.f, 0.f, 5.f})) << "Shown, Flat and High";
    EXPECT_EQ(list.shadows.size(), 1u) << "only Shown: High is lifted, Flat is flat";
}

// Stronger candidates are added stage by stage: none, a bare tag, an untagged camera, then a
// camera on a tagged object. They stand in different places, so the position tells which one won.
TEST_F(DrawListTest, TheCameraComesFromTheMainCameraOrATaggedObject) {
    Shape("Box", {0, 0, 0}, &opaque);
    Step();
    EXPECT_FALSE(Build().hasCamera) << "no camera: nothing 3D";

    Object& tagged = Make("Tagged");
    tagged.SetTag("MainCamera");
    tagged.transform().SetPosition({0, 0, -4});
    Step();
    auto list = Build();
    ASSERT_TRUE(list.hasCamera) << "an object tagged MainCamera through a default lens";
    EXPECT_EQ(list.cameraPosition, glm::vec3(0, 0, -4));

    MakeCamera({3, 0, -4}, "Untagged");
    Step();
    EXPECT_EQ(Build().cameraPosition, glm::vec3(3, 0, -4)) << "any enabled camera beats a bare tag";
    engine::Camera& main = MakeCamera({-3, 0, -4});
    main.SetOrthographic(true);
    main.SetOrthographicSize(2.f);
    Step();
    list = Build();
    EXPECT_EQ(list.cameraPosition, glm::vec3(-3, 0, -4)) << "the main camera first";
    // Orthographic at aspect 2: x spans [-4, 4] around the camera.
    glm::vec4 clip = list.projection * list.view * glm::vec4(-3.f + 4.f, 0.f, 0.f, 1.f);
    // Half the height is 2, so half the width is 4. The point at x = 1 lies 4 to the right of the
    // camera at x = -3, exactly on the right edge, which is 1 in clip space.
    EXPECT_NEAR(clip.x / clip.w, 1.f, 1e-5f);
}

TEST_F(DrawListTest, TheLightComesFromTheFirstEnabledLightAlongItsForwardAxis) {
    MakeCamera({0, 1, -10});
    Step();
    auto list = Build();
    EXPECT_EQ(list.lightDirection, engine::DrawListBuilder::DefaultLightDirection()) << "no light: the default one";
    EXPECT_EQ(list.lightColor, glm::vec3(1.f));

    Object& sun = Make("Sun");
    sun.transform().SetRotation(engine::Mathf::Euler({90, 0, 0}));  // pointing straight down
    auto& light = sun.AddComponent<engine::Light>();
    light.SetColor({1, 0.5f, 0.25f, 1});
    light.SetIntensity(2.f);
    Object& lamp = Make("Lamp");
    lamp.AddComponent<engine::Light>();  // enabled later: not the one drawn
    Step();
    list = Build();
    EXPECT_NEAR(list.lightDirection.x, 0.f, 1e-5f);
    EXPECT_NEAR(list.lightDirection.y, -1.f, 1e-5f);
    EXPECT_NEAR(list.lightDirection.z, 0.f, 1e-5f);
    EXPECT_EQ(list.lightColor, glm::vec3(2.f, 1.f, 0.5f)) << "colour times intensity";

    light.SetEnabled(false);
    Step();
    list = Build();
    EXPECT_NEAR(list.lightDirection.z, 1.f, 1e-5f) << "the next enabled light: the lamp looks along +Z";
    // The lamp was left at its defaults, which multiply out to plain white.
    EXPECT_EQ(list.lightColor, glm::vec3(1.f));
    lamp.SetActive(false);
    Step();
    EXPECT_EQ(Build().lightDirection, engine::DrawListBuilder::DefaultLightDirection());

    light.SetIntensity(100.f);
    // Setting 100 reads back as 8, the upper limit of the intensity.
    EXPECT_EQ(light.intensity(), 8.f);
}

TEST_F(DrawListTest, ParticlesAreListedWithTheirRendererColour) {
    MakeCamera({0, 1, -10});
    Object& fx = Make("Sparks");
    auto& ps = fx.AddComponent<engine::ParticleSystem>();
    // Switched off before the first Step, so the five particles counted below come from Emit
    // alone.
    ps.playOnAwake = false;
    fx.AddComponent<engine::Renderer>().SetColor({1, 1, 0, 1});
    Step();
    ps.Emit(5);
    auto list = Build();
    ASSERT_EQ(list.particles.size(), 5u);
    EXPECT_EQ(list.particles[0].color, (engine::Color{1, 1, 0, 1}));
    EXPECT_TRUE(list.opaque.empty()) << "a renderer without a shape draws no mesh";
}

TEST_F(DrawListTest, HeadlessCapturesAreABlankFrameOfTheScreen) {
    ASSERT_FALSE(engine::ScreenCapture::hasSource());
    auto t = engine::ScreenCapture::CaptureScreenshotAsTexture();
    EXPECT_EQ(t->width(), engine::Device::screenWidth());
    EXPECT_EQ(t->height(), engine::Device::screenHeight());
    // Four bytes per pixel; the cast makes the product run in size_t instead of int.
    ASSERT_EQ(t->pixels().size(), static_cast<std::size_t>(t->width()) * t->height() * 4);
    EXPECT_EQ(t->pixels()[0], 0);
    // Byte 3 is the first pixel's alpha, so the blank frame is opaque and not see-through.
    EXPECT_EQ(t->pixels()[3], 255);
    const std::string path = dataDir() + "/shot.png";
    ASSERT_TRUE(engine::ScreenCapture::CaptureScreenshot(path));
    // Missing folders are not created: the call returns false and logs a warning.
    EXPECT_FALSE(engine::ScreenCapture::CaptureScreenshot(dataDir() + "/no/such/folder/shot.png"));
    EXPECT_EQ(log().Count(engine::LogType::Warning, "the screenshot could not be written"), 1);
}

}  // namespace
