// Per-frame cost of running tweens: 5,000 float tweens, and 5,000 scale tweens of transforms.
#include <benchmark/benchmark.h>

#include "bench/PerItem.h"

#include <vector>

#include "engine/tween/Tweening.h"
#include "engine/core/Statics.h"
#include "engine/core/World.h"

namespace {

using engine::Tweening;

void BM_FloatTweens(benchmark::State& state) {
    engine::World world;
    const int n = static_cast<int>(state.range(0));
    // Sized once and not resized later, because the lambdas below keep pointers to its elements.
    std::vector<float> values(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        float* v = &values[static_cast<std::size_t>(i)];
        Tweening::To([v] { return *v; }, [v](const float& x) { *v = x; }, 1.f, 1.f).SetLoops(-1, engine::LoopType::Yoyo);
    }
    for (auto _ : state) {
        // Calls the tween update directly with a fixed step of 1/60 s, so the rest of a world step
        // stays out of the time.
        Tweening::Update(1.f / 60.f, 1.f / 60.f);
        benchmark::ClobberMemory();
    }
    // Dividing by n is right only while all tweens are running; a single pass of one second would
    // be over after about 60 updates.
    state.counters["ns_per_tween"] = PerItem(state, n);
    // Runs while values still exists, as the tweens' lambdas point into it.
    engine::Statics::ResetAll();
}
BENCHMARK(BM_FloatTweens)->Arg(5000);

void BM_TransformScaleTweens(benchmark::State& state) {
    engine::World world;
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        auto& o = world.CreateObject("T");
        Tweening::Scale(o.transform(), 2.f, 1.f).SetLoops(-1, engine::LoopType::Yoyo).SetEase(engine::Ease::OutBack);
    }
    for (auto _ : state) {
        Tweening::Update(1.f / 60.f, 1.f / 60.f);
        benchmark::ClobberMemory();
    }
    state.counters["ns_per_tween"] = PerItem(state, n);
    engine::Statics::ResetAll();
}
BENCHMARK(BM_TransformScaleTweens)->Arg(5000);

}  // namespace
