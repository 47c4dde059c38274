// A canvas with 200 currency coins in the air: each frame some spread out, the rest fly home,
// and those that land are replaced at once, so 200 fly every frame. One iteration is one whole
// headless frame (routines, the effect's flights, the canvas pass). The baseline is the same
// canvas with its 200 coins at rest.
#include <benchmark/benchmark.h>

#include "engine/EngineRegistration.h"
#include "engine/core/Statics.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiScreen.h"
#include "sdk/HalvernRegistration.h"
#include "sdk/foundation/ui/currency/CurrencyEffector.h"
#include "sdk/foundation/ui/currency/CurrencyParticle.h"

namespace {

using engine::Object;

// The canvas both currency benchmarks share, so that they differ just in whether coins are played.
struct CoinCanvas {
    engine::World world;
    Halvern::UI::CurrencyEffector* fx = nullptr;

    CoinCanvas() {
        engine::RegisterEngineTypes();
        Halvern::RegisterHalvernTypes();
        engine::ui::UiScreen::Set(1080, 1920);
        auto& canvas = world.CreateObject("HUD").AddComponent<engine::ui::Canvas>();
        // Makes a named child of the canvas. The parent is set before the object switches to a
        // RectTransform, and size and position are then written to that new transform.
        auto rect = [&](const char* name, glm::vec2 pos, glm::vec2 size) -> engine::ui::RectTransform& {
            Object& o = world.CreateObject(name);
            o.transform().SetParent(&canvas.transform(), false);
            auto& rt = o.UseTransform<engine::ui::RectTransform>();
            rt.SetSizeDelta(size);
            rt.SetAnchoredPosition(pos);
            return rt;
        };
        auto& coin = rect("Coin", {0, 0}, {48, 48});
        auto& particle = coin.object().AddComponent<Halvern::UI::CurrencyParticle>();
        // No scene file fills these references in, so they are set by hand, all of them before
        // Init.
        particle._rectTransform = &coin;
        particle._icon = &coin.object().AddComponent<engine::ui::Image>();
        particle._group = &coin.object().AddComponent<engine::ui::CanvasGroup>();
        particle.Init();
        auto& spread = rect("Spread", {0, -300}, {10, 10});
        auto& absorb = rect("Absorb", {-420, 880}, {10, 10});
        fx = &rect("Fx", {0, 0}, {1080, 1920}).object().AddComponent<Halvern::UI::CurrencyEffector>();
        fx->_particleOrigin = &particle;
        fx->_spread_CenterPoint = &spread;
        fx->_absorb_CenterPoint = &absorb;
        fx->_particleCount = 200;
        fx->_autoGenerateMaxCount = 600;
        fx->Init();
        // One frame runs here so that first-frame work stays out of the timings.
        world.Step(1.0 / 60.0);
    }
    ~CoinCanvas() {
        // The world member outlives this destructor's body, so it is shut down explicitly before
        // the statics are reset.
        world.Shutdown();
        engine::Statics::ResetAll();
    }
};

void BM_Currency_Baseline_200CoinsAtRest(benchmark::State& state) {
    CoinCanvas scene;
    // Play is not called here, so the coins stay at rest.
    for (auto _ : state) scene.world.Step(1.0 / 60.0);
    state.counters["coins"] = static_cast<double>(scene.fx->ParticleList().size());
}
BENCHMARK(BM_Currency_Baseline_200CoinsAtRest)->Unit(benchmark::kMicrosecond);

void BM_Currency_200CoinsFlying(benchmark::State& state) {
    CoinCanvas scene;
    double flying = 0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        // Tops up before the step: with 185 still in the air it plays 15 more, and with 200 or
        // more it plays none.
        if (const int n = scene.fx->FlyingCount(); n < 200) scene.fx->Play(200 - n, nullptr);
        scene.world.Step(1.0 / 60.0);
        // Counted after the step, so coins that landed during this frame are missing from the sum:
        // 185 and 195 over two frames average 190.
        flying += scene.fx->FlyingCount();
        ++frames;
    }
    // The constant the top-up aims at, not a count.
    state.counters["flying_before_step"] = 200;
    // Guards the division for a run with no iterations.
    state.counters["flying_after_step"] = frames ? flying / static_cast<double>(frames) : 0.0;
    state.counters["pool"] = static_cast<double>(scene.fx->ParticleList().size());
}
BENCHMARK(BM_Currency_200CoinsFlying)->Unit(benchmark::kMicrosecond);

}  // namespace
