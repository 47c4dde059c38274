// The physics step on a hospital-sized floor: 500 colliders, 50 of them on moving bodies.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

// Lays out a floor of static colliders and moving capsules from one seeded generator, then times
// either physics steps or raycasts against it. Floor's constructor places everything, gives the
// bodies their first velocities and takes one world step, so the benchmarks start with a
// registered scene. Layout and later steering draw from the same generator, so an added or removed
// draw changes everything that follows it.
constexpr float kWidth = 100.f, kDepth = 60.f;

// A small fixed generator, so every run lays out the same floor.
struct Lcg {
    std::uint32_t s = 12345;
    float Next() {
        // Unsigned overflow wraps, which gives the modulo 2^32 the generator needs.
        s = s * 1664525u + 1013904223u;
        // Keeps the top 24 bits, which a float holds exactly, so the result stays in [0, 1) and
        // never rounds up to 1. The first call yields 342300 / 16777216, about 0.0204.
        return static_cast<float>(s >> 8) / static_cast<float>(1u << 24);
    }
    float Range(float lo, float hi) { return lo + (hi - lo) * Next(); }
};

struct Floor {
    engine::World world;
    std::vector<engine::Rigidbody*> bodies;
    Lcg rng;

    Floor(int statics, int movers) {
        // Matches the 0.02 s passed to both World::Step and PhysicsScene::Step.
        world.time().fixedDeltaTime = 0.02;
        for (int i = 0; i < statics; ++i) {
            engine::Object& o = world.CreateObject("S");
            glm::vec3 at(rng.Range(0, kWidth), 0, rng.Range(0, kDepth));
            o.transform().SetPosition(at);
            // The four kinds take turns: 450 statics give 113 walls, 113 zones, 112 beds and 112
            // chairs.
            switch (i % 4) {
                case 0: {  // walls
                    o.transform().SetEulerAngles({0, rng.Next() < 0.5f ? 0.f : 90.f, 0});
                    o.AddComponent<engine::BoxCollider>().SetSize({0.2f, 3, rng.Range(2, 8)});
                    break;
                }
                case 1: {  // zone volumes
                    auto& c = o.AddComponent<engine::BoxCollider>();
                    c.SetSize({2, 0.2f, 2});
                    c.SetIsTrigger(true);
                    break;
                }
                case 2:  // beds
                    o.AddComponent<engine::BoxCollider>().SetSize({1, 0.6f, 2});
                    break;
                default:  // chairs
                    o.AddComponent<engine::SphereCollider>().SetRadius(0.4f);
                    break;
            }
        }
        for (int i = 0; i < movers; ++i) {
            engine::Object& o = world.CreateObject("M");
            o.transform().SetPosition({rng.Range(0, kWidth), 1, rng.Range(0, kDepth)});
            auto& rb = o.AddComponent<engine::Rigidbody>();
            // No ground collider exists, so the frozen height is what keeps the capsules at y = 1,
            // level with the walls.
            rb.SetConstraints(engine::RigidbodyConstraints::FreezeRotation | engine::RigidbodyConstraints::FreezePositionY);
            o.AddComponent<engine::CapsuleCollider>();
            bodies.push_back(&rb);
        }
        Steer(0);
        world.Step(0.02);  // registers everything and runs the first step
    }

    // New headings now and then, turned back at the edges of the floor.
    void Steer(int step) {
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            auto* rb = bodies[i];
            glm::vec3 v = rb->velocity();
            // Adding the index staggers the turns: with 50 bodies, two are due each step and each
            // body every 25 steps, or 0.5 s. A body brought almost to rest gets a new heading at
            // once.
            if ((step + static_cast<int>(i)) % 25 == 0 || glm::length(v) < 0.1f) {
                float a = rng.Range(0, 6.2831853f);
                v = glm::vec3(std::cos(a), 0, std::sin(a)) * 4.f;
            }
            glm::vec3 p = rb->position();
            // Flips only a velocity that still points outwards. A body at x = -0.05 that was
            // already turned back is left alone, rather than being flipped out again on the next
            // step.
            if ((p.x < 0 && v.x < 0) || (p.x > kWidth && v.x > 0)) v.x = -v.x;
            if ((p.z < 0 && v.z < 0) || (p.z > kDepth && v.z > 0)) v.z = -v.z;
            rb->SetVelocity(v);
        }
    }
};

void BM_PhysicsStep(benchmark::State& state) {
    Floor floor(static_cast<int>(state.range(0)) - static_cast<int>(state.range(1)), static_cast<int>(state.range(1)));
    engine::PhysicsScene& scene = engine::PhysicsScene::For(floor.world);
    int step = 0;
    for (auto _ : state) {
        // Steering is inside the timed loop, so its small cost counts towards the result.
        floor.Steer(++step);
        scene.Step(0.02f);
    }
    state.counters["colliders"] = scene.colliderCount();
    state.counters["pairs"] = scene.pairCount();
}
// 500 colliders, 50 of them moving.
BENCHMARK(BM_PhysicsStep)->Args({500, 50})->Unit(benchmark::kMicrosecond);

void BM_RaycastAcrossFloor(benchmark::State& state) {
    Floor floor(450, 50);
    Lcg rng;
    for (auto _ : state) {
        // From y = 20 the ray reaches y = 0 after moving 6 m in x and 4 m in z, about 21 m in all,
        // well within the 100 m limit.
        engine::Ray ray({rng.Range(0, kWidth), 20, rng.Range(0, kDepth)}, {0.3f, -1, 0.2f});
        benchmark::DoNotOptimize(engine::Physics::Raycast(ray, 100.f));
    }
}
BENCHMARK(BM_RaycastAcrossFloor)->Unit(benchmark::kMicrosecond);

}  // namespace
