#pragma once
// A fresh engine for each test: clean statics, a world, a manual clock, a seeded random
// generator, a capturing log and a temporary data folder. Step the world by hand.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/ManualClock.h"

namespace engine::testing {

class World : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    engine::World& world() { return *_world; }
    engine::LogCapture& log() { return *_log; }
    engine::ManualClock& clock() { return *_clock; }
    const std::string& dataDir() const { return _dataDir; }

    // Runs whole frames; the manual clock moves with them.
    void Step(int frames = 1, double dt = 1.0 / 60.0);

    // A root object in the active scene, optionally under a parent.
    engine::Object& Make(const std::string& name, engine::Object* parent = nullptr);

    static constexpr int kSeed = 12345;

private:
    std::unique_ptr<engine::World> _world;
    std::unique_ptr<engine::LogCapture> _log;
    std::shared_ptr<engine::ManualClock> _clock;
    std::string _dataDir;
};

}  // namespace engine::testing
