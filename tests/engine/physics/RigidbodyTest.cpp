#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "PhysicsFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

using engine::Object;

// Sets the body's velocity every physics step, as the player character does.
class Driver : public engine::Behaviour {
    ENGINE_TYPE(Driver, engine::Behaviour, "tests.Driver")
public:
    void FixedUpdate() override { GetComponent<engine::Rigidbody>()->SetVelocity(velocity); }
    glm::vec3 velocity{0.f};
};

class RigidbodyTest : public physics_test::PhysicsWorld {
protected:
    Object& Doctor(const glm::vec3& velocity) {
        Object& doc = Make("Doc");
        auto& body = doc.AddComponent<engine::Rigidbody>();
        body.SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
        body.SetVelocity(velocity);  // the driver's first FixedUpdate comes after its Start
        doc.AddComponent<engine::CapsuleCollider>();  // radius 0.5, height 2, upright
        doc.AddComponent<Driver>().velocity = velocity;
        return doc;
    }
    Object& Wall(const glm::vec3& center, const glm::vec3& size, const glm::vec3& euler = {0, 0, 0}) {
        Object& wall = Make("Wall");
        wall.transform().SetPosition(center);
        wall.transform().SetEulerAngles(euler);
        wall.AddComponent<engine::BoxCollider>().SetSize(size);
        return wall;
    }
};

TEST_F(RigidbodyTest, SlidesAlongAWallAtFullTangentialSpeed) {
    // Wall face at x = 1.5; the doctor heads into it diagonally at 5 m/s on each axis.
    Wall({2, 0, 0}, {1, 4, 40});
    Object& doc = Doctor({5, 0, 5});
    Fixed(50);  // one second
    glm::vec3 p = doc.transform().position();
    EXPECT_NEAR(p.x, 1.0f, 1e-3f);  // resting against the face
    EXPECT_NEAR(p.z, 5.0f, 1e-3f);  // the wall took nothing from the motion along it
    EXPECT_NEAR(p.y, 0.0f, 1e-6f);
    // The push into the wall is gone from the velocity after the step.
    auto* rb = doc.GetComponent<engine::Rigidbody>();
    EXPECT_NEAR(rb->velocity().x, 0.f, 1e-4f);
    EXPECT_NEAR(rb->velocity().z, 5.f, 1e-4f);
}

TEST_F(RigidbodyTest, WhatStopsABodyAndWhatDoesNot) {
    struct Case {
        const char* name;
        std::function<void(Object& wall)> setup;
        glm::vec3 velocity;
        float expectedX;
    };
    std::vector<Case> cases = {
        {"a thin wall stops a fast body (no tunnelling)", [](Object&) {}, {60, 0, 0}, 1.45f},
        {"a trigger wall does not block",
         [](Object& w) { w.GetComponent<engine::BoxCollider>()->SetIsTrigger(true); }, {60, 0, 0}, 12.f},
        {"a wall on a layer the matrix ignores does not block",
         [](Object& w) {
             w.SetLayer(8);
             engine::Physics::IgnoreLayerCollision(0, 8);
         },
         {60, 0, 0}, 12.f},
        {"another body does not block",
         [](Object& w) { w.AddComponent<engine::Rigidbody>().SetIsKinematic(true); }, {60, 0, 0}, 12.f},
        {"a kinematic body ignores its velocity",
         [](Object& w) {
             w.SetActive(false);
             w.world().Find("Doc")->GetComponent<engine::Rigidbody>()->SetIsKinematic(true);
         },
         {60, 0, 0}, 0.f},
    };
    for (auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        Object& wall = Wall({2, 0, 0}, {0.1f, 4, 4});  // face at x = 1.95
        Object& doc = Doctor(tc.velocity);
        tc.setup(wall);
        Fixed(10);  // 0.2 s: 12 m of travel unhindered
        EXPECT_NEAR(doc.transform().position().x, tc.expectedX, 1e-3f);
        world().DestroyImmediate(wall);
        world().DestroyImmediate(doc);
        engine::ProjectSettings::Set(engine::ProjectSettings{});
    }
}

TEST_F(RigidbodyTest, CornerOfTwoWallsHoldsTheBody) {
    Wall({2, 0, 0}, {1, 4, 10});
    Wall({0, 0, 2}, {10, 4, 1});
    Object& doc = Doctor({3, 0, 3});
    Fixed(50);
    glm::vec3 p = doc.transform().position();
    EXPECT_NEAR(p.x, 1.0f, 1e-3f);
    EXPECT_NEAR(p.z, 1.0f, 1e-3f);
}

TEST_F(RigidbodyTest, SlidesAlongARotatedWall) {
    // A wall turned 45 degrees about Y: pushing straight along +X slides the body along the face.
    Wall({3, 0, 0}, {1, 4, 40}, {0, 45, 0});
    Object& doc = Doctor({4, 0, 0});
    Fixed(50);
    glm::vec3 p = doc.transform().position();
    // Signed distance from the wall's centre plane along its normal (the rotated +X axis).
    glm::vec3 n = glm::angleAxis(glm::radians(45.f), glm::vec3(0, 1, 0)) * glm::vec3(1, 0, 0);
    EXPECT_NEAR(glm::dot(p - glm::vec3(3, 0, 0), n), -1.0f, 2e-3f);  // half thickness + radius
    EXPECT_GT(p.z, 0.5f);  // it moved along the face
}

TEST_F(RigidbodyTest, ConstraintsFreezeMotionAndTurning) {
    Object& free = Make("Free");
    auto& fb = free.AddComponent<engine::Rigidbody>();
    fb.SetAngularVelocity({0, glm::radians(90.f), 0});
    fb.SetVelocity({0, 1, 0});
    Object& held = Make("Held");
    auto& hb = held.AddComponent<engine::Rigidbody>();
    hb.SetConstraints(engine::RigidbodyConstraints::FreezeRotationY | engine::RigidbodyConstraints::FreezePositionY);
    hb.SetAngularVelocity({0, glm::radians(90.f), 0});
    hb.SetVelocity({1, 1, 0});
    Fixed(50);
    EXPECT_NEAR(free.transform().eulerAngles().y, 90.f, 1e-2f);
    EXPECT_NEAR(free.transform().position().y, 1.f, 1e-4f);
    EXPECT_NEAR(held.transform().eulerAngles().y, 0.f, 1e-4f);
    EXPECT_NEAR(held.transform().position().y, 0.f, 1e-6f);
    EXPECT_NEAR(held.transform().position().x, 1.f, 1e-4f);
}

TEST_F(RigidbodyTest, ConstraintsTravelAsNamesOrNumbers) {
    auto* type = engine::TypeRegistry::Find("engine.Rigidbody");
    ASSERT_NE(type, nullptr);
    const engine::FieldInfo* field = type->FindField("constraints");
    ASSERT_NE(field, nullptr);
    engine::Rigidbody body;
    engine::ReadContext ctx;
    engine::WriteContext wctx;
    ASSERT_TRUE(field->read(&body, engine::Json("FreezeRotation"), ctx));
    EXPECT_EQ(body.constraints(), engine::RigidbodyConstraints::FreezeRotation);
    ASSERT_TRUE(field->read(&body, engine::Json(116), ctx));
    EXPECT_TRUE(body.freezeRotation());
    EXPECT_EQ(field->write(&body, wctx), engine::Json(116));
    EXPECT_FALSE(field->read(&body, engine::Json(1), ctx));
    EXPECT_EQ(ctx.errors.size(), 1u);
}

}  // namespace
