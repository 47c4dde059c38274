// Heap allocations of steady frames, counted by the replaced operator new of this program.
#include <gtest/gtest.h>

#include <string>

#include "app/Registration.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimatorRegistration.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/io/Paths.h"
#include "engine/io/Prefs.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsRegistration.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/ProjectSettings.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/AllocationCounter.h"
#include "engine/testing/WorldFixture.h"

namespace {

// Counts trigger notices without touching the heap.
class NoticeCounter : public engine::Behaviour {
    ENGINE_TYPE(NoticeCounter, engine::Behaviour, "tests.alloc.NoticeCounter")
public:
    void OnTriggerEnter(engine::Collider&) override { ++enters; }
    void OnTriggerStay(engine::Collider&) override { ++stays; }
    void OnTriggerExit(engine::Collider&) override { ++exits; }
    int enters = 0, stays = 0, exits = 0;
};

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

// Turns `badge` on with its own object, as pooled characters switch their parts: an activation
// nested in another.
class ShowsBadge : public engine::Behaviour {
    ENGINE_TYPE(ShowsBadge, engine::Behaviour, "tests.alloc.ShowsBadge")
public:
    void OnEnable() override {
        ++enabled;
        if (badge) badge->SetActive(true);
    }
    void OnDisable() override {
        ++disabled;
        if (badge) badge->SetActive(false);
    }
    engine::Object* badge = nullptr;
    int enabled = 0, disabled = 0;
};

TEST_F(FrameAllocation, SwitchingAPooledObjectOnAndOffAllocatesNothing) {
    engine::Object& patient = Make("Patient");
    engine::Object& model = Make("Model", &patient);
    Make("Head", &model);
    engine::Object& badge = Make("Badge");
    auto& shows = model.AddComponent<ShowsBadge>();
    shows.badge = &badge;
    auto& badgeSees = badge.AddComponent<ShowsBadge>();
    patient.SetActive(false);
    patient.SetActive(true);
    Step();

    engine::testing::AllocationCounter allocations;
    for (int i = 0; i < 5; ++i) {
        patient.SetActive(false);
        patient.SetActive(true);
    }
    const std::size_t counted = allocations.count();

    EXPECT_EQ(counted, 0u);
    EXPECT_EQ(shows.enabled, 7);
    EXPECT_EQ(shows.disabled, 6);
    EXPECT_EQ(badgeSees.enabled, 7);
    EXPECT_TRUE(badge.activeInHierarchy());
}

// A doctor walks through two zones and back: pairs start, stay and end on the counted frames.
TEST_F(FrameAllocation, TriggerPairsStartingAndEndingAllocateNothing) {
    engine::ProjectSettings::Set(engine::ProjectSettings{});
    engine::RegisterPhysicsTypes();
    world().time().fixedDeltaTime = 0.02;
    for (float x : {0.f, 3.f}) {
        engine::Object& zone = Make(x == 0.f ? "ZoneA" : "ZoneB");
        zone.transform().SetPosition({x, 0, 0});
        auto& box = zone.AddComponent<engine::BoxCollider>();
        box.SetIsTrigger(true);
        box.SetSize({2.5f, 2.5f, 2.5f});
        zone.AddComponent<NoticeCounter>();
    }
    engine::Object& doc = Make("Doc");
    doc.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
    doc.AddComponent<engine::SphereCollider>();
    auto& heard = doc.AddComponent<NoticeCounter>();
    // Out of both, into A, into both, into B, out of both: every list at its largest.
    const float path[] = {-3.f, 0.f, 1.5f, 3.f, 6.f};
    auto walk = [&] {
        for (float x : path) {
            doc.transform().SetPosition({x, 0, 0});
            Step(1, 0.02);
        }
    };
    walk();
    heard.enters = heard.stays = heard.exits = 0;

    engine::testing::AllocationCounter allocations;
    walk();
    const std::size_t counted = allocations.count();

    EXPECT_EQ(counted, 0u);
    EXPECT_EQ(heard.enters, 2);
    EXPECT_EQ(heard.exits, 2);
    EXPECT_EQ(heard.stays, 2);
}

// Zones ask for a key every frame; the file's name must not be rebuilt on the heap for each ask.
// The data folder's name is longer than any short-string buffer.
TEST_F(FrameAllocation, ReadingPrefsOfAnOpenFileAllocatesNothing) {
    ASSERT_GT(dataDir().size(), 15u);
    engine::Prefs::SetInt("1FirstDelivery", 3);
    engine::Prefs::SetFloat("1Speed", 1.5f);
    std::string folder;
    engine::Paths::PersistentDataPath(folder);

    engine::testing::AllocationCounter allocations;
    int found = 0;
    for (int frame = 0; frame < 10; ++frame) {
        found += engine::Prefs::HasKey("1FirstDelivery") ? 1 : 0;
        found += engine::Prefs::HasKey("1NoSuchKey") ? 1 : 0;
        found += engine::Prefs::GetInt("1FirstDelivery", 0);
        found += engine::Prefs::GetFloat("1Speed", 0.f) > 1.f ? 1 : 0;
        engine::Paths::PersistentDataPath(folder);
    }
    const std::size_t counted = allocations.count();

    EXPECT_EQ(counted, 0u);
    EXPECT_EQ(found, 10 * 5);
    EXPECT_EQ(folder, dataDir());
    EXPECT_EQ(engine::Prefs::FilePath(), dataDir() + "/prefs.sqlite3");
}

}  // namespace
