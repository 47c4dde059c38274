/*
 * Checks physics queries and shape maths against distances worked out by hand. The QueryTest cases
 * place colliders through Put and then ask Raycast or SphereOverlap, mostly without running a
 * step, so a collider must be visible to queries as soon as it is added. The ShapeTest cases need
 * no world and call Overlaps and Penetration on Shape values directly.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "PhysicsFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Shape.h"
#include "engine/physics/SphereCollider.h"

namespace {

using engine::Object;
using engine::Shape;

class QueryTest : public physics_test::PhysicsWorld {
protected:
    // Uses the collider's default size: a box 1 wide, a sphere of radius 0.5, a capsule of radius
    // 0.5 and height 2. The order of Put calls is the registration order the overlap test expects.
    template <class C>
    C& Put(const std::string& name, const glm::vec3& at, int layer = 0) {
        Object& o = Make(name);
        o.transform().SetPosition(at);
        o.SetLayer(layer);
        return o.AddComponent<C>();
    }
};

TEST_F(QueryTest, RaycastFindsTheNearestEntryAndHonoursMasksTriggersAndDistance) {
    Put<engine::BoxCollider>("Box", {0, 0, 10});                      // face at z = 9.5
    Put<engine::SphereCollider>("Sphere", {0, 0, 6}, 8);              // face at z = 5.5
    Put<engine::CapsuleCollider>("Capsule", {0, 0, 3}).SetIsTrigger(true);  // face at z = 2.5
    engine::Ray ray({0, 0, 0}, {0, 0, 1});
    struct Case {
        const char* name;
        float maxDistance;
        int mask;
        bool triggers;
        const char* expected;  // nullptr: no hit
        float distance;
    };
    // The rows take away nearer candidates in turn. Without triggers the capsule at 2.5 drops out
    // and the sphere wins; mask 1 << 0 drops the sphere on layer 8 as well, leaving the box at
    // 9.5, which a limit of 9 no longer reaches.
    std::vector<Case> cases = {
        {"nearest, triggers included", 100, engine::Physics::kAllLayers, true, "Capsule", 2.5f},
        {"triggers skipped", 100, engine::Physics::kAllLayers, false, "Sphere", 5.5f},
        {"layer 8 masked out", 100, 1 << 0, false, "Box", 9.5f},
        {"too short", 9.0f, 1 << 0, false, nullptr, 0},
        {"only layer 8", 100, 1 << 8, true, "Sphere", 5.5f},
    };
    for (auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        auto hit = engine::Physics::Raycast(ray, tc.maxDistance, tc.mask, tc.triggers);
        if (!tc.expected) {
            EXPECT_FALSE(hit.has_value());
            continue;
        }
        ASSERT_TRUE(hit.has_value());
        EXPECT_EQ(hit->collider->object().name(), tc.expected);
        EXPECT_NEAR(hit->distance, tc.distance, 1e-4f);
        // The ray leaves the origin along +z, so the hit point's z equals the distance, and the
        // normal faces back towards the ray.
        EXPECT_NEAR(hit->point.z, tc.distance, 1e-4f);
        EXPECT_NEAR(hit->normal.z, -1.f, 1e-4f);
    }
    // A ray that starts inside a collider does not hit it, but finds what lies beyond.
    auto inside = engine::Physics::Raycast(engine::Ray({0, 0, 6}, {0, 0, 1}));
    ASSERT_TRUE(inside.has_value());
    EXPECT_EQ(inside->collider->object().name(), "Box");
}

TEST_F(QueryTest, RaycastSeesCollidersMovedSinceTheLastStep) {
    auto& box = Put<engine::BoxCollider>("Box", {0, 0, 10});
    Fixed();
    // No step runs between this move and the query. The near face is now at 20 - 0.5 = 19.5; a
    // stale position would give 9.5.
    box.transform().SetPosition({0, 0, 20});
    auto hit = engine::Physics::Raycast(engine::Ray({0, 0, 0}, {0, 0, 1}));
    ASSERT_TRUE(hit.has_value());
    EXPECT_NEAR(hit->distance, 19.5f, 1e-4f);
}

TEST_F(QueryTest, RaycastAgainstRotatedBoxAndCapsuleSide) {
    auto& box = Put<engine::BoxCollider>("Box", {0, 0, 10});
    box.transform().SetEulerAngles({0, 45, 0});  // an edge points at the origin
    auto hit = engine::Physics::Raycast(engine::Ray({0, 0, 0}, {0, 0, 1}));
    ASSERT_TRUE(hit.has_value());
    // The turned box reaches half its diagonal towards the ray, sqrt(0.5) or about 0.707, so the
    // hit comes at about 9.293.
    EXPECT_NEAR(hit->distance, 10.f - std::sqrt(0.5f), 1e-4f);
    // A lying capsule hit on its round side from above.
    auto& cap = Put<engine::CapsuleCollider>("Cap", {5, 0, 0});
    cap.SetDirection(engine::CapsuleDirection::X);
    // The lying capsule's straight part runs from x = 4.5 to 5.5, so x = 5.2 meets the side and
    // not an end cap. Its top is at y = 0.5, 9.5 below the start.
    auto down = engine::Physics::Raycast(engine::Ray({5.2f, 10, 0}, {0, -1, 0}));
    ASSERT_TRUE(down.has_value());
    EXPECT_EQ(down->collider, &cap);
    EXPECT_NEAR(down->distance, 9.5f, 1e-4f);
    EXPECT_NEAR(down->normal.y, 1.f, 1e-4f);
}

TEST_F(QueryTest, SphereOverlapListsOverlappingCollidersInRegistrationOrder) {
    Put<engine::BoxCollider>("Near", {1.5f, 0, 0});
    Put<engine::SphereCollider>("Grass", {0, 0, 1.5f}).SetIsTrigger(true);
    Put<engine::CapsuleCollider>("Other", {-1.4f, 0, 0}, 8);
    Put<engine::BoxCollider>("Corner", {1.6f, 0, 1.6f});  // its corner is 1.56 from the centre
    Put<engine::BoxCollider>("Far", {5, 0, 0});
    auto names = [](const std::vector<engine::Collider*>& cs) {
        std::vector<std::string> out;
        for (auto* c : cs) out.push_back(c->object().name());
        return out;
    };
    using Names = std::vector<std::string>;
    // Nearest points are 1.0 away for Near and Grass and 0.9 for Other. Other is closest yet comes
    // last, so a result sorted by distance would fail here.
    EXPECT_EQ(names(engine::Physics::SphereOverlap({0, 0, 0}, 1.25f)), (Names{"Near", "Grass", "Other"}));
    EXPECT_EQ(names(engine::Physics::SphereOverlap({0, 0, 0}, 1.25f, 1 << 0)), (Names{"Near", "Grass"}));
    EXPECT_EQ(names(engine::Physics::SphereOverlap({0, 0, 0}, 1.25f, engine::Physics::kAllLayers, false)),
              (Names{"Near", "Other"}));
    EXPECT_EQ(names(engine::Physics::SphereOverlap({0, 0, 0}, 1.6f)), (Names{"Near", "Grass", "Other", "Corner"}));
}

TEST(ShapeTest, OverlapsTellNearMissesFromTouches) {
    glm::quat none(1, 0, 0, 0);
    glm::quat turned = glm::angleAxis(glm::radians(45.f), glm::vec3(0, 1, 0));
    struct Case {
        const char* name;
        Shape a, b;
        bool overlaps;
    };
    // Boxes take half extents, so {1, 1, 1} puts the faces 1 from the centre. The sphere at (1.6,
    // 1.6) is 0.6 * sqrt(2), about 0.85, from the corner, beyond its radius of 0.8. A box turned
    // by 45 degrees reaches about 1.414 along x: it meets an upright face at 1.3 but not one at
    // 1.45.
    std::vector<Case> cases = {
        {"spheres apart", Shape::Sphere({0, 0, 0}, 1), Shape::Sphere({2.01f, 0, 0}, 1), false},
        {"spheres overlapping", Shape::Sphere({0, 0, 0}, 1), Shape::Sphere({1.99f, 0, 0}, 1), true},
        {"sphere beside a box corner (bounds overlap)", Shape::Sphere({1.6f, 1.6f, 0}, 0.8f),
         Shape::Box({0, 0, 0}, none, {1, 1, 1}), false},
        {"sphere on a box face", Shape::Sphere({1.7f, 0, 0}, 0.8f), Shape::Box({0, 0, 0}, none, {1, 1, 1}), true},
        {"capsule across a box edge", Shape::Capsule({-3, 1.3f, 0}, {3, 1.3f, 0}, 0.4f),
         Shape::Box({0, 0, 0}, none, {1, 1, 1}), true},
        {"capsule above a box", Shape::Capsule({-3, 1.5f, 0}, {3, 1.5f, 0}, 0.4f),
         Shape::Box({0, 0, 0}, none, {1, 1, 1}), false},
        {"capsules crossing", Shape::Capsule({-1, 0, 0}, {1, 0, 0}, 0.3f), Shape::Capsule({0, -1, 0.5f}, {0, 1, 0.5f}, 0.3f),
         true},
        {"capsules skew apart", Shape::Capsule({-1, 0, 0}, {1, 0, 0}, 0.3f), Shape::Capsule({0, -1, 0.7f}, {0, 1, 0.7f}, 0.3f),
         false},
        {"turned box misses another's corner", Shape::Box({0, 0, 0}, turned, {1, 1, 1}),
         Shape::Box({2.3f, 0, 2.3f}, turned, {1, 1, 1}), false},
        {"turned box meets an upright one", Shape::Box({0, 0, 0}, turned, {1, 1, 1}),
         Shape::Box({2.3f, 0, 0}, none, {1, 1, 1}), true},
        {"turned box near an upright one", Shape::Box({0, 0, 0}, turned, {1, 1, 1}),
         Shape::Box({2.45f, 0, 0}, none, {1, 1, 1}), false},
    };
    for (auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        EXPECT_EQ(Shape::Overlaps(tc.a, tc.b), tc.overlaps);
        EXPECT_EQ(Shape::Overlaps(tc.b, tc.a), tc.overlaps);
    }
}

TEST(ShapeTest, PenetrationPushesTheMoverOutOfTheFixedShape) {
    auto c = Shape::Penetration(Shape::Sphere({1.2f, 0, 0}, 0.5f), Shape::Box({0, 0, 0}, glm::quat(1, 0, 0, 0), {1, 1, 1}));
    ASSERT_TRUE(c.has_value());
    // The normal points from the fixed shape to the mover. The sphere reaches in to x = 0.7 and
    // the face is at 1, hence the depth of 0.3.
    EXPECT_NEAR(c->normal.x, 1.f, 1e-5f);
    EXPECT_NEAR(c->depth, 0.3f, 1e-5f);
    auto d = Shape::Penetration(Shape::Box({0, 0.9f, 0}, glm::quat(1, 0, 0, 0), {0.5f, 0.5f, 0.5f}),
                                Shape::Box({0, 0, 0}, glm::quat(1, 0, 0, 0), {2, 0.5f, 2}));
    ASSERT_TRUE(d.has_value());
    EXPECT_NEAR(d->normal.y, 1.f, 1e-5f);
    // The mover's bottom is at 0.4 and the fixed top at 0.5. The overlap along x is 2.5, so the
    // result has to be the shallowest way out.
    EXPECT_NEAR(d->depth, 0.1f, 1e-5f);
}

}  // namespace
