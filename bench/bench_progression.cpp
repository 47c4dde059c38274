// Hospital 1's progression: a steady frame of the fully unlocked hospital (its whole road bought,
// the four nurses hired and everyone on duty) with 40 patients, beside the same frame of the empty
// hospital before anything is bought (the in-run baseline), both two minutes after it opens; and
// the scripted play from the empty floor to hospital 2 chosen on the map, as a multiple of real time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "app/Options.h"
#include "app/Runner.h"
#include "bench/HospitalFloor.h"
#include "engine/core/Statics.h"

namespace {

constexpr int kPatients = 40;

std::filesystem::path FreshDir(const char* what) {
    const auto dir = std::filesystem::temp_directory_path() / (std::string("bench-") + what + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

void HospitalFrame(benchmark::State& state, bool unlocked) {
    bench::HospitalFloor floor(unlocked ? "unlocked" : "empty");
    if (unlocked) {
        floor.Buy(1, bench::HospitalFloor::kAll);
        floor.Hire(4);
    }
    std::string error;
    if (!floor.Open(0, "Hospital1", 2, error)) return state.SkipWithError(error.c_str());
    if (unlocked) floor.StaffEveryone();
    floor.Step(60 * 118);
    if (unlocked && !floor.Crowd(kPatients, error)) return state.SkipWithError(error.c_str());
    floor.Measure(state, unlocked);
}

void BM_Hospital1EmptyFloorFrame(benchmark::State& state) { HospitalFrame(state, false); }
void BM_Hospital1UnlockedFrame(benchmark::State& state) { HospitalFrame(state, true); }
BENCHMARK(BM_Hospital1EmptyFloorFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Hospital1UnlockedFrame)->Unit(benchmark::kMicrosecond);

// The scripted play of the scenario tests: the starting money, every pad in order (the money to
// pay them given by a first run), the map zone, hospital 2's button and its go button.
void BM_ScriptedPlayToHospital2(benchmark::State& state) {
    const double drains[] = {2.0, 1.5, 1.5, 2.0, 2.0, 2.5, 2.5, 2.5, 3.0, 3.0, 3.0, 3.0, 3.0, 3.0, 3.5};
    // The loading scene's start-up comes first, as in the scenario tests.
    std::string steps = R"([{"run": 6}, {"run": 1}, {"walk_to": "StartMoney/MoneyZone", "timeout": 15}, {"run": 3})";
    // Star levels are reached after the 2nd, 5th, 8th, 11th and 15th pad; their panels are claimed.
    const bool claim[] = {false, true, false, false, true, false, false, true, false, false, true, false, false, false, true};
    const auto& road = bench::HospitalFloor::kAll;
    static_assert(std::size(drains) == std::size(claim));
    for (std::size_t i = 0; i < road.size() && i < std::size(drains); ++i) {
        steps += std::string(R"(, {"walk_to": ")") + road.begin()[i] + R"(/Pad", "timeout": 20}, {"run": )" + std::to_string(drains[i] + 1.0) +
                 R"(}, {"run": 2.5})";
        if (claim[i]) steps += R"(, {"run": 2}, {"tap": "MainCanvas/StarReward/Claim"}, {"run": 0.5})";
    }
    steps += R"(, {"walk_to": "MapZone", "timeout": 20}, {"run": 3}, {"tap": "Hospital2/Unlocked/ButtonCanvas/Hospital2Button"},
                {"run": 0.5}, {"tap": "MapCanvas/DisplayLevelInfo/Go"}, {"run": 5}, {"quit": true}])";
    // Wall time counts the waits of a loaded machine too; the process's CPU time (every thread) does not.
    double simulated = 0.0, wall = 0.0, cpu = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        engine::Statics::ResetAll();
        const auto dir = FreshDir("play");
        std::ofstream(dir / "give.json") << R"([{"set_prefs": {"Money": 20000.5}}, {"quit": true}])";
        std::ofstream(dir / "play.json") << steps;
        app::Options give;
        give.headless = true;
        give.dataDir = (dir / "data").string();
        give.script = (dir / "give.json").string();
        give.seed = 7;
        app::Run(give);
        engine::Statics::ResetAll();
        app::Options play = give;
        play.script = (dir / "play.json").string();
        play.dump = (dir / "end.json").string();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        const std::clock_t cpuStart = std::clock();
        const int rc = app::Run(play);
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        cpu += static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
        state.PauseTiming();
        nlohmann::json end = nlohmann::json::parse(std::ifstream(dir / "end.json"), nullptr, false);
        const bool reached = rc == 0 && !end.is_discarded() && end["scene"]["name"] == "Hospital2";
        if (reached) simulated += end["time"].get<double>();
        std::filesystem::remove_all(dir);
        if (!reached) {
            state.SkipWithError("the play did not reach hospital 2");
            break;
        }
        state.ResumeTiming();
    }
    state.counters["simulated_s"] = simulated / static_cast<double>(state.iterations());
    state.counters["times_real_time"] = wall > 0.0 ? simulated / wall : 0.0;
    state.counters["times_real_time_cpu"] = cpu > 0.0 ? simulated / cpu : 0.0;
}
BENCHMARK(BM_ScriptedPlayToHospital2)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
