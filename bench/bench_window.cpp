// Whole frames in the window at 1280x720: simulation, draw lists, GL drawing and the swap, for
// an empty world (the baseline) and for hospital 1 as the program starts it. Reports frames per
// second and the process's resident memory. Needs a display: run it under xvfb-run (Mesa's
// software GL) as `xvfb-run -a build/release/bench/bench_window`; without one it is skipped.
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <string>

#include "app/Registration.h"
#include "engine/core/Statics.h"
#include "engine/core/World.h"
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

void Frames(benchmark::State& state, bool hospital) {
    engine::Statics::ResetAll();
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
    for (int i = 0; i < 30; ++i) world.Step(1.0 / 60.0);
    for (auto _ : state) world.Step(1.0 / 60.0);
    state.SetItemsProcessed(state.iterations());
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["resident_MB"] = ResidentMegabytes();
    state.counters["draws"] = static_cast<double>(window->sceneList().size());
    window.reset();
    world.Shutdown();
    engine::Statics::ResetAll();
}

void BM_WindowFrame_EmptyWorld(benchmark::State& state) { Frames(state, false); }
BENCHMARK(BM_WindowFrame_EmptyWorld)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

void BM_WindowFrame_Hospital1(benchmark::State& state) { Frames(state, true); }
BENCHMARK(BM_WindowFrame_Hospital1)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

}  // namespace
