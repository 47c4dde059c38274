/*
 * Checks which object becomes a singleton's instance and when it stops being one. The first to
 * wake takes its type's slot and a later one is a duplicate. For the plain kind, a scene unload or
 * a quit empties the slot at once, while the persistent kind stays through an unload. Duplicates
 * and objects destroyed by the quit leave the world with the next frame.
 */
#include <gtest/gtest.h>

#include "game/common/PersistentSingleton.h"
#include "game/common/Singleton.h"
#include "GameFixture.h"

namespace {

using engine::testing::SceneBuilder;

// Counts its own wake work, so a test can tell an instance that really started from a duplicate
// that stopped early.
class Manager : public hospital::Singleton<Manager> {
    ENGINE_TYPE(Manager, hospital::Singleton<Manager>, "tests.Manager")
public:
    int wakes = 0;

protected:
    void Awake() override {
        // The base call comes first because it settles whether this object is the duplicate, which
        // the next line asks.
        Singleton::Awake();
        if (IsDuplicate()) return;
        ++wakes;
    }
};

class Other : public hospital::Singleton<Other> {
    ENGINE_TYPE(Other, hospital::Singleton<Other>, "tests.Other")
};

class Keeper : public hospital::PersistentSingleton<Keeper> {
    ENGINE_TYPE(Keeper, hospital::PersistentSingleton<Keeper>, "tests.Keeper")
};

class SingletonTest : public hospital::testing::GameFixture {};

TEST_F(SingletonTest, TheFirstToWakeStaysAndTheDuplicateObjectIsGoneAfterTheFrame) {
    SceneBuilder b(world(), "Ward");
    // First is added before Second and so wakes first; the order of these lines decides which one
    // is kept.
    auto& first = b.With<Manager>(b.Add("First"));
    auto& second = b.With<Manager>(b.Add("Second"));
    auto& other = b.With<Other>(b.Add("Other"));
    b.Load();
    EXPECT_EQ(Manager::Instance(), &first);
    EXPECT_EQ(Other::Instance(), &other);  // each type has its own slot
    EXPECT_EQ(first.wakes, 1);
    EXPECT_EQ(second.wakes, 0);  // the duplicate does none of its own wake work
    EXPECT_NE(world().Find("Second"), nullptr);
    Step();
    EXPECT_EQ(world().Find("Second"), nullptr);
    EXPECT_NE(world().Find("First"), nullptr);
    EXPECT_EQ(Manager::Instance(), &first);
}

TEST_F(SingletonTest, ANewSceneIsManagersPublishOverDestroyedOnes) {
    SceneBuilder a(world(), "HospitalA");
    auto& old = a.With<Manager>(a.Add("Manager"));
    engine::Scene& sceneA = a.Load();
    ASSERT_EQ(Manager::Instance(), &old);
    world().UnloadNow(sceneA);
    EXPECT_EQ(Manager::Instance(), nullptr);  // destroyed counts as none

    SceneBuilder next(world(), "HospitalB");
    auto& fresh = next.With<Manager>(next.Add("Manager"));
    next.Load();
    EXPECT_EQ(Manager::Instance(), &fresh);
    EXPECT_EQ(fresh.wakes, 1);
    // A manager wrongly taken for a duplicate would vanish in this frame.
    Step();
    EXPECT_NE(world().Find("Manager"), nullptr);
}

TEST_F(SingletonTest, TheQuitStepClearsEveryInstanceAndDestroysItsObject) {
    SceneBuilder b(world(), "Ward");
    b.With<Manager>(b.Add("Manager"));
    b.With<Other>(b.Add("Other"));
    b.Load();
    world().ApplicationQuit();
    EXPECT_EQ(Manager::Instance(), nullptr);
    EXPECT_EQ(Other::Instance(), nullptr);
    Step();
    EXPECT_EQ(world().Find("Manager"), nullptr);
    EXPECT_EQ(world().Find("Other"), nullptr);
}

TEST_F(SingletonTest, APersistentSingletonSurvivesASceneUnload) {
    SceneBuilder b(world(), "Ward");
    auto& keeper = b.With<Keeper>(b.Add("Keeper"));
    engine::Scene& scene = b.Load();
    world().UnloadNow(scene);
    Step();
    // The address is compared to show that the same object lives on, not a replacement.
    EXPECT_EQ(Keeper::Instance(), &keeper);
    EXPECT_NE(world().Find("Keeper"), nullptr);
}

}  // namespace
