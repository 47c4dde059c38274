// Frame cost of behaviours, routines and animators, each beside its yardstick: the same number of
// virtual Update calls on separately allocated objects, and bare C++20 coroutine resumes.
// Targets: engine dispatch at most 2x the virtual calls, a routine resume at most 5x a bare
// resume, 10,000 animators at most 0.5 ms a frame.
#include <benchmark/benchmark.h>

#include "bench/Baselines.h"
#include "bench/PerItem.h"

#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorRegistration.h"
#include "engine/core/World.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

class Counter : public engine::Behaviour {
public:
    void Update() override { ++ticks; }
    int ticks = 0;
};

void BM_VirtualCallBaseline(benchmark::State& state) {
    std::vector<std::unique_ptr<bench::Updatable>> items;
    for (int i = 0; i < state.range(0); ++i) items.push_back(bench::MakeUpdatable(i));
    for (auto _ : state) {
        for (auto& p : items) p->Update();
        benchmark::ClobberMemory();
    }
    state.counters["ns_per_item"] = PerItem(state, state.range(0));
}
BENCHMARK(BM_VirtualCallBaseline)->Arg(10000);

void BM_FrameWithBehaviours(benchmark::State& state) {
    engine::World world;
    world.time().fixedDeltaTime = 1e9;  // frame cost only: no fixed steps
    for (int i = 0; i < state.range(0); ++i) world.CreateObject("B").AddComponent<Counter>();
    world.Step(kFrame);
    for (auto _ : state) world.Step(kFrame);
    state.counters["ns_per_item"] = PerItem(state, state.range(0));
}
BENCHMARK(BM_FrameWithBehaviours)->Arg(10000);

void BM_CoroutineResumeBaseline(benchmark::State& state) {
    long long ticks = 0;
    std::vector<std::coroutine_handle<>> routines;
    for (int i = 0; i < state.range(0); ++i) routines.push_back(bench::StartBareCoroutine(&ticks));
    for (auto _ : state) {
        for (auto h : routines) h.resume();
        benchmark::ClobberMemory();
    }
    for (auto h : routines) h.destroy();
    benchmark::DoNotOptimize(ticks);
    state.counters["ns_per_resume"] = PerItem(state, state.range(0));
}
BENCHMARK(BM_CoroutineResumeBaseline)->Arg(1000)->Arg(10000);

class Waiter : public engine::Behaviour {};

engine::Routine WaitForever() {
    for (;;) co_await engine::NextFrame();
}

void BM_RoutinesWaitingAFrame(benchmark::State& state) {
    engine::World world;
    world.time().fixedDeltaTime = 1e9;
    auto& host = world.CreateObject("Host").AddComponent<Waiter>();
    for (int i = 0; i < state.range(0); ++i) host.StartRoutine(WaitForever());
    world.Step(kFrame);
    for (auto _ : state) world.Step(kFrame);
    state.counters["ns_per_resume"] = PerItem(state, state.range(0));
}
BENCHMARK(BM_RoutinesWaitingAFrame)->Arg(1000)->Arg(10000);

// One looping state of a second; each frame every animator advances and checks its transitions.
void BM_AnimatorsFrame(benchmark::State& state) {
    engine::RegisterAnimatorTypes();
    engine::AnimatorController controller;
    controller.parameters = {{"go", engine::AnimatorControllerParameterType::Trigger}};
    engine::AnimatorControllerLayer base;
    base.name = "Base";
    base.defaultState = "Idle";
    engine::AnimatorState idle;
    idle.name = "Idle";
    idle.loop = true;
    engine::AnimatorTransition toWalk;
    toWalk.to = "Walk";
    toWalk.conditions.push_back({"go", engine::AnimatorConditionMode::If});
    idle.transitions.push_back(toWalk);
    engine::AnimatorState walk = idle;
    walk.name = "Walk";
    walk.transitions.clear();
    base.states = {idle, walk};
    controller.layers = {base};
    controller.OnLoaded();

    engine::World world;
    world.time().fixedDeltaTime = 1e9;
    for (int i = 0; i < state.range(0); ++i)
        world.CreateObject("Patient").AddComponent<engine::Animator>().SetController(&controller);
    world.Step(kFrame);
    for (auto _ : state) world.Step(kFrame);
    state.counters["ns_per_animator"] = PerItem(state, state.range(0));
}
BENCHMARK(BM_AnimatorsFrame)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
