// The object manager's tree at 10,000 and 100,000 rectangles on one layer:
// describing the 40 rows in view from the middle of the open layer (each
// row refreshed and serialised as the tree control asks for it) stays flat.
#include <benchmark/benchmark.h>

#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "BenchmarkDrawing.h"
#include "objectmanager/OMTreeSerializers.h"
#include "objectmanager/QZObjectManager.h"

namespace {

void BM_ObjectManagerTreeRowsInView(benchmark::State& state) {
    WQZDoc document;
    document.InitNewDocument();
    BenchmarkDrawing::AddRectangles(document, state.range(0));
    QZObjectManager& manager = *document.GetObjectManager();
    manager.Rebuild(L"Layers");
    manager.SetRowsExpanded({*manager.FindRowByKey(document.GetDrawModel()->GetActiveLayer())}, true);
    const std::size_t middle = manager.GetVisibleRowCount() / 2;
    for (auto _ : state)
        for (std::size_t n = middle; n < middle + 40; ++n) {
            const std::size_t row = manager.VisibleRowToIndex(n);
            manager.RefreshRow(row);
            benchmark::DoNotOptimize(ObjectManager::SerializeRow(manager, row));
        }
    state.SetComplexityN(state.range(0));
}

}  // namespace

BENCHMARK(BM_ObjectManagerTreeRowsInView)->Arg(10000)->Arg(100000)->Complexity()->Unit(benchmark::kMicrosecond);
