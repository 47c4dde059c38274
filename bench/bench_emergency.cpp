// A busy frame of each hospital with its emergency room and pharmacy at work: 40 patients on the
// floor (walking, queueing, lying), every nurse on duty (the office's four hired), the ambulance on
// its road; against the same hospital's quiet frame ten seconds after it opens, measured in the
// same run. Hospital 1 opens through the loading scene with its ward bought; hospital 2 is built
// whole and opens by itself.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/HospitalFloor.h"

namespace {

constexpr int kPatients = 40;

struct Hospital {
    int scene;
    const char* name;
};
constexpr Hospital kOne{0, "Hospital1"};
constexpr Hospital kTwo{2, "Hospital2"};

void Frame(benchmark::State& state, Hospital h, bool busy) {
    bench::HospitalFloor floor(busy ? "er-busy" : "er-quiet");
    floor.Buy(1, bench::HospitalFloor::kWard);
    if (busy) floor.Hire(4);
    std::string error;
    // Busy: the emergency room is open and its first patients are in (it opens at 30 or 90 s).
    if (!floor.Open(h.scene, h.name, busy ? 100 : 10, error)) return state.SkipWithError(error.c_str());
    if (busy) {
        floor.StaffEveryone();
        if (!floor.Crowd(kPatients, error)) return state.SkipWithError(error.c_str());
    }
    floor.Step(120);
    int frame = 0;
    for (auto _ : state) {
        floor.Step(1);
        if (busy && ++frame % 240 == 0) {
            state.PauseTiming();
            floor.KeepWalking();
            state.ResumeTiming();
        }
    }
    state.counters["patients"] = floor.Patients();
    state.counters["nurses"] = floor.ActiveNurses();
    state.counters["objects"] = static_cast<double>(floor.world().ObjectCount());
}

void BM_Hospital1Quiet(benchmark::State& state) { Frame(state, kOne, false); }
void BM_Hospital1Busy(benchmark::State& state) { Frame(state, kOne, true); }
void BM_Hospital2Quiet(benchmark::State& state) { Frame(state, kTwo, false); }
void BM_Hospital2Busy(benchmark::State& state) { Frame(state, kTwo, true); }
BENCHMARK(BM_Hospital1Quiet)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Hospital1Busy)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Hospital2Quiet)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Hospital2Busy)->Unit(benchmark::kMicrosecond);

}  // namespace
