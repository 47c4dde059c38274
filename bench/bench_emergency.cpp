// A busy frame of each hospital with its emergency room and pharmacy at work: 40 patients on the
// floor (walking, queueing, lying), every nurse on duty (the office's four hired), the ambulance on
// its road; against the same hospital's quiet frame ten seconds after it opens, measured in the
// same run. Hospital 1 opens through the loading scene with its ward bought; hospital 2 opens by
// itself with its whole floor bought, the operating room open to the ambulance and to surgery.
#include <benchmark/benchmark.h>

#include <initializer_list>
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

// Hospital 2's pads, and the keys its operating room's pad leaves: the room open, surgery let in.
const std::initializer_list<const char*> kHospital2 = {
    "ReceptionUnlock", "Bed1Unlock", "ChairsUnlock", "Bed2Unlock", "Bed3Unlock", "OfficeUnlock", "Bed4Unlock", "Bed5Unlock",
    "PharmacyUnlock", "BedMultiple1Unlock", "PharmacyAIUnlock", "ERUnlock", "ERBed2Unlock", "ERNursesUnlock", "ERBed3Unlock",
    "ERUnlocked", "FirstAmbulance", "FirstSurgeryPatientSpawned"};

void Frame(benchmark::State& state, Hospital h, bool busy) {
    bench::HospitalFloor floor(busy ? "er-busy" : "er-quiet");
    floor.Buy(1, bench::HospitalFloor::kWard);
    if (h.scene == kTwo.scene) floor.Buy(2, kHospital2);
    if (busy) floor.Hire(4);
    std::string error;
    // Busy: a hundred seconds in, the first ambulances and surgery patients are in.
    if (!floor.Open(h.scene, h.name, busy ? 100 : 10, error)) return state.SkipWithError(error.c_str());
    if (busy) {
        floor.StaffEveryone();
        if (!floor.Crowd(kPatients, error)) return state.SkipWithError(error.c_str());
    }
    floor.Step(120);
    floor.Measure(state, busy);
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
