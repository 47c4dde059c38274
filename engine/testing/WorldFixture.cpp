/*
 * Sets up the engine's global state around each test and takes it down again. Paths, clock and
 * random seed are in place before the world is created, and the world goes first on the way out,
 * while the log capture and the statics still exist.
 */
#include "engine/testing/WorldFixture.h"

#include <filesystem>
#include <random>

#include "engine/core/Random.h"
#include "engine/core/Statics.h"
#include "engine/io/Paths.h"

namespace engine::testing {

void World::SetUp() {
    engine::Statics::ResetAll();
    engine::Log::ClearHistory();
    std::random_device rd;
    // Process id and random number keep the folders of tests running side by side apart.
    auto base = std::filesystem::temp_directory_path() /
                ("hospital-test-" + std::to_string(::getpid()) + "-" + std::to_string(rd()));
    std::filesystem::create_directories(base / "data");
    std::filesystem::create_directories(base / "cache");
    _dataDir = (base / "data").string();
    engine::Paths::SetPersistentDataPath(_dataDir);
    engine::Paths::SetTemporaryCachePath((base / "cache").string());
    _clock = std::make_shared<engine::ManualClock>();
    engine::Clock::Set(_clock);
    engine::Random::InitState(kSeed);
    _log = std::make_unique<engine::LogCapture>();
    _world = std::make_unique<engine::World>();
}

void World::TearDown() {
    _world.reset();
    _log.reset();
    engine::Statics::ResetAll();
    std::error_code ec;
    // The parent of "data" is the test's own folder, so "cache" goes too. With `ec`, a failed
    // removal does not throw.
    std::filesystem::remove_all(std::filesystem::path(_dataDir).parent_path(), ec);
}

void World::Step(int frames, double dt) {
    for (int i = 0; i < frames; ++i) {
        // The clock moves first, so a frame already sees its new time; Step(3, 0.5) moves it 1.5
        // seconds in all.
        _clock->Advance(dt);
        _world->Step(dt);
    }
}

engine::Object& World::Make(const std::string& name, engine::Object* parent) {
    engine::Object& o = _world->CreateObject(name);
    if (parent) o.transform().SetParent(&parent->transform(), false);
    return o;
}

}  // namespace engine::testing
