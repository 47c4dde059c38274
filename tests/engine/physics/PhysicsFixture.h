/*
 * Gives the physics tests a world reset to default project settings and turns trigger callbacks
 * into strings that can be compared. SetUp points a global at the fixture's list, each probe
 * appends to it, Fixed drives the steps, and Take hands over what has gathered since the last
 * call.
 */
#pragma once
// A world with one fixed step per frame (0.02 s) and a recorder of trigger notices.
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsRegistration.h"
#include "engine/scene/ProjectSettings.h"
#include "engine/testing/WorldFixture.h"

namespace physics_test {

inline std::vector<std::string>* g_notices = nullptr;

// Records "<object>.<Enter|Stay|Exit>:<other object>".
class TriggerProbe : public engine::Behaviour {
    ENGINE_TYPE(TriggerProbe, engine::Behaviour, "tests.TriggerProbe")
public:
    void OnTriggerEnter(engine::Collider& other) override { Rec("Enter", other); }
    void OnTriggerStay(engine::Collider& other) override { Rec("Stay", other); }
    void OnTriggerExit(engine::Collider& other) override { Rec("Exit", other); }

private:
    void Rec(const char* what, engine::Collider& other) {
        if (g_notices) g_notices->push_back(object().name() + "." + what + ":" + other.object().name());
    }
};

class PhysicsWorld : public engine::testing::World {
protected:
    static constexpr double kDt = 0.02;
    void SetUp() override {
        engine::testing::World::SetUp();
        engine::ProjectSettings::Set(engine::ProjectSettings{});
        engine::RegisterPhysicsTypes();
        // Matches the frame length that Fixed passes to Step; with a different value a frame would
        // no longer hold exactly one physics step.
        world().time().fixedDeltaTime = kDt;
        g_notices = &notices;
    }
    void TearDown() override {
        // Cleared before the base class tears the world down, so a late notice finds null and is
        // dropped.
        g_notices = nullptr;
        engine::testing::World::TearDown();
    }
    void Fixed(int steps = 1) { Step(steps, kDt); }
    std::vector<std::string> Take() {
        auto out = notices;
        notices.clear();
        return out;
    }
    std::vector<std::string> notices;
};

}  // namespace physics_test
