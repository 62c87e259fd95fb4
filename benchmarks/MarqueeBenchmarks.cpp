// A marquee drawn with the pick tool over every object of drawings of
// 10,000 and 100,000 rectangles: the selection and its one change notice,
// on which a view rebuilds the selection's box as its pick display does.
#include <benchmark/benchmark.h>

#include "BenchmarkDrawing.h"
#include "ToolBase/IDrawViewComponent.h"
#include "Tools/ObjectGeometry.h"
#include "Tools/PickState.h"
#include "DocEngine/TransactionMgr.h"
#include "Win32/Messages.h"

namespace {

using namespace BenchmarkDrawing;

// A document whose every selection notice rebuilds the selection's box.
class WatchedDocument : public CDrawlibDoc {
public:
    int notices = 0;

protected:
    void SelectionChanged() override {
        ++notices;
        benchmark::DoNotOptimize(ObjectsBounds(*GetDrawModel(), GetDrawModel()->GetSelection()));
    }
};

// Device pixels are document units one to one.
struct PlainView : IDrawViewComponent {
    CDrawlibDoc* document = nullptr;
    uint32_t GetViewNumber() const override { return 1; }
    IDrawStateMachine* GetDrawStateMachine() override { return nullptr; }
    bool HasDocument() const override { return document != nullptr; }
    CDrawlibDoc* GetDrawlibDocument() const override { return document; }
    DocumentPoint DeviceToDocument(int x, int y) const override { return {double(x), double(y)}; }
    void InvalidateView() override {}
};

void Send(CPickState& pick, PlainView& view, uint32_t message, int x, int y, uint64_t buttons) {
    pick.OnMessage({&view, message, buttons, MAKELPARAM(x, y)});
}

void BM_MarqueeSelectAll(benchmark::State& state) {
    WatchedDocument document;
    document.OnNewDocument();
    AddRectangles(document, state.range(0));
    PlainView view;
    view.document = &document;
    CPickState pick;
    const int rows = int(state.range(0) / 300) + 1;
    for (auto _ : state) {
        state.PauseTiming();
        document.GetDrawModel()->DeselectAll();
        document.notices = 0;
        state.ResumeTiming();
        // From below the first row to past the last, around every rectangle.
        Send(pick, view, WM_LBUTTONDOWN, -5, -5, MK_LBUTTON);
        Send(pick, view, WM_MOUSEMOVE, 310, rows + 5, MK_LBUTTON);
        Send(pick, view, WM_LBUTTONUP, 310, rows + 5, 0);
        state.PauseTiming();
        if (document.GetDrawModel()->GetSelectionCount() != state.range(0)) state.SkipWithError("not all selected");
        document.GetTransactionMgr()->ClearHistory();
        state.ResumeTiming();
    }
    state.counters["notices"] = document.notices;
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_MarqueeSelectAll)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
