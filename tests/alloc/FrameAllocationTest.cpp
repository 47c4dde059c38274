// Heap allocations of steady frames, counted by the replaced operator new of this program.
#include <gtest/gtest.h>

#include <string>

#include "app/Registration.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimatorRegistration.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/scene/ProjectSettings.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/AllocationCounter.h"
#include "engine/testing/WorldFixture.h"

namespace {

// Sanitizer runtimes bring their own operator new, which may win over ours; then nothing can be
// counted and the checks would pass for nothing.
bool CountingWorks() {
    engine::testing::AllocationCounter counter;
    int* volatile probe = new int(7);  // volatile: the pair cannot be folded away
    delete probe;
    return counter.count() > 0;
}

class FrameAllocation : public engine::testing::World {
protected:
    void SetUp() override {
        if (!CountingWorks()) GTEST_SKIP() << "operator new is not ours in this build; allocations cannot be counted";
        engine::testing::World::SetUp();
    }
};

TEST_F(FrameAllocation, HospitalOneSteadyFrameAllocatesNothing) {
    app::RegisterAllTypes();
    engine::Random::InitState(1);
    engine::ProjectSettings::Get().ApplyTo(world());
    // Hospital 1 itself: the loading scene's start-up brings up services with threads of their own
    // (the session tracker ticks in real time), which are not the frame's.
    ASSERT_TRUE(engine::SceneManager::LoadFirstScene(1));
    // Ten seconds of play: patients have come in and the floor runs its steady loop.
    Step(600);
    engine::Scene* active = engine::SceneManager::GetActiveScene();
    ASSERT_NE(active, nullptr);
    ASSERT_EQ(active->name(), "Hospital1");
    ASSERT_GT(world().ObjectCount(), 100u);

    engine::testing::AllocationCounter allocations;
    Step(120);
    EXPECT_EQ(allocations.count(), 0u);
}

TEST_F(FrameAllocation, KeyQueriesAndAPlayingAnimationAllocateNothing) {
    engine::RegisterAnimatorTypes();
    engine::Input::ScriptKey("LeftShift", true);
    Step();
    engine::AnimationClip walk;
    walk.SetName("Walk");
    walk.length = 1.f;
    walk.loop = true;
    engine::Object& o = Make("Walker");
    auto& a = o.AddComponent<engine::Animation>();
    a.SetPlayAutomatically(false);
    a.AddClip(&walk, "Walk");
    ASSERT_TRUE(a.Play("Walk"));
    Step();

    engine::testing::AllocationCounter allocations;
    bool held = true;
    // The last name is longer than any short-string buffer: a lower-case copy of it would allocate.
    for (const char* name : {"leftshift", "LeftShift", "LEFTSHIFT", "space", "NoSuchKeyWithAVeryLongName"})
        held = engine::Input::GetKey(name) && held;
    const bool down = engine::Input::GetKeyDown("LeftShift");
    a.Advance(0.25f);
    const std::size_t counted = allocations.count();

    EXPECT_EQ(counted, 0u);
    EXPECT_FALSE(held);  // "space" is not held
    EXPECT_TRUE(engine::Input::GetKey("leftSHIFT"));
    EXPECT_FALSE(down);  // pressed a frame ago
    EXPECT_NEAR(a.time(), 0.25f + 1.f / 60.f, 1e-5f);
}

}  // namespace
