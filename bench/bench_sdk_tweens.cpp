// Per-frame cost of the SDK's tween jobs on its update service: 10,000 looping position tweens
// of transforms, against the same frame with the objects but no tweens, and against 10,000 jobs
// that do nothing (the service's own cost).
#include <benchmark/benchmark.h>

#include "bench/PerItem.h"

#include <memory>

#include "engine/core/Statics.h"
#include "engine/core/World.h"
#include "sdk/foundation/tween/TweenOperations.h"
#include "sdk/foundation/update/UpdateService.h"

namespace {

namespace TU = Halvern::TweenUtil;

constexpr double kFrame = 1.0 / 60.0;

void MakeObjects(engine::World& world, int n, bool tween) {
    for (int i = 0; i < n; ++i) {
        auto& o = world.CreateObject("T");
        if (tween) TU::LoopPosition(&o.transform(), glm::vec3(static_cast<float>(i), 1, 2), true, 1.0 + (i % 7) * 0.1);
    }
}

void BM_TweenJobsFrame(benchmark::State& state) {
    engine::Statics::ResetAll();
    {
        engine::World world;
        const int n = static_cast<int>(state.range(0));
        MakeObjects(world, n, true);
        world.Step(kFrame);
        for (auto _ : state) {
            world.Step(kFrame);
            benchmark::ClobberMemory();
        }
        state.counters["ns_per_job"] = PerItem(state, n);
        state.counters["jobs"] = Halvern::UpdateService::JobCount();
    }
    engine::Statics::ResetAll();
}
BENCHMARK(BM_TweenJobsFrame)->Arg(10000);

// Baseline: the same objects and a runner, no tweens.
void BM_FrameWithoutTweens(benchmark::State& state) {
    engine::Statics::ResetAll();
    {
        engine::World world;
        const int n = static_cast<int>(state.range(0));
        MakeObjects(world, n, false);
        Halvern::UpdateService::EnsureRunner();
        world.Step(kFrame);
        for (auto _ : state) {
            world.Step(kFrame);
            benchmark::ClobberMemory();
        }
        state.counters["ns_per_object"] = PerItem(state, n);
    }
    engine::Statics::ResetAll();
}
BENCHMARK(BM_FrameWithoutTweens)->Arg(10000);

struct Idle final : Halvern::IJob {
    bool MoveNext() override { return true; }
};

// The service alone: one pass over jobs that do nothing.
void BM_IdleJobsPass(benchmark::State& state) {
    engine::Statics::ResetAll();
    {
        engine::World world;
        const int n = static_cast<int>(state.range(0));
        for (int i = 0; i < n; ++i) Halvern::UpdateService::AddJob(std::make_shared<Idle>());
        for (auto _ : state) {
            Halvern::UpdateService::UpdateJob();
            benchmark::ClobberMemory();
        }
        state.counters["ns_per_job"] = PerItem(state, n);
    }
    engine::Statics::ResetAll();
}
BENCHMARK(BM_IdleJobsPass)->Arg(10000);

}  // namespace
