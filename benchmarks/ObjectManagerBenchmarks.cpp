// The object manager's model at 10,000 and 100,000 rectangles on one layer:
// a rebuild of each view, a rebuild through the name filter, the document's
// select-all mirrored into the rows, and one request for the rows in view
// (40 rows from the middle, labels made): the rebuilds and the mirror grow
// linearly, the rows-in-view request stays flat.
#include <benchmark/benchmark.h>

#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "BenchmarkDrawing.h"
#include "objectmanager/QZObjectManager.h"

namespace {

using namespace BenchmarkDrawing;

struct Drawing {
    explicit Drawing(long objects) {
        document.InitNewDocument();
        AddRectangles(document, objects);
    }
    QZObjectManager& Manager() { return *document.GetObjectManager(); }
    WQZDoc document;
};

void Rebuild(benchmark::State& state, const wchar_t* view) {
    Drawing drawing(state.range(0));
    for (auto _ : state) drawing.Manager().Rebuild(view);
    state.SetComplexityN(state.range(0));
}
void BM_ObjectManagerRebuildLayers(benchmark::State& state) { Rebuild(state, L"Layers"); }
void BM_ObjectManagerRebuildPages(benchmark::State& state) { Rebuild(state, L"Pages"); }
void BM_ObjectManagerRebuildAll(benchmark::State& state) { Rebuild(state, L"All"); }

void BM_ObjectManagerNameFilter(benchmark::State& state) {
    Drawing drawing(state.range(0));
    drawing.Manager().SetFilterText(L"RECT");
    for (auto _ : state) drawing.Manager().Rebuild(L"All");
    state.SetComplexityN(state.range(0));
}

void BM_ObjectManagerSelectAllMirrored(benchmark::State& state) {
    Drawing drawing(state.range(0));
    drawing.Manager().Rebuild(L"All");
    SelectAll(drawing.document);
    for (auto _ : state) drawing.Manager().OnDocumentSelectionChange();
    state.SetComplexityN(state.range(0));
}

void BM_ObjectManagerRowsInView(benchmark::State& state) {
    Drawing drawing(state.range(0));
    QZObjectManager& manager = drawing.Manager();
    manager.Rebuild(L"Layers");
    manager.SetRowsExpanded({*manager.FindRowByKey(drawing.document.GetDrawModel()->GetActiveLayer())}, true);
    const std::size_t middle = manager.GetVisibleRowCount() / 2;
    for (auto _ : state) benchmark::DoNotOptimize(manager.GetRowsInView(middle, 40));
    state.SetComplexityN(state.range(0));
}

}  // namespace

BENCHMARK(BM_ObjectManagerRebuildLayers)->Arg(10000)->Arg(100000)->Complexity()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ObjectManagerRebuildPages)->Arg(10000)->Arg(100000)->Complexity()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ObjectManagerRebuildAll)->Arg(10000)->Arg(100000)->Complexity()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ObjectManagerNameFilter)->Arg(10000)->Arg(100000)->Complexity()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ObjectManagerSelectAllMirrored)->Arg(10000)->Arg(100000)->Complexity()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ObjectManagerRowsInView)->Arg(10000)->Arg(100000)->Complexity()->Unit(benchmark::kMicrosecond);
