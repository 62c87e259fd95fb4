// Find-all over drawings of 10,000 and 100,000 rectangles with kind, fill
// and outline-width criteria, against a plain loop that reads the same
// properties of every object.
#include <benchmark/benchmark.h>

#include "BenchmarkDrawing.h"
#include "CommonUtil/Units.h"
#include "find/Criteria/FindInfo.h"
#include "find/Engine/CFRWFindPage.h"
#include "find/Engine/FindMatcher.h"

namespace {

using namespace FindCriteria;

// Fills in criteria that the generated rectangles all meet: AddRectangles gives them a uniform
// fill and an outline of 0.25. BM_FindAll's closing check depends on this, so a change to either
// side needs the other changed too.
void Criteria(CFindInfo& record) {
    record.kindValues[RectangleKind] = 1;
    record.fillKinds.kinds[FillKinds::Uniform] = 1;
    record.outlineKinds.kinds[OutlineKinds::PropertiesEnabled] = 2;
    record.outlineProperties.values.widthCheck = 1;
    record.outlineProperties.values.widthUnit = UNIT_POINTS;
    record.outlineProperties.values.widthComparison = OutlineProperties::Equal;
    record.outlineProperties.outline.width = 0.25;
}

void BM_FindAll(benchmark::State& state) {
    auto document = BenchmarkDrawing::Make(state.range(0));
    CFindInfo record(0, 1, nullptr);
    Criteria(record);
    CFRWFindPage engine(false, false);
    engine.document = document.get();
    engine.pages = {1};
    for (auto _ : state) {
        FindMatcher::Start(engine, record);
        benchmark::DoNotOptimize(engine.results.size());
    }
    // Checked once after the loop, at no cost to the timing. As the same engine runs every pass,
    // the count matches only if Start begins its results anew instead of adding to them.
    if (static_cast<long>(engine.results.size()) != state.range(0)) state.SkipWithError("not every rectangle was found");
}

void BM_FindPlainLoop(benchmark::State& state) {
    auto document = BenchmarkDrawing::Make(state.range(0));
    const CDrawModel& model = *document->GetDrawModel();
    const WNodeHandle layer = model.GetActiveLayer();
    for (auto _ : state) {
        // The list is made anew each pass, so its growth is part of the plain loop's cost too.
        std::vector<WNodeHandle> found;
        for (WNodeHandle node = model.GetFirstChild(layer); node; node = model.GetNext(node)) {
            // Comparing doubles for equality works here because 0.25 has an exact binary form and
            // the drawing was generated with that same constant.
            const NodeData* data = model.GetData(node);
            if (data->objectType == OBJ_RECTANGLE && data->fill.kind == FILL_UNIFORM && data->outline.width == 0.25)
                found.push_back(node);
        }
        benchmark::DoNotOptimize(found.data());
    }
}

BENCHMARK(BM_FindAll)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindPlainLoop)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
