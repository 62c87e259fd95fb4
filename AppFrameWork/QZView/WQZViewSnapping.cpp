// The view's snapping manager and what the manager and its snap kinds see of
// the view, its document and the application.
#include <algorithm>
#include <cmath>
#include <cwctype>

#include "AppFrameWork/QZApp/WQZApp.h"
#include "AppFrameWork/QZDoc2/DrawingProfile.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFrameWork/QZView/WQZView.h"
#include "AppFunctionalCore/Grid/DocumentGrid.h"
#include "AppFunctionalCore/StatusBar/SelectionDescription.h"
#include "CommonUtil/Units.h"
#include "DocEngine/CDrawlibApp.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/PageGeometry.h"
#include "Framework/IAppFramework.h"
#include "Math/Rounding.h"
#include "ToolBase/IDrawState.h"
#include "ToolBase/IDrawStateMachine.h"
#include "Tools/ShapeDrawState.h"
#include "TransientDraw/ObjectMgr.h"
#include "snapping/SnapView.h"
#include "snapping/SnappingManager.h"

namespace {
// Device pixels per document pixel from which the pixel grid counts as shown.
constexpr double kPixelGridZoom = 8.0;

// The states of the tools that draw open lines.
constexpr const wchar_t* kOpenLineStates[] = {
    L"7c391635-ddb3-45b6-b62b-66827f20547c", L"a4561afd-624f-4943-bb8e-feb4e7bb89b7",
    L"6a131f1c-82eb-4b30-9479-d3efcdf3b78d", L"b0afd160-27bc-40e1-a197-8cf43510a9d1",
    L"faf6d5d5-1ecf-41aa-aabe-3e83cfc85fb7", L"9462a0c7-bd9c-4972-869e-7a13352dc9cd",
    L"39243caf-50fd-4d48-8d57-6c2d155f8f51"};

// Halves go away from zero, so 2.5 becomes 3 and -2.5 becomes -3.
LONG Whole(double value) { return LONG(Math::RoundHalfAway(value)); }

// A kind of 1 stands for no outline and 0 for one that is drawn; the width is rounded to whole
// document units in both cases.
SnapOutline OutlineOf(const Outline& outline) {
    SnapOutline snap;
    snap.width = Whole(outline.width);
    snap.kind = outline.IsNone() ? 1 : 0;
    return snap;
}
}  // namespace

// Adapter that answers the snapping manager's questions from the view's present state. It keeps
// nothing but the reference to the view, so zoom, document and tool changes show at the next call.
// Getters that return bool leave their output parameters untouched when they return false.
class WQZView::SnapView : public ISnapView {
public:
    explicit SnapView(WQZView& view) : m_view(view) {}

    WAppPrefs* GetAppPrefs() override {
        CDrawlibApp* app = CDrawlibApp::GetDrawlibApp();
        return app ? &app->GetAppPrefs() : nullptr;
    }
    ICmnUI_ModifierKeyMgr* GetModifierKeyMgr() override { return IAppFramework::GetInstance()->GetModifierKeyMgr(); }

    // There is no device context to fetch: the conversions below read the view's zoom directly.
    bool AcquireCurrentDC() override { return true; }
    void ReleaseCurrentDC() override {}
    POINT LogicalToDevice(POINT point) override {
        const DevicePoint p = m_view.GetZoom().DocumentToDevice({double(point.x), double(point.y)});
        return POINT{p.x, p.y};
    }
    // The scale is device pixels per document unit, so at a scale of 0.5 a tolerance of 10 pixels
    // becomes 20 units. A scale of zero or less gives 0 instead of a division by zero.
    double DeviceToLogicalLength(double pixels) override {
        const double scale = m_view.GetZoom().GetScale();
        return scale > 0 ? pixels / scale : 0;
    }
    double LogicalToDeviceLength(double units) override { return units * m_view.GetZoom().GetScale(); }
    // The size is the distance from the centre to each side: x = 100 with size 3 spans device
    // columns 97 to 103. Document y grows upwards, so the top takes the larger y; min and max keep
    // the edges in order whichever way the conversion turns the corners.
    RECT ComputePickRect(int x, int y, int size) override {
        const DocumentPoint a = m_view.DeviceToDocument(x - size, y - size);
        const DocumentPoint b = m_view.DeviceToDocument(x + size, y + size);
        return RECT{Whole(std::min(a.x, b.x)), Whole(std::max(a.y, b.y)), Whole(std::max(a.x, b.x)),
                    Whole(std::min(a.y, b.y))};
    }
    // The bare pointer outlives the temporary shared_ptr because the view's TransientParts holds
    // its own reference. The first call creates the manager.
    Transient::IObjectMgr* GetTransientObjectMgr() override { return m_view.GetTransientObjectMgr().get(); }
    Transient::IPenStyleOverride* GetPenStyleOverride() override { return m_view.GetPenStyleOverride(); }
    void ShowSelectionDescription() override {
        SnappingModes modes;
        // Without application preferences both modes keep their defaults and the description is
        // still shown.
        if (WAppPrefs* prefs = GetAppPrefs()) modes.grid = prefs->GetSnapToGrid(), modes.objects = prefs->GetGravitySnap();
        ShowSelectionDescriptionStatus(m_view.GetQZDocument(), modes);
    }

