#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "engine/testing/WorldFixture.h"

namespace {

using CurrentWorldTest = engine::testing::World;

// Made in the order a, b, c; destroyed in the listed order; after each destruction the current
// world is the newest one still alive (the fixture's world when none of them is).
struct EndingCase {
    const char* name;
    std::vector<int> destroyOrder;
};

TEST_F(CurrentWorldTest, CurrentIsTheNewestLivingWorldWhateverOrderWorldsEndIn) {
    for (const EndingCase& tc : std::vector<EndingCase>{
             {"newest first", {2, 1, 0}},
             {"oldest first", {0, 1, 2}},
             {"middle first", {1, 0, 2}},
             {"middle last", {0, 2, 1}},
         }) {
        SCOPED_TRACE(tc.name);
        std::vector<std::unique_ptr<engine::World>> worlds;
        for (int i = 0; i < 3; ++i) {
            worlds.push_back(std::make_unique<engine::World>());
            EXPECT_EQ(engine::World::Current(), worlds.back().get());
        }
        for (int index : tc.destroyOrder) {
            worlds[index].reset();
            engine::World* expected = &world();
            for (auto& w : worlds)
                if (w) expected = w.get();
            EXPECT_EQ(engine::World::Current(), expected);
            // The current world is usable, not a freed one.
            engine::World::Get().CreateObject("Probe");
        }
    }
    EXPECT_EQ(engine::World::Current(), &world());
}

TEST_F(CurrentWorldTest, AWorldIsCurrentWhileItStepsThenTheNewestAgain) {
    struct Seer : engine::Behaviour {
        std::vector<engine::World*>* seen = nullptr;
        void Update() override { seen->push_back(engine::World::Current()); }
    };
    std::vector<engine::World*> seen;
    world().CreateObject("Watcher").AddComponent<Seer>().seen = &seen;
    auto newer = std::make_unique<engine::World>();
    ASSERT_EQ(engine::World::Current(), newer.get());
    Step(2);
    EXPECT_EQ(seen, (std::vector<engine::World*>{&world(), &world()}));
    EXPECT_EQ(engine::World::Current(), newer.get());
    newer.reset();
    EXPECT_EQ(engine::World::Current(), &world());
}

}  // namespace
