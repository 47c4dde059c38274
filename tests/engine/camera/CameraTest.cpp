/*
 * Checks the camera's conversions between world and screen in both projections, and the rule that
 * picks the main camera. Screen points are in pixels with the distance along the view axis as z,
 * and the fixture fixes the screen at 1080 x 1920 so that expected pixels can be worked out by
 * hand. The ray test joins the camera to physics: a point is projected, turned back into a ray and
 * cast at a collider.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsRegistration.h"
#include "engine/platform/Device.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraRegistration.h"
#include "engine/testing/WorldFixture.h"

namespace {

using engine::Camera;
using engine::Object;

class CameraTest : public engine::testing::World {
protected:
    void SetUp() override {
        engine::testing::World::SetUp();
        engine::RegisterCameraTypes();
        engine::RegisterPhysicsTypes();
        engine::ScreenSettings screen;
        screen.width = 1080;
        screen.height = 1920;
        engine::Device::SetScreen(screen);
    }
    // Makes a tagged camera with both an orthographic size and a field of view, so a test can
    // switch projection later without further setup.
    Camera& MakeCamera(bool ortho, const glm::vec3& at, const glm::vec3& euler) {
        Object& o = Make("Cam");
        o.SetTag("MainCamera");
        o.transform().SetPosition(at);
        o.transform().SetEulerAngles(euler);
        auto& cam = o.AddComponent<Camera>();
        cam.SetOrthographic(ortho);
        cam.SetOrthographicSize(10);
        cam.SetFieldOfView(50);
        return cam;
    }
};

void ExpectNear(const glm::vec3& a, const glm::vec3& b, float tol) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

TEST_F(CameraTest, WorldToScreenRoundTripsForBothProjections) {
    const glm::vec3 points[] = {{0, 0, 0}, {3, -1, 4}, {-7.5f, 2, 12}, {0.25f, 6, -3}};
    // The same points go through both projections, and the camera is removed after each so that
    // one exists at a time.
    for (bool ortho : {false, true}) {
        SCOPED_TRACE(ortho ? "orthographic" : "perspective");
        Camera& cam = MakeCamera(ortho, {-2, 20, -20}, {45, 30, 0});
        for (const glm::vec3& p : points) {
            glm::vec3 screen = cam.WorldToScreenPoint(p);
            // The way back needs the z of the screen point: x and y alone name a whole line of
            // world points.
            ExpectNear(cam.ScreenToWorldPoint(screen), p, 1e-3f);
            // The screen point's depth is the distance along the view axis.
            EXPECT_NEAR(screen.z, glm::dot(p - cam.transform().position(), cam.transform().forward()), 1e-3f);
        }
        world().DestroyImmediate(cam.object());
    }
}

TEST_F(CameraTest, KnownScreenPoints) {
    // Orthographic, looking down +Z from the origin: size 10 is half the height, so the top right
    // corner of the screen is at (10 * 1080 / 1920, 10).
    Camera& cam = MakeCamera(true, {0, 0, 0}, {0, 0, 0});
    // A point straight ahead falls on the middle of the screen, (540, 960), whatever its depth.
    ExpectNear(cam.WorldToScreenPoint({0, 0, 5}), {540, 960, 5}, 1e-3f);
    // Half the width is 10 * 1080 / 1920 = 5.625 units, and depth does not change where the point
    // lands.
    ExpectNear(cam.WorldToScreenPoint({10.f * 1080 / 1920, 10, 7}), {1080, 1920, 7}, 1e-2f);
    // Perspective with a 50 degree field: the top edge at depth d is d * tan(25 degrees) up.
    cam.SetOrthographic(false);
    // At depth 8 this is about 3.73 units. Screen y grows upwards, so the same distance below the
    // axis lands on 0.
    float up = 8.f * std::tan(glm::radians(25.f));
    ExpectNear(cam.WorldToScreenPoint({0, up, 8}), {540, 1920, 8}, 1e-2f);
    ExpectNear(cam.WorldToScreenPoint({0, -up, 8}), {540, 0, 8}, 1e-2f);
}

TEST_F(CameraTest, ScreenPointRayHitsWhatIsDrawnThere) {
    for (bool ortho : {false, true}) {
        SCOPED_TRACE(ortho ? "orthographic" : "perspective");
        Camera& cam = MakeCamera(ortho, {0, 15, -15}, {45, 0, 0});
        Object& building = Make("Building");
        building.transform().SetPosition({4, 0, 3});
        // The box is centred on its object and one unit high, which puts the roof at y = 0.5.
        building.AddComponent<engine::BoxCollider>();
        glm::vec3 screen = cam.WorldToScreenPoint({4, 0.5f, 3});  // the middle of its roof
        engine::Ray ray = cam.ScreenPointToRay(screen);
        // No Step comes between placing the collider and casting, so the ray must find it where it
        // was just put.
        auto hit = engine::Physics::Raycast(ray, 100.f);
        ASSERT_TRUE(hit.has_value());
        EXPECT_EQ(&hit->collider->object(), &building);
        ExpectNear(hit->point, {4, 0.5f, 3}, 1e-3f);
        // Beside it there is nothing.
        EXPECT_FALSE(engine::Physics::Raycast(cam.ScreenPointToRay(screen + glm::vec3(300, 0, 0)), 100.f).has_value());
        // Both objects go before the next projection, or the second ray could hit the first
        // building.
        world().DestroyImmediate(cam.object());
        world().DestroyImmediate(building);
    }
}

TEST_F(CameraTest, MainIsTheEnabledCameraTaggedMainCamera) {
    Object& other = Make("Other");
    // Enabled but without the tag, so it does not become the main camera even while it is the sole
    // one.
    other.AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& cam = MakeCamera(true, {0, 0, 0}, {0, 0, 0});
    EXPECT_EQ(Camera::main(), &cam);
    cam.SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    // The disabled camera has left the list as well, and the untagged one remains in it.
    EXPECT_EQ(Camera::allCameras().size(), 1u);
}

}  // namespace