    bool HasDocument() override { return m_view.GetQZDocument() != nullptr; }
    // Copies the settings at the time of the call, so a later change in the document's preferences
    // needs a new query.
    bool GetDocumentPrefs(SnapDocumentPrefs& prefs) override {
        WQZDoc* document = m_view.GetQZDocument();
        if (!document) return false;
        const CDocPrefs& doc = document->GetDocPrefs();
        prefs.snapToGrid = doc.GetSnapToGrid();
        prefs.baselineGridSnap = doc.GetBaselineGridSnap();
        prefs.baselineGridSpacing = doc.GetBaselineGridSpacing();
        prefs.baselineGridOffset = doc.GetBaselineGridOffset();
        prefs.resolutionX = doc.GetResolutionX();
        prefs.resolutionY = doc.GetResolutionY();
        prefs.snapToPixels = doc.GetSnapToPixel();
        prefs.outlinePreview = doc.GetPixelOutlinePreview();
        prefs.snapToGuidelines = doc.GetSnapToGuidelines();
        return true;
    }
    // The edges are rounded one by one to whole units. Without a model or an active page there is
    // no rectangle to give.
    bool GetActivePageRect(RECT& rect) override {
        const CDrawModel* model = Model();
        if (!model || !model->GetActivePage()) return false;
        const ZoomRect page = ActivePageRect(*model);
        rect = RECT{Whole(page.left), Whole(page.top), Whole(page.right), Whole(page.bottom)};
        return true;
    }
    // The true result says that a document was there to supply the grid, not that the point moved.
    // The drawing plane goes along so that the grid can follow it.
    bool SnapToGrid(POINT& point) override {
        WQZDoc* document = m_view.GetQZDocument();
        if (!document) return false;
        QZGrid::GridIntPoint p{point.x, point.y};
        QZGrid::SnapToDocumentGrid(document->GetDocPrefs(), m_view.GetDrawingPlane(), p);
        point = POINT{p.x, p.y};
        return true;
    }

