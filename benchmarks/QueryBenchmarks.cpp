// Hit tests and area queries through the model's spatial index on drawings
// of 10,000 to 300,000 rectangles, against a scan of every object's box;
// and the refresh of the index after a change.
#include <benchmark/benchmark.h>

#include <random>

#include "BenchmarkDrawing.h"
#include "DocEngine/TransactionMgr.h"

namespace {

using namespace BenchmarkDrawing;

// Points spread over the drawing's rows (300 units wide, one row per 300 objects).
class Points {
public:
    explicit Points(long objects) : m_height(static_cast<double>(objects) / 300) {}
    std::pair<double, double> Next() { return {m_x(m_random), std::uniform_real_distribution<double>(0, m_height)(m_random)}; }

private:
    double m_height;
    std::mt19937 m_random{7};
    std::uniform_real_distribution<double> m_x{0, 300};
};

void BM_ObjectsAt(benchmark::State& state) {
    auto document = Make(state.range(0));
    const CDrawModel& model = *document->GetDrawModel();
    Points points(state.range(0));
    for (auto _ : state) {
        auto [x, y] = points.Next();
        benchmark::DoNotOptimize(model.ObjectsAt(x, y, 0.5));
    }
}

void BM_ObjectsMeeting(benchmark::State& state) {
    auto document = Make(state.range(0));
    const CDrawModel& model = *document->GetDrawModel();
    Points points(state.range(0));
    for (auto _ : state) {
        auto [x, y] = points.Next();
        benchmark::DoNotOptimize(model.ObjectsMeeting(DrawBox{x, y, x + 10, y + 10}));
    }
}

// One object moved, then a hit test, which refreshes the index first.
void BM_MoveOneThenObjectsAt(benchmark::State& state) {
    auto document = Make(state.range(0));
    CDrawModel& model = *document->GetDrawModel();
    const std::vector<WNodeHandle> objects = Objects(model);
    Points points(state.range(0));
    size_t next = 0;
    for (auto _ : state) {
        TRANSACTION* t = TRACreateTransaction(document.get(), 2, L"Move");
        model.Transform(objects[next++ % objects.size()], MATRIX::Translation(1, 0));
        TRALogTransaction(t);
        auto [x, y] = points.Next();
        benchmark::DoNotOptimize(model.ObjectsAt(x, y, 0.5));
    }
}

// What a hit test costs without an index: every object's box.
void BM_ScanObjectsAt(benchmark::State& state) {
    auto document = Make(state.range(0));
    const CDrawModel& model = *document->GetDrawModel();
    const std::vector<WNodeHandle> objects = Objects(model);
    Points points(state.range(0));
    for (auto _ : state) {
        auto [x, y] = points.Next();
        const DrawBox area = DrawBox::Around(x, y, 0.5);
        std::vector<WNodeHandle> hits;
        for (const WNodeHandle& object : objects)
            if (auto box = ObjectWorldBounds(model, object); box && box->Meets(area)) hits.push_back(object);
        benchmark::DoNotOptimize(hits);
    }
}

void Sizes(benchmark::internal::Benchmark* b) {
    for (long size : kSizes) b->Arg(size);
    b->Unit(benchmark::kMicrosecond);
}

}  // namespace

BENCHMARK(BM_ObjectsAt)->Apply(Sizes);
BENCHMARK(BM_ObjectsMeeting)->Apply(Sizes);
BENCHMARK(BM_MoveOneThenObjectsAt)->Apply(Sizes);
BENCHMARK(BM_ScanObjectsAt)->Apply(Sizes);
