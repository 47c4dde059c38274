// Nearest-target queries of the SDK's point quadtree with 10,000 targets, against a plain scan
// over the same targets (the in-run baseline).
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "sdk/foundation/quadtree/PointTree.h"

namespace {

using Halvern::Util::Quadtree::PointTree;

// Times nearest-point lookups in a PointTree and in a linear scan over identical data. Targets
// uses a fixed seed, so equal counts give both benchmarks the same points and the same 1024
// queries. Both number the points from 1, which leaves 0 to mean that nothing was found.
struct Targets {
    std::vector<glm::vec2> points;
    std::vector<glm::vec2> queries;
    explicit Targets(int n) {
        std::mt19937 rng(7);
        std::uniform_real_distribution<float> u(-500.f, 500.f);
        for (int i = 0; i < n; ++i) points.emplace_back(u(rng), u(rng));
        for (int i = 0; i < 1024; ++i) queries.emplace_back(u(rng), u(rng));
    }
};

void BM_QuadtreeNearest(benchmark::State& state) {
    const Targets data(static_cast<int>(state.range(0)));
    PointTree<int> tree({0, 0}, {1000, 1000}, static_cast<int>(state.range(1)));
    for (int i = 0; i < static_cast<int>(data.points.size()); ++i) tree.Add(i + 1, data.points[i]);
    std::size_t q = 0;
    for (auto _ : state) {
        int found = 0;
        // The mask wraps the index because the query count is a power of two: lookup 1024 uses
        // query 0 again.
        benchmark::DoNotOptimize(tree.TryGetNearby(data.queries[q++ & 1023], found));
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_QuadtreeNearest)->Args({10000, 6})->Args({10000, 7})->Args({10000, 8});

void BM_LinearScanNearest(benchmark::State& state) {
    const Targets data(static_cast<int>(state.range(0)));
    std::size_t q = 0;
    for (auto _ : state) {
        const glm::vec2 p = data.queries[q++ & 1023];
        float best = 3.4e38f;
        int found = 0;
        for (int i = 0; i < static_cast<int>(data.points.size()); ++i) {
            const float dx = data.points[i].x - p.x, dy = data.points[i].y - p.y;
            const float sq = dx * dx + dy * dy;
            // Squared distances order points as true distances do, so no root is needed. The
            // strict comparison keeps the lowest number on a tie.
            if (sq < best) best = sq, found = i + 1;
        }
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_LinearScanNearest)->Arg(10000);

}  // namespace
