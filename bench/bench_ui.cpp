// Canvas pass (layout and draw/hit lists) plus pointer routing for a canvas of 2,000 elements:
// 40 panels of 49 images each, when nothing moved and when every element moved.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Statics.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiScreen.h"
#include "engine/ui/UiRegistration.h"

namespace {

using namespace engine::ui;

// Owns the world; events and elements are plain pointers to components inside it and are valid
// only while it lives. The list holds 40 panels and 40 * 49 = 1960 images, 2,000 in all, without
// the canvas.
struct UiScene {
    engine::World world;
    EventSystem* events = nullptr;
    std::vector<RectTransform*> elements;

    UiScene() {
        engine::RegisterUiTypes();
        UiScreen::Set(1080, 1920);
        events = &world.CreateObject("EventSystem").AddComponent<EventSystem>();
        auto& canvas = world.CreateObject("Canvas").AddComponent<Canvas>();
        for (int p = 0; p < 40; ++p) {
            auto& panel = world.CreateObject("Panel");
            panel.transform().SetParent(&canvas.transform(), false);
            auto& prt = panel.UseTransform<RectTransform>();
            prt.SetAnchors({0, 0}, {0, 0});
            prt.SetSizeDelta({200, 200});
            // Five columns at a step of 210, so panels 200 wide leave a gap of 10. Panel 7 is in
            // column 2, row 1, at (520, 310).
            prt.SetAnchoredPosition({100.f + static_cast<float>(p % 5) * 210.f, 100.f + static_cast<float>(p / 5) * 210.f});
            panel.AddComponent<Image>();
            elements.push_back(&prt);
            for (int i = 0; i < 49; ++i) {
                auto& item = world.CreateObject("Item");
                item.transform().SetParent(&panel.transform(), false);
                auto& rt = item.UseTransform<RectTransform>();
                rt.SetSizeDelta({24, 24});
                // A 7 by 7 grid at a step of 28, shifted by 84 so it runs from -84 to 84 on both
                // axes. Item 10 is in column 3, row 1, at (0, -56).
                rt.SetAnchoredPosition({static_cast<float>(i % 7) * 28.f - 84.f, static_cast<float>(i / 7) * 28.f - 84.f});
                item.AddComponent<Image>();
                // The first column gets buttons: 7 per panel, 280 in all.
                if (i % 7 == 0) item.AddComponent<Button>();
                elements.push_back(&rt);
            }
        }
        // The first pass runs here, so the benchmarks start from a canvas already laid out.
        CanvasSystem::Update();
    }
    ~UiScene() { world.Shutdown(); }
};

void Route(UiScene& s, float t) {
    // A finger held and moving over the panels: one hit test and drag check per frame.
    s.events->PointerMove(0, {100.f + t, 500.f});
}

void BM_UiFrameUnchanged(benchmark::State& state) {
    UiScene s;
    s.events->PointerPress(0, {100.f, 500.f});
    float t = 0.f;
    for (auto _ : state) {
        CanvasSystem::Update();
        // t climbs by 1 to 501 and then returns to 0, so the pointer's x sweeps from 100 to 601.
        Route(s, t = (t > 500.f ? 0.f : t + 1.f));
    }
    state.counters["elements"] = static_cast<double>(CanvasSystem::elementCount());
    engine::Statics::ResetAll();
}
BENCHMARK(BM_UiFrameUnchanged)->Unit(benchmark::kMicrosecond);

void BM_UiFrameAllMoved(benchmark::State& state) {
    UiScene s;
    s.events->PointerPress(0, {100.f, 500.f});
    float t = 0.f;
    for (auto _ : state) {
        t = t > 10.f ? 0.f : t + 1.f;
        // t runs through 12 values, 0 to 11: six frames move by +1 and six by -1. The offset each
        // element is given therefore stays between -1 and 5 and does not drift, however many
        // iterations run.
        for (auto* rt : s.elements) rt->SetAnchoredPosition(rt->anchoredPosition() + glm::vec2(t > 5.f ? -1.f : 1.f, 0.f));
        // The canvas pass comes before the pointer move, so the hit test follows this frame's
        // layout.
        CanvasSystem::Update();
        Route(s, t);
    }
    state.counters["elements"] = static_cast<double>(CanvasSystem::elementCount());
    engine::Statics::ResetAll();
}
BENCHMARK(BM_UiFrameAllMoved)->Unit(benchmark::kMicrosecond);

}  // namespace