    bool CanSnapToPixels() override { return true; }
    bool IsZoomedToPixelGridThreshold() override {
        WQZDoc* document = m_view.GetQZDocument();
        if (!document) return false;
        // The length of one document pixel in base units, taken from the horizontal resolution
        // alone. If it is 4 units and the scale is 2, the pixel covers 8 device pixels, which just
        // reaches the threshold.
        const double pixel = UNITConvertUnitToBase(UNIT_PIXELS, document->GetDocPrefs().GetResolutionX(), 1);
        return pixel * m_view.GetZoom().GetScale() >= kPixelGridZoom;
    }
    // The outline is the one a new shape would get; whether the path counts as open depends on the
    // tool in use, not on the outline.
    bool GetDefaultOutline(SnapOutline& outline, bool& openPath) override {
        outline = OutlineOf(ShapeDrawState::NewObjectOutline());
        openPath = ActiveStateDrawsOpenLines();
        return true;
    }
    // Describes the first selected object, whatever else is selected.
    bool GetSelectionOutline(SnapOutline& outline, bool& openPath) override {
        const CDrawModel* model = Model();
        if (!model) return false;
        WNodeHandle node = model->GetFirstSelected();
        const NodeData* data = node ? model->GetData(node) : nullptr;
        // A group has no outline of its own to offer here, so the walk goes down through first
        // children until it meets something that is not a group. An empty group ends it with null
        // data, and the method returns false.
        while (data && data->objectType == OBJ_GROUP) {
            node = model->GetFirstChild(node);
            data = node ? model->GetData(node) : nullptr;
        }
        if (!data) return false;
        outline = OutlineOf(data->outline);
        openPath = false;
        return true;
    }
    const CDrawModel* GetDrawModel() override { return Model(); }
    // Walks the state stack from depth 0 until GetState returns null. States that do not implement
    // IPluginSnap are passed over, so a tool adds snap points just by implementing it.
    void AddStateSnapPoints(IObjectSnap* snap) override {
        const IDrawStateMachine& machine = m_view.GetStateMachine();
        for (int depth = 0; IDrawState* state = machine.GetState(depth); ++depth)
            if (auto* points = dynamic_cast<IPluginSnap*>(state)) points->AddSnapPoints(snap);
    }
    // Collects from the whole state stack, as AddStateSnapPoints does. Nodes are appended as
    // reported, so one named by two states appears twice.
    std::vector<WNodeHandle> GetObjectsInDrag() override {
        const IDrawStateMachine& machine = m_view.GetStateMachine();
        std::vector<WNodeHandle> carried;
        for (int depth = 0; IDrawState* state = machine.GetState(depth); ++depth)
            if (auto* drag = dynamic_cast<IDragSnapObjects*>(state)) {
                const std::vector<WNodeHandle> objects = drag->GetObjectsInDrag();
                carried.insert(carried.end(), objects.begin(), objects.end());
            }
        return carried;
    }
    CDrawlibDoc* GetDrawlibDocument() override { return m_view.GetDrawlibDocument(); }
    IDrawViewComponent* GetViewComponent() override { return &m_view; }
    // A client area without width or height has no visible area. Otherwise two opposite corners
    // are converted and sorted as in ComputePickRect, with the larger y as the top.
    bool GetVisibleArea(RECT& area) override {
        int width = 0, height = 0;
        m_view.GetClientSize(&width, &height);
        if (width <= 0 || height <= 0) return false;
        const DocumentPoint a = m_view.DeviceToDocument(0, 0), b = m_view.DeviceToDocument(width, height);
        area = RECT{Whole(std::min(a.x, b.x)), Whole(std::max(a.y, b.y)), Whole(std::max(a.x, b.x)),
                    Whole(std::min(a.y, b.y))};
        return true;
    }
    // A plane that exists but does not work is reported like a missing one, so the caller goes on
    // with flat coordinates.
    bool GetDrawingPlane(MATRIX& plane) override {
        const DrawingPlane* active = m_view.GetDrawingPlane();
        if (!active || !active->Works()) return false;
        plane = active->GetMatrix();
        return true;
    }

    const std::vector<std::pair<double, bool>>* GetDynamicGuideAngles() override {
        WQZApp* app = WQZApp::Get();
        return app ? &app->GetDynamicGuideAngles() : nullptr;
    }
    double PlaneAngle(double radians) override { return m_view.GetDrawingPlane()->TransformAngle(radians); }
    double FlatAngle(double radians) override { return m_view.GetDrawingPlane()->InverseTransformAngle(radians); }
    // Gives the length in the document's unit with the application's number of decimal places,
    // followed by a space and the unit's name. The result is empty when the document or the
    // preferences are missing.
    QvoString FormatDocumentLength(double units) override {
        WQZDoc* document = m_view.GetQZDocument();
        WAppPrefs* prefs = GetAppPrefs();
        if (!document || !prefs) return {};
        const CDocPrefs& doc = document->GetDocPrefs();
        const QvoString value =
            UNITConvToUnitAndStringEx(units, doc.GetUnit(), doc.GetResolutionX(), prefs->GetDecimalPlaces(), true);
        return QvoString::Format(L"%s %s", value.c_str(), UNITGetUnitAsString(doc.GetUnit(), 4).c_str());
    }

private:
    // Looked up afresh on each call, so no model pointer is kept past a change of document.
    const CDrawModel* Model() const {
        CDrawlibDoc* document = m_view.GetDrawlibDocument();
        return document ? document->GetDrawModel() : nullptr;
    }
    // Looks at the active base state, not at the states stacked on it.
    bool ActiveStateDrawsOpenLines() {
        IDrawState* state = m_view.GetStateMachine().GetActiveBaseState();
        if (!state) return false;
        const QvoString raw = state->GetStateIdString();
        QvoString id;
        // The table holds lower-case identifiers without braces, so the state's own string is
        // brought to that form first; "{7C391635-...}" would otherwise never match its entry.
        for (wchar_t ch : raw.view())
            if (ch != L'{' && ch != L'}') id += wchar_t(std::towlower(ch));
        return std::any_of(std::begin(kOpenLineStates), std::end(kOpenLineStates),
                           [&](const wchar_t* open) { return id == open; });
    }

    WQZView& m_view;
};

// The adapter is made first because the manager receives a bare pointer to it. The view's
// m_snapView owns it and has to keep it alive for as long as the manager uses it.
void WQZView::CreateSnapping() {
    m_snapView = std::make_shared<SnapView>(*this);
    m_snapping = std::make_unique<CSnappingManager>(m_snapView.get());
}

ISnappingManager* WQZView::GetSnappingManager() { return m_snapping.get(); }
