// A steady frame of hospital 1 as the program plays it (after ten seconds of play), with the heap
// allocations each frame makes (target: none).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "app/Registration.h"
#include "engine/core/Random.h"
#include "engine/core/Statics.h"
#include "engine/core/World.h"
#include "engine/io/Paths.h"
#include "engine/scene/ProjectSettings.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/AllocationCounter.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

void BM_HospitalOneFrame(benchmark::State& state) {
    engine::Statics::ResetAll();
    const auto dir = std::filesystem::temp_directory_path() / ("bench-hospital-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    app::RegisterAllTypes();
    engine::Paths::SetPersistentDataPath(dir.string());
    engine::Random::InitState(1);
    {
        engine::World world;
        engine::ProjectSettings::Get().ApplyTo(world);
        if (!engine::SceneManager::LoadFirstScene(0)) {
            state.SkipWithError("the first scene did not load");
            return;
        }
        for (int i = 0; i < 600; ++i) world.Step(kFrame);
        engine::Scene* active = engine::SceneManager::GetActiveScene();
        if (!active || active->name() != "Hospital1") {
            state.SkipWithError("hospital 1 is not the active scene after ten seconds");
            return;
        }
        engine::testing::AllocationCounter allocations;
        for (auto _ : state) world.Step(kFrame);
        state.counters["allocs_per_frame"] =
            static_cast<double>(allocations.count()) / static_cast<double>(state.iterations());
        state.counters["objects"] = static_cast<double>(world.ObjectCount());
    }
    engine::Statics::ResetAll();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_HospitalOneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
