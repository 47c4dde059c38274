// Whole frames in the window at 1280x720: simulation, draw lists, GL drawing and the swap, for
// an empty world (the baseline), hospital 1 as a new player finds it, and hospital 1 with its road
// bought (every bed, chair, desk and the office standing, patients coming). Reports frames per
// second and the process's resident memory. Needs a display: run it under xvfb-run (Mesa's
// software GL) as `xvfb-run -a build/release/bench/bench_window`; without one it is skipped.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "app/Registration.h"
#include "engine/core/Statics.h"
#include "engine/core/World.h"
#include "engine/io/Paths.h"
#include "engine/io/Prefs.h"
#include "engine/scene/ProjectSettings.h"
#include "engine/scene/SceneManager.h"
#include "engine/window/Window.h"

namespace {

double ResidentMegabytes() {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

void Frames(benchmark::State& state, bool hospital, bool bought = false) {
    engine::Statics::ResetAll();
    // Its own data folder, so the player's saved hospital is never touched.
    const auto data = std::filesystem::temp_directory_path() / ("bench_window_" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    engine::Paths::SetPersistentDataPath(data.string());
    if (bought) {
        for (const char* key : {"1PatientStarted", "1ReceptionUnlock", "1Bed1Unlock", "1ChairsUnlock", "1Bed2Unlock",
                                "1Bed3Unlock", "1OfficeUnlock", "1Bed4Unlock", "1BedMultiple1Unlock"})
            engine::Prefs::SetInt(key, 1);
        engine::Prefs::Save();
    }
    app::RegisterAllTypes();
    engine::World world;
    engine::ProjectSettings::Get().ApplyTo(world);
    engine::window::WindowOptions o;
    o.vsync = false;
    std::string error;
    auto window = engine::window::Window::Open(o, error);
    if (!window) {
        state.SkipWithError(("no window: " + error).c_str());
        return;
    }
    window->Attach(world);
    if (hospital && !engine::SceneManager::LoadFirstScene(engine::ProjectSettings::Get().BuildIndexOf("Hospital1"))) {
        state.SkipWithError("hospital 1 does not load");
        return;
    }
    for (int i = 0; i < (bought ? 1800 : 30); ++i) world.Step(1.0 / 60.0);
    for (auto _ : state) world.Step(1.0 / 60.0);
    state.SetItemsProcessed(state.iterations());
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["resident_MB"] = ResidentMegabytes();
    state.counters["draws"] = static_cast<double>(window->sceneList().size());
    window.reset();
    world.Shutdown();
    engine::Statics::ResetAll();
    std::filesystem::remove_all(data);
}

void BM_WindowFrame_EmptyWorld(benchmark::State& state) { Frames(state, false); }
BENCHMARK(BM_WindowFrame_EmptyWorld)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

void BM_WindowFrame_Hospital1(benchmark::State& state) { Frames(state, true); }
BENCHMARK(BM_WindowFrame_Hospital1)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

void BM_WindowFrame_Hospital1Bought(benchmark::State& state) { Frames(state, true, true); }
BENCHMARK(BM_WindowFrame_Hospital1Bought)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

}  // namespace
