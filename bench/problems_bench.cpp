#include <benchmark/benchmark.h>

#include <cstdint>

#include "allocation_count.h"
#include "drill.h"

namespace kalvenor {
namespace {

constexpr std::uint64_t kSeed = 20240611;

// Problems per second with the program's own random source; the counter shows the heap
// allocations per problem, which should be only the two texts.
template <DrillProblem (*Make)(UnitSource&)>
void MakeProblems(benchmark::State& state) {
    RandomSource source(kSeed);
    const std::size_t allocationsBefore = AllocationCount();
    for (auto _ : state) {
        DrillProblem problem = Make(source);
        benchmark::DoNotOptimize(problem);
    }
    const auto allocations = static_cast<double>(AllocationCount() - allocationsBefore);
    state.SetItemsProcessed(state.iterations());
    state.counters["allocs_per_problem"] =
        benchmark::Counter(allocations, benchmark::Counter::kAvgIterations);
}

BENCHMARK(MakeProblems<MakeFactorDrill>)->Name("mode1_MakeFactorDrill");
BENCHMARK(MakeProblems<MakeSurdDrill>)->Name("mode2_MakeSurdDrill");
BENCHMARK(MakeProblems<MakeScaledFactorDrill>)->Name("mode3_MakeScaledFactorDrill");
BENCHMARK(MakeProblems<MakeScaledSurdDrill>)->Name("mode4_MakeScaledSurdDrill");

void DrawRoots(benchmark::State& state) {
    RandomSource source(kSeed);
    for (auto _ : state) {
        benchmark::DoNotOptimize(DrawInt(source, 40, 20));
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(DrawRoots)->Name("DrawInt_40_20");

}  // namespace
}  // namespace kalvenor
