// The grid's run-length cell sets: a selection of whole rows costs its runs,
// not its cells, so toggling and reading a block of 3000 rows and a block
// of 300000 rows should take about the same time (goal: the large block at
// most twice the small one).
#include <benchmark/benchmark.h>

#include "objectmanager/DataGrid/RleArray.h"

namespace {

void BM_ToggleAndReadRowBlock(benchmark::State& state) {
    const auto lastRow = static_cast<std::uint32_t>(state.range(0));
    for (auto _ : state) {
        RleArray2D cells;
        cells.ToggleRect(0, 2, lastRow, 5);
        cells.ToggleRect(lastRow / 2, 4, lastRow, 9);
        benchmark::DoNotOptimize(cells.Lookup(lastRow / 3, 3) + cells.Lookup(lastRow, 8));
        benchmark::DoNotOptimize(cells.NonZeroBlocks().size());
    }
}
BENCHMARK(BM_ToggleAndReadRowBlock)->Arg(3000)->Arg(300000);

}  // namespace
