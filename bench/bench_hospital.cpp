// Hospital 1 as the program plays it.
//
// BM_HospitalOneFrame: a steady frame after ten seconds of play (a few patients, no nurse): the
// in-run baseline. BM_HospitalFullFloor: the fully built floor with four nurses and a receptionist
// checking patients in, every bed and chair taken and 40 patients present (the ones the floor
// does not seat walk to and fro across the hall). Both report the heap allocations per frame.
//
// BM_ScriptedHour plays the headless program with a script of rounds (check-ins, every bed zone,
// every money zone) and reports the wall time scaled to one simulated hour; BM_IdleHour is its
// baseline, the same program for an hour with the doctor standing still.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Options.h"
#include "app/Registration.h"
#include "app/Runner.h"
#include "engine/core/Random.h"
#include "engine/core/Statics.h"
#include "engine/core/World.h"
#include "engine/data/IntVariable.h"
#include "engine/io/Paths.h"
#include "engine/scene/ProjectSettings.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/AllocationCounter.h"
#include "game/managers/PatientManager.h"
#include "game/nurses/NurseAIControl.h"
#include "game/patients/PatientControl.h"
#include "game/zones/ReceptionZone.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kPatients = 40;

std::filesystem::path TempDir(const char* what) {
    auto dir = std::filesystem::temp_directory_path() / (std::string("bench-") + what + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// Loads hospital 1 in `world` and plays `seconds`; false when it is not the active scene then.
bool StartHospital(engine::World& world, double seconds, benchmark::State& state) {
    engine::ProjectSettings::Get().ApplyTo(world);
    if (!engine::SceneManager::LoadFirstScene(0)) {
        state.SkipWithError("the first scene did not load");
        return false;
    }
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) world.Step(kFrame);
    engine::Scene* active = engine::SceneManager::GetActiveScene();
    if (!active || active->name() != "Hospital1") {
        state.SkipWithError("hospital 1 is not the active scene");
        return false;
    }
    return true;
}

// A fresh engine with its own data folder around `play`, which gets the world.
template <class F>
void WithWorld(const char* what, F play) {
    engine::Statics::ResetAll();
    const auto dir = TempDir(what);
    app::RegisterAllTypes();
    engine::Paths::SetPersistentDataPath(dir.string());
    engine::Random::InitState(1);
    {
        engine::World world;
        play(world);
    }
    engine::Statics::ResetAll();
    std::filesystem::remove_all(dir);
}

void Report(benchmark::State& state, const engine::testing::AllocationCounter& allocations, const engine::World& world) {
    state.counters["allocs_per_frame"] = static_cast<double>(allocations.count()) / static_cast<double>(state.iterations());
    state.counters["objects"] = static_cast<double>(world.ObjectCount());
}

void BM_HospitalOneFrame(benchmark::State& state) {
    WithWorld("hospital", [&](engine::World& world) {
        if (!StartHospital(world, 10, state)) return;
        engine::testing::AllocationCounter allocations;
        for (auto _ : state) world.Step(kFrame);
        Report(state, allocations, world);
    });
}
BENCHMARK(BM_HospitalOneFrame)->Unit(benchmark::kMicrosecond);

void BM_HospitalFullFloor(benchmark::State& state) {
    WithWorld("hospital-full", [&](engine::World& world) {
        // Hiring level 4: the office brings in all four nurses when the hospital starts.
        if (auto* hired = engine::Resources::Load<engine::IntVariable>("data/upgrades/StaffAmountLevel")) hired->SetValue(4);
        if (!StartHospital(world, 2, state)) return;
        for (auto* zone : world.FindObjectsOfType<hospital::ReceptionZone>()) zone->UnlockReceptionAI();
        // Long enough for every money stack to fill up to its cap: the pools stop growing.
        for (int i = 0; i < 600 * 60; ++i) world.Step(kFrame);

        // Walkers between the hall's two ends, for the patients the floor does not seat.
        engine::Object& a = world.CreateObject("HallWest");
        engine::Object& b = world.CreateObject("HallEast");
        a.transform().SetPosition({-6.f, 0.f, 5.5f});
        b.transform().SetPosition({6.f, 0.f, 5.5f});
        auto* patients = hospital::PatientManager::Instance();
        std::vector<hospital::PatientControl*> walkers;
        while (patients && patients->TotalPatientNum() < kPatients) {
            hospital::PatientControl* p = patients->SummonPatient(a.transform(), false);
            if (!p) break;
            p->SetTarget(&b.transform());
            walkers.push_back(p);
        }
        for (int i = 0; i < 600; ++i) world.Step(kFrame);

        engine::testing::AllocationCounter allocations;
        long long present = 0;
        for (auto _ : state) {
            for (auto* w : walkers)
                if (!w->IsMoving()) w->SetTarget(w->transform().position().x < 0.f ? &b.transform() : &a.transform());
            world.Step(kFrame);
            present += patients ? patients->TotalPatientNum() : 0;
        }
        Report(state, allocations, world);
        state.counters["patients"] = static_cast<double>(present) / static_cast<double>(state.iterations());
        state.counters["nurses"] = static_cast<double>(world.FindObjectsOfType<hospital::NurseAIControl>().size());
    });
}
BENCHMARK(BM_HospitalFullFloor)->Unit(benchmark::kMicrosecond);

// Rounds of play: check-ins, every bed zone, then every money zone.
std::string HourScript(int rounds) {
    auto walk = [](const std::string& path, double stay) {
        return R"({"walk_to": ")" + path + R"(", "timeout": 20}, {"run": )" + std::to_string(stay) + "},";
    };
    std::string s = R"([{"run": 4},)";
    for (int r = 0; r < rounds; ++r) {
        s += walk("Reception1/ReceptionZone", 3.5);
        for (int bed = 1; bed <= 4; ++bed) s += walk("Bed" + std::to_string(bed) + "/BedZone", 4.0);
        s += walk("BedMultiple1/BedZone", 5.0);
        s += walk("Reception1/MoneyZone", 2.0);
        for (int bed = 1; bed <= 4; ++bed) s += walk("Bed" + std::to_string(bed) + "/MoneyZone", 2.0);
        s += walk("BedMultiple1/MoneyZone", 2.0);
    }
    return s + R"({"quit": true}])";
}

// Runs the program once per iteration and reports wall seconds per simulated hour.
void RunProgram(benchmark::State& state, const char* what, bool scripted) {
    const auto dir = TempDir(what);
    std::ofstream(dir / "script.json") << HourScript(61);  // about 59 s a round
    // The hour is played on a floor whose road is bought, as an earlier session leaves it.
    std::ofstream(dir / "bought.json") << R"([{"set_prefs": {"1Progression": 0, "1PatientStarted": 1,
        "1ReceptionUnlock": 1, "1Bed1Unlock": 1, "1ChairsUnlock": 1, "1Bed2Unlock": 1, "1Bed3Unlock": 1,
        "1OfficeUnlock": 1, "1Bed4Unlock": 1, "1BedMultiple1Unlock": 1}}, {"quit": true}])";
    double simulated = 0, wall = 0, money = 0;
    for (auto _ : state) {
        std::filesystem::remove_all(dir / "data");
        engine::Statics::ResetAll();
        if (scripted) {
            state.PauseTiming();
            app::Options first;
            first.headless = true;
            first.dataDir = (dir / "data").string();
            first.seed = 3;
            first.script = (dir / "bought.json").string();
            const int bought = app::Run(first);
            engine::Statics::ResetAll();
            state.ResumeTiming();
            if (bought != 0) {
                state.SkipWithError("the floor could not be bought");
                break;
            }
        }
        app::Options o;
        o.headless = true;
        o.dataDir = (dir / "data").string();
        o.seed = 3;
        o.dump = (dir / "dump.json").string();
        if (scripted) o.script = (dir / "script.json").string();
        else o.seconds = 3600;
        const auto start = std::chrono::steady_clock::now();
        const int code = app::Run(o);
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (code != 0) {
            state.SkipWithError("the program did not finish its run");
            break;
        }
        std::ifstream in(dir / "dump.json");
        const nlohmann::json dump = nlohmann::json::parse(in);
        simulated += dump["time"].get<double>();
        money += dump["prefs"].value("Money", 0.0);
    }
    if (simulated > 0) {
        state.counters["sim_seconds"] = simulated / static_cast<double>(state.iterations());
        state.counters["wall_s_per_sim_hour"] = wall * 3600.0 / simulated;
        state.counters["money_collected"] = money / static_cast<double>(state.iterations());
    }
    engine::Statics::ResetAll();
    std::filesystem::remove_all(dir);
}

void BM_ScriptedHour(benchmark::State& state) { RunProgram(state, "hour", true); }
void BM_IdleHour(benchmark::State& state) { RunProgram(state, "idle-hour", false); }
BENCHMARK(BM_IdleHour)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_ScriptedHour)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
