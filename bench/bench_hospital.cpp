// Hospital 1 as the program plays it, from the loading scene on.
//
// BM_HospitalOneFrame: a steady frame ten seconds after hospital 1 opens on a first run (the
// floor still for sale, a few patients waiting): the in-run baseline. BM_HospitalFullFloor: the
// ward bought, the office's four nurses hired and the receptionist checking patients in, after ten
// minutes of play (every money stack full), with 40 patients present (those the floor does not
// take walk to and fro across the hall). Both report the heap allocations per frame.
//
// BM_ScriptedHour plays the headless program with a script of rounds (check-ins, every bed zone,
// every money zone) and reports the wall time scaled to one simulated hour; BM_IdleHour is its
// baseline, the same program for an hour with the doctor standing still.
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "app/Options.h"
#include "app/Runner.h"
#include "bench/HospitalFloor.h"
#include "engine/core/Statics.h"
#include "engine/testing/AllocationCounter.h"

namespace {

constexpr int kPatients = 40;

std::filesystem::path TempDir(const char* what) {
    auto dir = std::filesystem::temp_directory_path() / (std::string("bench-") + what + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

void Report(benchmark::State& state, const engine::testing::AllocationCounter& allocations, bench::HospitalFloor& floor,
            std::size_t notTheFrames = 0) {
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations.count() - notTheFrames) / static_cast<double>(state.iterations());
    state.counters["objects"] = static_cast<double>(floor.world().ObjectCount());
    state.counters["patients"] = floor.Patients();
    state.counters["nurses"] = floor.ActiveNurses();
}

void BM_HospitalOneFrame(benchmark::State& state) {
    bench::HospitalFloor floor("hospital");
    std::string error;
    if (!floor.Open(0, "Hospital1", 10, error)) return state.SkipWithError(error.c_str());
    engine::testing::AllocationCounter allocations;
    for (auto _ : state) floor.Step(1);
    Report(state, allocations, floor);
}
BENCHMARK(BM_HospitalOneFrame)->Unit(benchmark::kMicrosecond);

void BM_HospitalFullFloor(benchmark::State& state) {
    bench::HospitalFloor floor("hospital-full");
    floor.Buy(1, bench::HospitalFloor::kWard);
    floor.Hire(4);
    std::string error;
    if (!floor.Open(0, "Hospital1", 2, error)) return state.SkipWithError(error.c_str());
    floor.StaffEveryone();
    // Long enough for every money stack to fill up to its cap: the pools stop growing.
    floor.Step(600 * 60);
    if (!floor.Crowd(kPatients, error)) return state.SkipWithError(error.c_str());
    floor.Step(600);

    engine::testing::AllocationCounter allocations;
    std::size_t walking = 0;  // the benchmark's own orders, not the frame's
    int frame = 0;
    for (auto _ : state) {
        floor.Step(1);
        if (++frame % 60 == 0) {
            state.PauseTiming();
            engine::testing::AllocationCounter orders;
            floor.KeepWalking();
            walking += orders.count();
            state.ResumeTiming();
        }
    }
    Report(state, allocations, floor, walking);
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
    // Wall time counts the waits of a loaded machine too; the process's CPU time (every thread) does not.
    double simulated = 0, wall = 0, cpu = 0, money = 0;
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
        const std::clock_t cpuStart = std::clock();
        const int code = app::Run(o);
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        cpu += static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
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
        state.counters["cpu_s_per_sim_hour"] = cpu * 3600.0 / simulated;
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
