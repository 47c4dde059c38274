// A Get and Return pair of the SDK's object pools, against a bare free list (a vector of
// pointers, pop and push) over the same items as the in-run baseline.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/EngineRegistration.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "engine/core/World.h"
#include "sdk/foundation/pool/ObjectPool.h"
#include "sdk/foundation/pool/PoolBase.h"

namespace {

struct Item {
    int value = 0;
};

class Coin : public engine::Behaviour {
    ENGINE_TYPE(Coin, engine::Behaviour, "bench.Coin")
public:
    static void Reflect(engine::TypeBuilder<Coin>&) {}
};

constexpr int kItems = 256;
constexpr int kOut = 64;  // items already out while the pair runs

void BM_FreeListPopPush(benchmark::State& state) {
    std::vector<std::unique_ptr<Item>> store;
    std::vector<Item*> free;
    for (int i = 0; i < kItems; ++i) free.push_back(store.emplace_back(std::make_unique<Item>()).get());
    for (auto _ : state) {
        Item* item = free.back();
        free.pop_back();
        benchmark::DoNotOptimize(item);
        free.push_back(item);
    }
}
BENCHMARK(BM_FreeListPopPush);

void BM_PoolBaseGetReturn(benchmark::State& state) {
    std::vector<std::unique_ptr<Item>> store;
    Halvern::PoolBase<Item> pool(
        nullptr, [&](Item*) { return store.emplace_back(std::make_unique<Item>()).get(); }, [](Item*) {}, kItems);
    for (int i = 0; i < kOut; ++i) pool.Get();
    for (auto _ : state) {
        Item* item = pool.Get();
        benchmark::DoNotOptimize(item);
        pool.Return(item);
    }
}
BENCHMARK(BM_PoolBaseGetReturn);

// Components: Return deactivates the item's scene object.
void BM_ObjectPoolGetReturn(benchmark::State& state) {
    engine::Statics::ResetAll();
    engine::RegisterEngineTypes();
    engine::TypeRegistry::Register<Coin>();
    engine::World world;
    engine::Object& origin = world.CreateObject("Coin");
    Coin& coin = origin.AddComponent<Coin>();
    Halvern::ObjectPool<Coin> pool(&coin, static_cast<engine::Transform*>(nullptr), kItems);
    for (int i = 0; i < kOut; ++i) pool.Get();
    for (auto _ : state) {
        Coin* item = pool.Get();
        benchmark::DoNotOptimize(item);
        pool.Return(item);
    }
}
BENCHMARK(BM_ObjectPoolGetReturn);

}  // namespace
