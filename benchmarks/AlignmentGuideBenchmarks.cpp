// Alignment-guide searches while a rectangle is dragged over drawings of
// 10,000 and 100,000 scattered rectangles of even density, with a view of
// fixed size: through the spatial index, and by the walk over every object.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

#include "BenchmarkDrawing.h"
#include "DocEngine/TransactionMgr.h"
#include "snapping/AlignmentGuides/AlignmentTargets.h"

namespace {

constexpr int kMillimetre = 10000;
// A hundred rectangles per square decimetre.
double Side(long objects) { return std::sqrt(double(objects) / 100.0) * 100 * kMillimetre; }

std::unique_ptr<CDrawlibDoc> Scattered(long objects) {
    auto document = std::make_unique<CDrawlibDoc>();
    document->OnNewDocument();
    CDrawModel& model = *document->GetDrawModel();
    std::mt19937 random(11);
    std::uniform_real_distribution<double> at(0, Side(objects)), size(2 * kMillimetre, 8 * kMillimetre);
    TRANSACTION* t = TRACreateTransaction(document.get(), 2, L"Rectangles");
    for (long i = 0; i < objects; ++i) {
        NodeData data;
        data.treeType = TREE_OBJECT;
        data.objectType = OBJ_RECTANGLE;
        data.geometry.x = at(random), data.geometry.y = at(random), data.geometry.w = size(random), data.geometry.h = size(random);
        model.CreateNode(model.GetActiveLayer(), data);
    }
    TRALogTransaction(t);
    model.ObjectsAt(0, 0, 0);  // builds the index, as a view's first hit test does
    return document;
}

// A 20 by 10 mm rectangle dragged about a 300 by 200 mm view.
class Drags {
public:
    explicit Drags(long objects) : m_at(150 * kMillimetre, Side(objects) - 150 * kMillimetre) {}
    AlignmentRequest Next() {
        AlignmentRequest r;
        const LONG x = LONG(m_at(m_random)), y = LONG(m_at(m_random));
        r.cursor = {x, y};
        r.moving = RECT{x - 10 * kMillimetre, y + 5 * kMillimetre, x + 10 * kMillimetre, y - 5 * kMillimetre};
        r.radius = kMillimetre;
        r.marginX = r.marginY = 5 * kMillimetre;
        r.visibleArea = RECT{x - 150 * kMillimetre, y + 100 * kMillimetre, x + 150 * kMillimetre, y - 100 * kMillimetre};
        return r;
    }

private:
    std::mt19937 m_random{5};
    std::uniform_real_distribution<double> m_at;
};

void Search(benchmark::State& state, bool useIndex) {
    auto document = Scattered(state.range(0));
    const CDrawModel& model = *document->GetDrawModel();
    AlignmentSettings settings;
    settings.on = true;
    settings.useMargins = true;
    Drags drags(state.range(0));
    CAlignmentSearch search;
    for (auto _ : state) {
        AlignmentTargets::Search(search, model, model.GetActivePage(), drags.Next(), settings, useIndex);
        benchmark::DoNotOptimize(search.Resolve(false, [](POINT) { return true; }));
    }
}

void BM_AlignmentSearch(benchmark::State& state) { Search(state, true); }
void BM_AlignmentSearchWalk(benchmark::State& state) { Search(state, false); }

void Sizes(benchmark::internal::Benchmark* b) {
    b->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
}

}  // namespace

BENCHMARK(BM_AlignmentSearch)->Apply(Sizes);
BENCHMARK(BM_AlignmentSearchWalk)->Apply(Sizes);
