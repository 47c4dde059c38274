// Navigation on a hospital-sized floor: baking it, and the crowd update of 200 agents through the
// engine's agents against a bare DetourCrowd with the same mesh, agents and targets.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Statics.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavWorld.h"

namespace {

// Times baking one floor plan, then steering agents over it through the engine and through plain
// Detour. FloorBoxes feeds the bake directly, while Floor rebuilds the same plan in a World as a
// surface plus obstacles. Both crowd runs build a Floor first, take the mesh from the current
// NavWorld after that, and draw destinations from Target, so agent i is sent towards the same
// point in the same round.
constexpr int kAgents = 200;
constexpr float kDt = 1.f / 60.f;
constexpr int kRetargetEvery = 240;

// 60 × 40 m of floor: four wards of beds, two corridors' walls, a reception and a pharmacy.
std::vector<engine::NavBox> FloorBoxes() {
    std::vector<engine::NavBox> boxes;
    const glm::mat4 id(1.f);
    boxes.push_back(engine::NavBox::FromLocal(id, {0, -0.05f, 0}, {60, 0.1f, 40}, true));
    // Six beds a ward, in two columns 5 m apart and three rows 4 m apart; integer division picks
    // the row. Ward 1, bed 3 lands at x = -24 + 14 + 5 = -5 and z = 8 + 4 = 12.
    for (int ward = 0; ward < 4; ++ward)
        for (int bed = 0; bed < 6; ++bed)
            boxes.push_back(engine::NavBox::FromLocal(id, {-24.f + ward * 14.f + (bed % 2) * 5.f, 0.5f, 8.f + (bed / 2) * 4.f},
                                                      {2.f, 1.f, 1.f}, false));
    // This wall covers x from -25 to 5 and the next one 20 to 28, both at z = 0, which leaves a 15
    // m gap between the two halves.
    boxes.push_back(engine::NavBox::FromLocal(id, {-10, 1.5f, 0}, {30, 3, 0.3f}, false));
    boxes.push_back(engine::NavBox::FromLocal(id, {24, 1.5f, 0}, {8, 3, 0.3f}, false));
    boxes.push_back(engine::NavBox::FromLocal(id, {-15, 0.6f, -12}, {6, 1.2f, 1.5f}, false));
    boxes.push_back(engine::NavBox::FromLocal(id, {15, 1.0f, -14}, {10, 2.f, 1.f}, false));
    return boxes;
}

glm::vec3 Spot(int i) {
    return {-27.f + (i % 20) * 2.8f, 0.f, -18.f + (i / 20) * 1.6f};
}
// Reseeding from agent and round makes a destination independent of call order: agent 3 in round 2
// gets seed 23759. It overwrites the engine's shared random state.
glm::vec3 Target(int i, int round) {
    engine::Random::InitState(i * 7919 + round);
    return {engine::Random::Range(-28.f, 28.f), 0.f, engine::Random::Range(-19.f, 19.f)};
}

struct Floor {
    std::unique_ptr<engine::World> world = std::make_unique<engine::World>();
    std::vector<engine::NavMeshAgent*> agents;
    Floor() {
        engine::Log::SetFilter(engine::LogType::Error);
        auto& surface = world->CreateObject("Floor").AddComponent<engine::NavMeshSurface>();
        surface.walkableBoxes.push_back({{0, -0.05f, 0}, {60, 0.1f, 40}});
        for (const engine::NavBox& b : FloorBoxes()) {
            if (b.walkable) continue;
            // Relies on the identity matrix in FloorBoxes: opposite corners of an unrotated box
            // give back its centre and size.
            glm::vec3 lo = b.corners[0], hi = b.corners[7];
            auto& o = world->CreateObject("Obstacle").AddComponent<engine::NavMeshObstacle>();
            o.transform().SetPosition((lo + hi) * 0.5f);
            o.size = hi - lo;
        }
        // Surface and obstacles get this step before any agent exists. Floor takes no further
        // world step; the benchmarks drive the crowd themselves.
        world->Step(kDt);
        for (int i = 0; i < kAgents; ++i) {
            auto& o = world->CreateObject("Agent");
            o.transform().SetPosition(Spot(i));
            auto& a = o.AddComponent<engine::NavMeshAgent>();
            a.SetAvoidancePriority(30 + i % 50);
            agents.push_back(&a);
        }
    }
    void Retarget(int round) {
        for (int i = 0; i < kAgents; ++i) agents[static_cast<std::size_t>(i)]->SetDestination(Target(i, round));
    }
};

void BM_NavBakeHospitalFloor(benchmark::State& state) {
    const auto boxes = FloorBoxes();
    engine::NavBakeSettings settings;
    int polys = 0;
    for (auto _ : state) {
        engine::NavBakeResult r = engine::NavMeshBaker::Bake(boxes, settings);
        polys = r.polygonCount;
        // The caller owns each baked mesh, so it is freed every iteration, inside the timed
        // section.
        dtFreeNavMesh(r.mesh);
    }
    state.counters["polygons"] = polys;
}
BENCHMARK(BM_NavBakeHospitalFloor)->Unit(benchmark::kMillisecond);

void BM_CrowdUpdateEngineAgents(benchmark::State& state) {
    engine::Statics::ResetAll();
    Floor floor;
    engine::NavWorld* nav = engine::NavWorld::Current();
    int frame = 0, round = 0;
    floor.Retarget(round);
    for (auto _ : state) {
        // Round 0 is set before the loop, so the first change comes at frame 240, after 4
        // simulated seconds; 3000 iterations make 12 changes, all issued off the clock.
        if (++frame % kRetargetEvery == 0) {
            state.PauseTiming();
            floor.Retarget(++round);
            state.ResumeTiming();
        }
        nav->Update(kDt);
    }
    state.counters["agents"] = kAgents;
}
BENCHMARK(BM_CrowdUpdateEngineAgents)->Unit(benchmark::kMicrosecond)->Iterations(3000);

void BM_CrowdUpdateBareDetour(benchmark::State& state) {
    engine::Statics::ResetAll();
    Floor floor;  // for the same baked mesh
    engine::NavWorld* nav = engine::NavWorld::Current();
    dtCrowd* crowd = dtAllocCrowd();
    crowd->init(kAgents, engine::NavCrowdSetup::kMaxAgentRadius, nav->mesh());
    engine::NavCrowdSetup::ConfigureAvoidance(*crowd);
    const float ext[3] = {2, 4, 2};
    auto target = [&](int i, int round) {
        glm::vec3 t = Target(i, round), p;
        dtPolyRef ref;
        // A random point may fall inside a bed or wall, so it is first moved to the mesh. If
        // nothing is found within the extents, the agent keeps its earlier target.
        if (nav->Nearest(t, {ext[0], ext[1], ext[2]}, ref, p)) crowd->requestMoveTarget(i, ref, &p.x);
    };
    for (int i = 0; i < kAgents; ++i) {
        dtCrowdAgentParams params = engine::NavCrowdSetup::Params(0.5f, 2.f, 3.5f, 8.f);
        glm::vec3 p = floor.agents[static_cast<std::size_t>(i)]->nextPosition();
        // An empty crowd hands out slots in order, so agent i gets index i, which the target
        // lambda relies on.
        crowd->addAgent(&p.x, &params);
    }
    int frame = 0, round = 0;
    for (int i = 0; i < kAgents; ++i) target(i, round);
    for (auto _ : state) {
        if (++frame % kRetargetEvery == 0) {
            state.PauseTiming();
            ++round;
            for (int i = 0; i < kAgents; ++i) target(i, round);
            state.ResumeTiming();
        }
        crowd->update(kDt, nullptr);
    }
    dtFreeCrowd(crowd);
    state.counters["agents"] = kAgents;
}
BENCHMARK(BM_CrowdUpdateBareDetour)->Unit(benchmark::kMicrosecond)->Iterations(3000);

}  // namespace
