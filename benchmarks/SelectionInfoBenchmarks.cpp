// The selection analysis on 10,000 and 100,000 selected objects (rectangles,
// with every hundredth a group of two, every hundredth a text and every
// tenth a clone of the first): an invalidation, then every fact the
// selection data source's full refresh reads; and the status bar's
// selection texts. One pass over the selection per invalidation: linear.
#include <benchmark/benchmark.h>

#include "AppFunctionalCore/SelectionInfo/SelectionInfoSource.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFunctionalCore/SelectionInfo/WSelectionInfo.h"
#include "AppFunctionalCore/StatusBar/StatusTexts.h"
#include "BenchmarkDrawing.h"

namespace {

using namespace BenchmarkDrawing;

// Rectangles, a tenth of them cloned from the first, with groups and texts between them.
std::unique_ptr<CDrawlibDoc> MixedSelection(long objects) {
    auto document = Make(objects);
    CDrawModel& model = *document->GetDrawModel();
    model.BeginChanges();
    const std::vector<WNodeHandle> rectangles = Objects(model);
    const std::uint32_t master = model.GetData(rectangles.front())->objectId;
    for (size_t i = 0; i < rectangles.size(); ++i) {
        if (i % 100 == 1) {
            NodeData group;
            group.treeType = TREE_GROUP;
            group.objectType = OBJ_GROUP;
            const WNodeHandle made = model.CreateNode(model.GetActiveLayer(), group, rectangles[i]);
            model.MoveNode(rectangles[i], made);
            model.MoveNode(rectangles[i + 1], made);
        } else if (i % 100 == 50) {
            model.ModifyData(rectangles[i], [](NodeData& data) {
                data.objectType = OBJ_ARTISTIC_TEXT;
                data.geometry.text.edit().text = L"Text";
            });
        } else if (i % 10 == 5) {
            model.ModifyData(rectangles[i], [master](NodeData& data) { data.geometry.cloneOf = master; });
        }
    }
    model.EndChanges();
    SelectAll(*document);
    return document;
}

void BM_SelectionInfoFullRefresh(benchmark::State& state) {
    auto document = MixedSelection(state.range(0));
    SelectionInfoPtr info(WSelectionInfo::Create(document.get()));
    SelectionInfoDatasource source;
    for (auto _ : state) {
        info->Invalidate();
        source.RefreshFrom(info.get());
        source.ClearPropertyChangeLog();
    }
    state.SetComplexityN(state.range(0));
}

}  // namespace

BENCHMARK(BM_SelectionInfoFullRefresh)->Arg(10000)->Arg(100000)->Complexity()->Unit(benchmark::kMillisecond);

namespace {

// The status bar's selection texts after a selection change: the count, the
// layer and the box of every selected object.
void BM_SelectionStatusTexts(benchmark::State& state) {
    WQZDoc document;
    document.InitNewDocument();
    AddRectangles(document, state.range(0));
    SelectAll(document);
    for (auto _ : state) {
        document.GetSelectionInfo()->Invalidate();
        benchmark::DoNotOptimize(ComposeSelectionStatusTexts(document));
    }
    state.SetComplexityN(state.range(0));
}

}  // namespace

BENCHMARK(BM_SelectionStatusTexts)->Arg(10000)->Arg(100000)->Complexity()->Unit(benchmark::kMillisecond);
