// Frame cost against behaviour and routine counts, beside a bare loop of virtual calls.
#include <benchmark/benchmark.h>

#include "bench/PerItem.h"

#include <memory>
#include <vector>

#include "engine/core/World.h"

namespace {

class Counter : public engine::Behaviour {
public:
    void Update() override { ++ticks; }
    int ticks = 0;
};

// The yardstick: the same virtual call with no engine around it.
struct Plain {
    virtual ~Plain() = default;
    virtual void Update() = 0;
};
struct PlainCounter : Plain {
    void Update() override { ++ticks; }
    int ticks = 0;
};

void BM_BareVirtualLoop(benchmark::State& state) {
    std::vector<std::unique_ptr<Plain>> items;
    for (int i = 0; i < state.range(0); ++i) items.push_back(std::make_unique<PlainCounter>());
    for (auto _ : state) {
        for (auto& p : items) p->Update();
        benchmark::ClobberMemory();
    }
    state.counters["ns_per_item"] = PerItem(state, state.range(0));
}
BENCHMARK(BM_BareVirtualLoop)->Arg(1000)->Arg(10000);

void BM_FrameWithBehaviours(benchmark::State& state) {
    engine::World world;
    world.time().fixedDeltaTime = 1e9;  // frame cost only: no fixed steps
    for (int i = 0; i < state.range(0); ++i) world.CreateObject("B").AddComponent<Counter>();
    world.Step(1.0 / 60);
    for (auto _ : state) world.Step(1.0 / 60);
    state.counters["ns_per_item"] = PerItem(state, state.range(0));
}
BENCHMARK(BM_FrameWithBehaviours)->Arg(1000)->Arg(10000);

class Waiter : public engine::Behaviour {};

engine::Routine WaitForever() {
    for (;;) co_await engine::NextFrame();
}

void BM_RoutinesWaitingAFrame(benchmark::State& state) {
    engine::World world;
    world.time().fixedDeltaTime = 1e9;
    auto& host = world.CreateObject("Host").AddComponent<Waiter>();
    for (int i = 0; i < state.range(0); ++i) host.StartRoutine(WaitForever());
    world.Step(1.0 / 60);
    for (auto _ : state) world.Step(1.0 / 60);
    state.counters["ns_per_resume"] = PerItem(state, state.range(0));
}
BENCHMARK(BM_RoutinesWaitingAFrame)->Arg(10000);

}  // namespace
