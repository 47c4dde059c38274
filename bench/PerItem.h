#pragma once
// Time per item of a pass over `items` things, as a benchmark counter (shown in ns or ps).
#include <benchmark/benchmark.h>

inline benchmark::Counter PerItem(const benchmark::State& state, long long items) {
    return benchmark::Counter(static_cast<double>(state.iterations() * items),
                              benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
