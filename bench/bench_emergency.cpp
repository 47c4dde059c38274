// A busy frame of each hospital with its emergency room and pharmacy at work: 40 patients on the
// floor (walking, queueing, lying), every nurse hired, the ambulance on its road; against the
// same hospital's quiet frame ten seconds after loading, measured in the same run.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/Registration.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Statics.h"
#include "engine/core/World.h"
#include "engine/io/Paths.h"
#include "engine/scene/ProjectSettings.h"
#include "engine/scene/SceneManager.h"
#include "game/emergency/ERManager.h"
#include "game/managers/PatientManager.h"
#include "game/patients/PatientControl.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kPatients = 40;

struct Floor {
    std::vector<engine::Object*> walkers;
    std::vector<engine::Transform*> targets;
};

// Extra patients walk between far corners of the ward; those who arrive are sent on.
void KeepWalking(Floor& floor) {
    for (std::size_t i = 0; i < floor.walkers.size(); ++i) {
        auto* p = floor.walkers[i]->GetComponent<hospital::PatientControl>();
        if (p && !p->IsMoving()) p->SetTarget(floor.targets[(i + static_cast<std::size_t>(p->PatientNum++)) % floor.targets.size()]);
    }
}

// Every nurse in, the ambulance called, and patients up to kPatients.
bool MakeBusy(engine::World& world, Floor& floor, std::string& error) {
    for (engine::Object* o : world.AllObjects())
        for (const char* name : {"ERNurses", "MedicineNurse", "Nurse1", "Nurse2", "Nurse3", "Nurse4"})
            if (o->name() == name && !o->transform().parent()) o->SetActive(true);
    auto* pm = hospital::PatientManager::Instance();
    auto* er = hospital::ERManager::Instance();
    if (!pm || !er) {
        error = "the hospital has no patient or emergency manager";
        return false;
    }
    if (!er->Ambulance()) er->CallAmbulance(false);
    for (const auto& corner : {glm::vec3(-9, 0, -5), glm::vec3(9, 0, -5), glm::vec3(-9, 0, 7), glm::vec3(9, 0, 7)}) {
        auto& t = world.CreateObject("BenchTarget").transform();
        t.SetPosition(corner);
        floor.targets.push_back(&t);
    }
    engine::Transform* spawn = floor.targets.front();
    for (int guard = 0; pm->TotalPatientNum() < kPatients && guard < 100; ++guard) {
        hospital::PatientControl* p = pm->SummonPatient(*spawn, false);
        if (!p) break;
        p->PatientNum = guard;
        floor.walkers.push_back(&p->object());
    }
    KeepWalking(floor);
    if (pm->TotalPatientNum() < kPatients) {
        error = "only " + std::to_string(pm->TotalPatientNum()) + " patients";
        return false;
    }
    return true;
}

void Frame(benchmark::State& state, int scene, bool busy) {
    engine::Statics::ResetAll();
    const auto dir = std::filesystem::temp_directory_path() / ("bench-er-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    app::RegisterAllTypes();
    engine::Paths::SetPersistentDataPath(dir.string());
    engine::Random::InitState(1);
    {
        engine::World world;
        engine::ProjectSettings::Get().ApplyTo(world);
        if (!engine::SceneManager::LoadFirstScene(scene)) {
            state.SkipWithError("the scene did not load");
            return;
        }
        // Busy: the emergency room is open and its first patients are in (it opens at 30 or 90 s).
        const int warmup = busy ? 60 * 100 : 600;
        for (int i = 0; i < warmup; ++i) world.Step(kFrame);
        Floor floor;
        std::string error;
        if (busy && !MakeBusy(world, floor, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        for (int i = 0; i < 120; ++i) world.Step(kFrame);
        int frame = 0;
        for (auto _ : state) {
            world.Step(kFrame);
            if (busy && ++frame % 240 == 0) {
                state.PauseTiming();
                KeepWalking(floor);
                state.ResumeTiming();
            }
        }
        if (auto* pm = hospital::PatientManager::Instance()) state.counters["patients"] = pm->TotalPatientNum();
        state.counters["objects"] = static_cast<double>(world.ObjectCount());
    }
    engine::Statics::ResetAll();
    std::filesystem::remove_all(dir);
}

void BM_Hospital1Quiet(benchmark::State& state) { Frame(state, 1, false); }
void BM_Hospital1Busy(benchmark::State& state) { Frame(state, 1, true); }
void BM_Hospital2Quiet(benchmark::State& state) { Frame(state, 2, false); }
void BM_Hospital2Busy(benchmark::State& state) { Frame(state, 2, true); }
BENCHMARK(BM_Hospital1Quiet)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Hospital1Busy)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Hospital2Quiet)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Hospital2Busy)->Unit(benchmark::kMicrosecond);

}  // namespace
