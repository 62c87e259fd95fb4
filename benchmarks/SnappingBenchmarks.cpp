// Snap requests of the object snap, every mode on (nodes, edges,
// intersections and the rest), over drawings of 10,000 and 100,000 shapes
// laid out at the same density: a request looks only at the shapes under
// its pick rectangle, so it should barely grow with the drawing. The plain
// walk over every shape is timed beside it at 10,000. With alignment guides
// on, each request also drags a small rectangle: the guides look along its
// lines across the view, which does not grow with the drawing.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/TransactionMgr.h"
#include "DocEngine/WAppPrefs.h"
#include "snapping/ObjectSnap.h"
#include "snapping/SnapView.h"
#include "snapping/SnappingPreferences.h"

namespace {

// Shapes of 600 by 400 units on a grid 1000 units apart, every third a
// rotated rectangle, every third an ellipse, every third a crossing line.
constexpr double kSpacing = 1000;
constexpr int kPickHalf = 150;

long Columns(long objects) { return long(std::ceil(std::sqrt(double(objects)))); }

std::unique_ptr<CDrawlibDoc> MakeDrawing(long objects) {
    auto document = std::make_unique<CDrawlibDoc>();
    document->OnNewDocument();
    CDrawModel& model = *document->GetDrawModel();
    TRANSACTION* t = TRACreateTransaction(document.get(), 1, L"Generate");
    const long columns = Columns(objects);
    for (long i = 0; i < objects; ++i) {
        const double x = double(i % columns) * kSpacing, y = double(i / columns) * kSpacing;
        NodeData data;
        switch (i % 3) {
        case 0:
            data.objectType = OBJ_RECTANGLE;
            data.geometry.x = x, data.geometry.y = y, data.geometry.w = 600, data.geometry.h = 400;
            data.matrix = MATRIX::Rotation(double(i % 90), x + 300, y + 200);
            break;
        case 1:
            data.objectType = OBJ_ELLIPSE;
            data.geometry.x = x, data.geometry.y = y, data.geometry.w = 600, data.geometry.h = 400;
            break;
        default:
            data.objectType = OBJ_CURVE;
            data.geometry.path = CurvePath({CurveNode::MoveTo(x - 300, y + 100), CurveNode::LineTo(x + 900, y + 500)});
            break;
        }
        model.CreateNode(model.GetActiveLayer(), data);
    }
    TRALogTransaction(t);
    document->GetTransactionMgr()->ClearHistory();
    model.ObjectsAt(0, 0, 0);  // the spatial index, built as a view's first hit test builds it
    return document;
}

// Device pixels are document units one to one; a pick rectangle of
// kPickHalf units each way, in a view of 30 by 20 shapes scrolled to it.
class DrawingView : public ISnapView {
public:
    explicit DrawingView(const CDrawModel& model) : m_model(model) {}
    WAppPrefs* GetAppPrefs() override { return &m_prefs; }
    ICmnUI_ModifierKeyMgr* GetModifierKeyMgr() override { return nullptr; }
    bool AcquireCurrentDC() override { return true; }
    void ReleaseCurrentDC() override {}
    POINT LogicalToDevice(POINT point) override { return point; }
    double DeviceToLogicalLength(double pixels) override { return pixels; }
    double LogicalToDeviceLength(double units) override { return units; }
    RECT ComputePickRect(int x, int y, int size) override {
        m_visible = RECT{LONG(x - 15 * kSpacing), LONG(y + 10 * kSpacing), LONG(x + 15 * kSpacing), LONG(y - 10 * kSpacing)};
        return RECT{x - size, y + size, x + size, y - size};
    }
    bool GetVisibleArea(RECT& area) override {
        area = m_visible;
        return true;
    }
    Transient::IObjectMgr* GetTransientObjectMgr() override { return nullptr; }
    Transient::IPenStyleOverride* GetPenStyleOverride() override { return nullptr; }
    void ShowSelectionDescription() override {}
    bool HasDocument() override { return true; }
    bool GetDocumentPrefs(SnapDocumentPrefs& prefs) override {
        prefs = SnapDocumentPrefs();
        return true;
    }
    bool GetActivePageRect(RECT&) override { return false; }
    bool SnapToGrid(POINT&) override { return false; }
    bool CanSnapToPixels() override { return false; }
    bool IsZoomedToPixelGridThreshold() override { return false; }
    bool GetDefaultOutline(SnapOutline&, bool&) override { return false; }
    bool GetSelectionOutline(SnapOutline&, bool&) override { return false; }
    const CDrawModel* GetDrawModel() override { return &m_model; }

private:
    const CDrawModel& m_model;
    WAppPrefs m_prefs;
    RECT m_visible{};
};

// 64 requests at points spread over the drawing, on and between shapes.
void SnapRequests(benchmark::State& state, bool useIndex, bool aligned = false) {
    const bool guidesWere = QZPrefs::Gravity::AlignmentGuides.GetValue();
    QZPrefs::Gravity::AlignmentGuides.SetValue(aligned);
    const long objects = state.range(0);
    const std::unique_ptr<CDrawlibDoc> document = MakeDrawing(objects);
    DrawingView view(*document->GetDrawModel());
    CObjectSnap snap(&view);
    snap.SetUseSpatialIndex(useIndex);
    const long columns = Columns(objects);
    const long rows = (objects + columns - 1) / columns;
    constexpr int kRequests = 64;
    long snapped = 0;
    for (auto _ : state) {
        for (int i = 0; i < kRequests; ++i) {
            const POINT cursor{LONG((i * 7919 % columns) * kSpacing + 290 + i % 5 * 40),
                               LONG((i * 104729 % rows) * kSpacing + 195 + i % 3 * 30)};
            snap.BeginSnap(view.ComputePickRect(cursor.x, cursor.y, kPickHalf), QvoString());
            POINT out{};
            SNAPFLAG flags;
            RECT dragged{cursor.x - 100, cursor.y + 50, cursor.x + 100, cursor.y - 50};
            snapped += snap.Snap(cursor, aligned ? &dragged : nullptr, &flags, &out, nullptr, nullptr) == 0;
        }
    }
    QZPrefs::Gravity::AlignmentGuides.SetValue(guidesWere);
    state.counters["snapped"] = double(snapped) / double(state.iterations() * kRequests);
    state.SetItemsProcessed(state.iterations() * kRequests);
}

void BM_ObjectSnap(benchmark::State& state) { SnapRequests(state, true); }
BENCHMARK(BM_ObjectSnap)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

void BM_ObjectSnapAligned(benchmark::State& state) { SnapRequests(state, true, true); }
BENCHMARK(BM_ObjectSnapAligned)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

void BM_ObjectSnapWalk(benchmark::State& state) { SnapRequests(state, false); }
BENCHMARK(BM_ObjectSnapWalk)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
