#pragma once

#include "AllocationCounter.hpp"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace bench {

// Times one frame per iteration and reports its heap allocations as "allocs/frame".
template <class Scene>
void TimeFrames(benchmark::State& state, Scene& scene) {
    const std::uint64_t before = AllocationCount();
    for (auto _ : state) {
        scene.Frame();
    }
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(AllocationCount() - before) / static_cast<double>(state.iterations()));
}

} // namespace bench
