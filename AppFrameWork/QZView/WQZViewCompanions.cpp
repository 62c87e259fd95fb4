// The view's companions: the cross hair and the right-button commands it
// hands the tool libraries, the navigator's thumbnail (the small additional
// image) and the navigator, and the live zoom and pan of touch gestures and
// live resizing.
#include "AppFrameWork/QZView/WQZViewCompanions.h"


#include <cmath>

#include "AppFrameWork/QZApp/WQZApp.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFrameWork/QZView/ViewImageHost.h"
#include "AppFrameWork/ViewImage/WViewImageMgr.h"
#include "Raster/RIPDraw.h"
#include "AppFrameWork/ViewTools/ViewToolPreferences.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/LinkCalls.h"
#include "Framework/IAppFramework.h"
#include "ToolBase/IDrawState.h"
#include "DocEngine/PageGeometry.h"
#include "ToolBase/IQZStatusManager.h"
#include "ToolBase/IStateMachineApp.h"
#include "ToolBase/StateMachineFunctions.h"
#include "PickTool/Markers.h"
#include "Tools/NodeEditQuery.h"
#include "Tools/ObjectGeometry.h"
#include "TransientDraw/ObjectMgr.h"
#include "StateMachine/TextEditing/OnCanvasEditSession.h"
#include "StateMachine/TextEditing/TextFrameHitTest.h"

namespace {

// std::lround takes halves away from zero, so 2.5 gives 3 and -2.5 gives -3. Document points pass
// through here as well as device points, so a result may lie up to half a unit from the exact
// position.
POINT Rounded(double x, double y) { return POINT{int(std::lround(x)), int(std::lround(y))}; }

// Thumbnail rectangles keep y upwards with `top` the lower edge.
RECT ToThumbRect(const ZoomRect& r) {
    // The edges are rounded outwards so that the whole rectangle covers whatever the exact one
    // covered. With left 0.2, right 9.1 and y from -0.5 to 9.3 the result is left 0, top -1, right
    // 10, bottom 10.
    return RECT{LONG(std::floor(r.left)), LONG(std::floor(std::min(r.top, r.bottom))), LONG(std::ceil(r.right)),
                LONG(std::ceil(std::max(r.top, r.bottom)))};
}

Navigator::DocRect ToDocRect(const RECT& thumb) {
    return Navigator::DocRect{double(thumb.left), double(thumb.top), double(thumb.right), double(thumb.bottom)};
}

}  // namespace

// ---- the cross hair ----

bool WQZView::Companions::CrossHairView::IsCrossHairWanted() const {
    // Both conditions are read afresh on every call, so a change of the active view or of the
    // preference takes effect with the next mouse move.
    return GetActiveQZView() == m_view && QZPrefs::ViewTools::CrossHairCursor.GetValue();
}

// The caller gets a bare pointer and no share in the ownership: it stays good only while something
// else keeps the object manager alive.
Transient::IObjectMgr* WQZView::Companions::CrossHairView::GetTransientObjectMgr() {
    return m_view->GetTransientObjectMgr().get();
}

// Without an application object the name is empty, and SetAppCursorName then does nothing, so a
// caller can save and restore the name without testing for the application.
QvoString WQZView::Companions::CrossHairView::GetAppCursorName() const {
    WQZApp* app = WQZApp::Get();
    return app ? app->GetCursorName() : QvoString();
}

void WQZView::Companions::CrossHairView::SetAppCursorName(const QvoString& name) {
    if (WQZApp* app = WQZApp::Get()) app->SetCursorName(name);
}

// Runs for each mouse move that TrackCrossHair lets through. The wish for a cross hair is tested
// first, so the same call that finds the view inactive or the preference off also takes a shown
// cross hair away.
void WQZView::Companions::OnMouseMoveForCrossHair(POINT device) {
    // Over a view that is not the active one the normal cursor stays.
    if (!m_crossHairView.IsCrossHairWanted()) {
        if (m_crossHair.IsShown()) m_crossHair.Hide();
        return;
    }
    if (!m_crossHair.IsShown()) m_crossHair.Show();
    // The position is kept in device pixels, not in document units. After a scroll or zoom the
    // pointer still has the same pixel but lies over another document point, which
    // MoveCrossHairToPointer works out from this value.
    m_lastPointer = device;
    const DocumentPoint d = m_view->GetZoom().DeviceToDocument(device.x, device.y);
    m_crossHair.Update(Rounded(d.x, d.y));
}

// Updates the cross hair without a mouse move, converting the remembered pixel with the current
// zoom. Until a first move has been recorded there is no position to convert, and the call does
// nothing.
void WQZView::Companions::MoveCrossHairToPointer() {
    if (!m_crossHair.IsShown() || !m_lastPointer) return;
    const DocumentPoint d = m_view->GetZoom().DeviceToDocument(m_lastPointer->x, m_lastPointer->y);
    m_crossHair.Update(Rounded(d.x, d.y));
}

// The first point belongs to the upper left corner of the client area, the second to the lower
// right. They are not sorted: document y grows upwards, so the first normally has the larger y.
std::pair<POINT, POINT> WQZView::Companions::CrossHairView::VisibleDocumentCorners() const {
    int width = 0, height = 0;
    m_view->GetClientSize(&width, &height);
    const DocumentPoint a = m_view->GetZoom().DeviceToDocument(0, 0);
    const DocumentPoint b = m_view->GetZoom().DeviceToDocument(width, height);
    return {Rounded(a.x, a.y), Rounded(b.x, b.y)};
}

// The handle is tested first because GetCapture returns null when no window of the thread holds
// the capture. Without the test a view that has no window yet would compare null with null and
// claim the capture.
bool WQZView::Companions::CrossHairView::HoldsMouseCapture() const {
    return m_view->GetViewHandle() && ::GetCapture() == m_view->GetViewHandle();
}

HWND WQZView::Companions::CrossHairView::GetWindowHandle() const { return m_view->GetViewHandle(); }

// ---- the context menu ----

POINT WQZView::Companions::ContextMenuView::ClientToScreen(POINT p) const {
    ::ClientToScreen(m_view->GetViewHandle(), &p);
    return p;
}

// The point comes by value and the Win32 function converts this copy in place, so the caller's
// point stays as it was. The leading :: is needed because the method hides the global function of
// the same name.
POINT WQZView::Companions::ContextMenuView::ScreenToClient(POINT p) const {
    ::ScreenToClient(m_view->GetViewHandle(), &p);
    return p;
}

POINT WQZView::Companions::ContextMenuView::ClientToDocument(POINT p) const {
    const DocumentPoint d = m_view->GetZoom().DeviceToDocument(p.x, p.y);
    return Rounded(d.x, d.y);
}

// Collects what the choice of a right-button command depends on. The point arrives in document
// units and is turned back into device pixels for the text frame and marker tests. Without a
// document model only the two state identifiers are filled in and the other facts keep their
// defaults.
QZCore::ContextMenuFacts WQZView::Companions::ContextMenuView::FactsAt(POINT d, int, int) {
    QZCore::ContextMenuFacts facts;
    facts.activeState = StateMachine::GetActiveStateIdentifier();
    facts.activeBaseState = StateMachine::GetActiveBaseStateIdentifier();
    CDrawlibDoc* document = m_view->GetDrawlibDocument();
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    if (!model) return facts;
    facts.firstSelected = model->GetFirstSelected();
    // Two device pixels of tolerance, as the pick tool detects.
    const double tolerance = 2.0 / std::max(1e-9, m_view->GetZoom().GetScale());
    // The tolerance grows as the view zooms out: a scale of 0.5 gives 4 document units, a scale of
    // 4 gives 0.5. The lower bound of 1e-9 keeps a scale of zero from causing a division by zero.
    facts.objectUnderPoint = TopmostObjectAt(*model, DocumentPoint{double(d.x), double(d.y)}, tolerance);
    facts.textEditing = IsCurrentEditTextFrame(document);
    // The frame under the point and the edited frame are looked up only during text editing;
    // otherwise both keep their defaults.
    if (facts.textEditing) {
        const DevicePoint device = m_view->GetZoom().DocumentToDevice({double(d.x), double(d.y)});
        facts.textFrameUnderPoint = bool(FindTextFrameAtPoint(*m_view, device));
        facts.editedFrame = GetCurrentEditTextFrame(document);
    }
    facts.nodeEditing = CRVIsNodeEditEnabled(document);
    // The move (centre) marker stands for the whole selection.
    const DevicePoint device = m_view->GetZoom().DocumentToDevice({double(d.x), double(d.y)});
    facts.onMarker = PickTool::CursorOnMarker(m_view, device.x, device.y) == PickTool::kCentreMarker;
    // The document needs no test of its own here: the model came from it, and the method has
    // already returned if there was no model.
    if (facts.onMarker) facts.markerObject = document->TreeMgr().GetFirstSelected(3);
    return facts;
}

// An empty target returns early and leaves the selection alone. So does a target that is already
// selected, even without Shift: with five objects selected, a click on one of them keeps all five
// for the menu that follows.
void WQZView::Companions::ContextMenuView::SelectAsPickTool(POINT, const WNodeHandle& target, int shift, int) {
    WQZDoc* document = m_view->GetQZDoc();
    if (!document || !target) return;
    CDrawModel* model = document->GetDrawModel();
    // A click on an object of the selection keeps the selection; Shift adds it.
    if (model && model->IsSelected(target)) return;
    document->SelectNode(target, shift ? 1 : 2, 0);
}

// Without a document the distort mode falls back to 1, so the pick display is set in either case.
void WQZView::Companions::ContextMenuView::RedrawSelectionBox() {
    WQZDoc* document = m_view->GetQZDoc();
    m_view->SetPickDisplay(document ? document->GetDistortMode() : 1, true, true, false);
}

void WQZView::Companions::ContextMenuView::DescribeSelection() {
    if (IQZStatusManager* status = GetStateMachineApp().GetStatusManager())
        status->ShowSelectionStatus(WDSMSelect::OfView(m_view));
}

// This point is recorded in screen coordinates, while the empty-area and object menus record
// client coordinates. Whoever reads m_lastMenu has to look at the kind before using the point.
void WQZView::Companions::ContextMenuView::ShowProviderMenu(POINT screen) { Record(L"provider", screen); }

void WQZView::Companions::ContextMenuView::ShowEmptyAreaMenu(POINT client) {
    ShowChosenMenu(L"empty", QZCore::ChooseSpaceClickMenu(MenuFacts(WNodeHandle(), client)), WNodeHandle(), client);
}

// An empty target does not reach ChooseObjectClickMenu; it gets a fixed choice with an empty guid
// and is recorded under the kind "empty", as a click on the empty area would be.
void WQZView::Companions::ContextMenuView::ShowObjectMenu(const WNodeHandle& target, POINT client) {
    const QZCore::ViewMenuChoice choice =
        target ? QZCore::ChooseObjectClickMenu(MenuFacts(target, client), GUID{}) : QZCore::ViewMenuChoice{{}, true, false};
    ShowChosenMenu(target ? L"object" : L"empty", choice, target, client);
}

// Gathers the facts for the two menu choosers. Each source that may be absent, be it the document,
// the application or the model, is tested separately, so a missing one leaves only its own facts
// at their defaults.
QZCore::ViewMenuFacts WQZView::Companions::ContextMenuView::MenuFacts(const WNodeHandle& target, POINT client) const {
    QZCore::ViewMenuFacts facts;
    facts.activeState = StateMachine::GetActiveStateIdentifier();
    facts.baseState = StateMachine::GetActiveBaseStateIdentifier();
    facts.temporaryStateMode = BaseDrawState::GetTemporaryStateMode() != 0;
    facts.objectType = target.GetObjectType();
    CDrawlibDoc* document = m_view->GetDrawlibDocument();
    facts.blendGroup = document && LNKIsBlendLinkGroup(document, target);
    if (CDrawlibApp* app = WQZApp::Get()) {
        facts.zoomRightClickZoomsOut = app->GetAppPrefs().GetZoomRightClickZoomsOut();
        facts.panRightClickZoomsOut = app->GetAppPrefs().GetPanRightClickZoomsOut();
    }
    if (const CDrawModel* model = document ? document->GetDrawModel() : nullptr) {
        const POINT d = ClientToDocument(client);
        const ZoomRect page = ActivePageRect(*model);
        // Document y grows upwards, so bottom is the smaller bound. All four edges count as on the
        // page: with bottom 0 and top 1000, a y of 1000 is inside and 1001 is not.
        facts.onPage = d.x >= page.left && d.x <= page.right && d.y >= page.bottom && d.y <= page.top;
    }
    return facts;
}

// Carries out a choice in one of two ways. A zoom-out wins over any menu: the command goes to the
// main frame and the record has no guid. Otherwise the guid of the menu is settled and recorded.
void WQZView::Companions::ContextMenuView::ShowChosenMenu(const wchar_t* kind, const QZCore::ViewMenuChoice& choice,
                                                          const WNodeHandle& target, POINT client) {
    if (choice.zoomOut) {
        // The command is posted, not sent, so the main frame handles it only after the current
        // message has been dealt with. With no main frame nothing is posted, but the zoom-out is
        // still recorded.
        if (HWND main = IAppFramework::GetInstance() ? IAppFramework::GetInstance()->GetMainFrameWindow() : nullptr)
            ::PostMessageW(main, WM_COMMAND, QZCore::kRightClickZoomOutCommand, 0);
        Record(kind, client, QvoString(), true);
        return;
    }
    QvoString guid = choice.guid;
    // For an object menu the guid worked out here from the target and the number of selected
    // objects replaces the one in the choice.
    if (choice.objectMenu) {
        QZCore::ObjectMenuFacts facts;
        facts.node = target;
        CDrawlibDoc* document = m_view->GetDrawlibDocument();
        const CDrawModel* model = document ? document->GetDrawModel() : nullptr;
        facts.selectedCount = model ? model->GetSelectionCount() : 0;
        // Without an answer of the pick data source, bitmaps may overprint.
        facts.bitmapOverprintAvailable = true;
        guid = QZCore::GetObjectContextMenuGuid(facts, false);
    }
    Record(kind, client, guid);
}

// Each call overwrites the previous record, so only the latest menu or zoom-out can be read back.
void WQZView::Companions::ContextMenuView::Record(const wchar_t* kind, POINT point, const QvoString& guid,
                                                  bool zoomedOut) {
    // Headless, the menu the user-interface manager would show is kept.
    m_lastMenu = ShownMenu{kind, point, guid, zoomedOut};
}

// ---- the navigator's thumbnail ----

CDrawModel* WQZView::Companions::ThumbnailView::GetDocumentModel() {
    // The result is null when the view has no document or the document no model. GetCurrentPage
    // then answers with an empty handle and GetPageRects with an empty list.
    CDrawlibDoc* document = m_view->GetDrawlibDocument();
    return document ? document->GetDrawModel() : nullptr;
}

WNodeHandle WQZView::Companions::ThumbnailView::GetCurrentPage() {
    CDrawModel* model = GetDocumentModel();
    return model ? model->GetActivePage() : WNodeHandle();
}

// Only the active page is reported, so the list has one entry, or none without a model.
std::vector<RECT> WQZView::Companions::ThumbnailView::GetPageRects() {
    const CDrawModel* model = GetDocumentModel();
    if (!model) return {};
    return {ToThumbRect(ActivePageRect(*model))};
}

RECT WQZView::Companions::ThumbnailView::GetDisplayArea() { return ToThumbRect(ViewDisplayArea(GetDocumentModel())); }

COLORREF WQZView::Companions::ThumbnailView::GetCanvasColour() { return RGB(255, 255, 255); }

// Both corners are converted and the result is rounded outwards. If the corners fall on (0.4,
// 99.6) and (50.2, 10.7), the result is left 0, top 10, right 51, bottom 100, with the lower edge
// in top.
RECT WQZView::Companions::ThumbnailView::DeviceToLogical(const RECT& device) {
    const DocumentPoint a = m_view->GetZoom().DeviceToDocument(device.left, device.top);
    const DocumentPoint b = m_view->GetZoom().DeviceToDocument(device.right, device.bottom);
    return ToThumbRect(ZoomRect::FromCorners({a.x, a.y}, {b.x, b.y}));
}

RECT WQZView::Companions::ThumbnailView::GetVisibleLogicalRect() {
    int width = 0, height = 0;
    m_view->GetClientSize(&width, &height);
    return DeviceToLogical(RECT{0, 0, width, height});
}

void WQZView::Companions::ThumbnailView::ZoomToRect(const RECT& logical) {
    m_view->GetZoom().ZoomToRect(
        ZoomRect::FromCorners({double(logical.left), double(logical.top)}, {double(logical.right), double(logical.bottom)}));
    m_view->InvalidateRect(nullptr, true);
}

// ---- the navigator ----

bool WQZView::Companions::NavigatorHost::HasThumbnail() { return m_companions->m_smallImage != nullptr; }

// Like the other methods here that use the thumbnail, this one reads m_smallImage without testing
// it, so HasThumbnail must hold before it is called.
bool WQZView::Companions::NavigatorHost::ThumbnailNeedsUpdate() { return !m_companions->m_smallImage->IsComplete(); }

// Draws in the caller's own time and returns at the first step that reports true. The limit of
// 100000 steps keeps a thumbnail that never gets there from blocking for ever; after it IsComplete
// gives the answer.
bool WQZView::Companions::NavigatorHost::UpdateThumbnail() {
    // Headless there is no idle time to draw in: the thumbnail is finished now.
    for (int step = 0; step < 100000; ++step)
        if (m_companions->m_smallImage->DrawStep(4, false, false, 0)) return true;
    return m_companions->m_smallImage->IsComplete();
}

void WQZView::Companions::NavigatorHost::KeepVisibleOnPage() { m_companions->m_smallImage->KeepViewInArea(); }

Navigator::DocRect WQZView::Companions::NavigatorHost::ThumbnailPageRect() {
    return ToDocRect(m_companions->m_smallImage->GetArea());
}

int WQZView::Companions::NavigatorHost::ThumbnailBaseSize() { return kSmallImageSize; }

// Goes through the thumbnail view, so the navigator gets the visible area with the same outward
// rounding as the thumbnail does.
Navigator::DocRect WQZView::Companions::NavigatorHost::VisibleDocRect() {
    return ToDocRect(m_companions->m_thumbnailView.GetVisibleLogicalRect());
}

void WQZView::Companions::NavigatorHost::ScrollPointToCorner(POINT d) {
    m_view->GetZoom().ScrollPointToCorner(DocumentPoint{double(d.x), double(d.y)});
}

void WQZView::Companions::NavigatorHost::SetScrollingActive(bool active) { m_view->GetZoom().SetScrollingActive(active); }

void WQZView::Companions::NavigatorHost::RefreshAfterPan() {
    m_view->InvalidateRect(nullptr, true);
    m_view->DispatchViewMessage(WM_VSCROLL, 0, 0);
}

bool WQZView::Companions::NavigatorHost::DrawThumbnail(HDC dc, const Navigator::DocRect& extent, int width,
                                                       int height) {
    RIPImage* image = nullptr;
    // The extent's bottom goes into the top field because thumbnail rectangles keep the lower edge
    // there. Swapping the two would turn the area upside down for RenderScaled.
    const RECT area{LONG(extent.left), LONG(extent.bottom), LONG(extent.right), LONG(extent.top)};
    if (!m_companions->m_smallImage->RenderScaled(&image, area, SIZE{width, height}) || !image) return false;
    const bool drawn = RIPDisplayImageRect(image, dc, RECT{0, 0, width, height});
    // The rendered image belongs to this method and must be destroyed whether or not it could be
    // displayed, which is why the result is kept in a variable first.
    RIPDestroyImage(image);
    return drawn;
}

bool WQZView::Companions::NavigatorHost::IsThumbnailFinished() { return m_companions->m_smallImage->IsComplete(); }

// Does a single step per call, unlike UpdateThumbnail, which loops. The callback is tested before
// use because calling an empty std::function throws.
void WQZView::Companions::NavigatorHost::RenderThumbnailFurther(const std::function<void()>& progress) {
    if (m_companions->m_smallImage->DrawStep(4, false, false, 0) && progress) progress();
}

// ---- live resizing ----

void WQZView::Companions::LiquidView::ClearTransformNotSimple() {
    if (auto* images = m_view->GetViewImageManager()) images->ClearTransformNotSimple();
}

void WQZView::Companions::LiquidView::InvalidateTransientObjects() { m_view->GetTransientObjectMgr()->InvalidateAll(); }

void WQZView::Companions::LiquidView::NoteTransform(const double (&m)[6]) {
    if (auto* images = m_view->GetViewImageManager()) images->NoteTransform(MATRIX::FromRecord(m[0], m[1], m[2], m[3], m[4], m[5]));
}

// ---- the companions ----

WQZView::Companions::Companions(WQZView& view)
    : m_view(&view),
      m_crossHairView(view),
      m_crossHair(m_crossHairView),
      m_contextMenuView(view),
      m_thumbnailView(view),
      m_navigatorHost(view, *this),
      m_smallImage(std::make_unique<ViewImage::CNavigatorThumbImg>(&m_thumbnailView, kSmallImageSize)) {}

// Members are destroyed in the reverse order of their declaration. The small image was given a
// pointer to m_thumbnailView and the navigator one to m_navigatorHost, so those two need to be
// declared ahead of their users.
WQZView::Companions::~Companions() = default;

int WQZView::Companions::OnRightButtonMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return m_rmbCommands.OnMessage(m_contextMenuView, message, wParam, lParam);
}

bool WQZView::Companions::RenderImages(bool flag) {
    (void)flag;  // the images' own switches: no separations, no lens
    return m_smallImage->DrawStep(4, false, false, 0);
}

// With render set, a missing raster is drawn before the call returns, which can take as long as
// the whole thumbnail. A raster that exists is returned as it is, even if unfinished, and the
// result can still be null.
RIPImage* WQZView::Companions::GetAdditionalViewImage(bool render) {
    if (!m_smallImage->GetRaster() && render) m_navigatorHost.UpdateThumbnail();
    return m_smallImage->GetRaster();
}

// The new navigator is constructed before the assignment destroys an earlier one. If it cannot be
// opened it is dropped again, so after a false return there is no navigator at all.
bool WQZView::Companions::ShowNavigator(POINT screenPoint) {
    m_navigator = std::make_unique<Navigator::CNavigator>(&m_navigatorHost, screenPoint);
    if (m_navigator->Open()) return true;
    m_navigator.reset();
    return false;
}

// With the page sorter shown nothing is switched. The zooming flag then stays as it was, and since
// UpdateTouchZoom and EndLiveZoom test that flag, the rest of a gesture begun there has no effect
// on the zoom.
void WQZView::Companions::BeginLiveZoom(POINT) {
    if (m_view->IsPageSorterShown()) return;
    m_view->GetZoom().SetZoomingActive(true);
    m_drawingEnabled = false;
    if (auto* images = m_view->GetViewImageManager()) images->SetWaitCursorAllowed(false);
}

// Does nothing unless a live zoom is active, so an end without a beginning neither enables drawing
// nor causes a redraw. The redraw comes last, once drawing is enabled again.
void WQZView::Companions::EndLiveZoom() {
    if (!m_view->GetZoom().IsZoomingActive()) return;
    m_view->GetZoom().SetZoomingActive(false);
    m_drawingEnabled = true;
    if (auto* images = m_view->GetViewImageManager()) images->SetWaitCursorAllowed(true);
    m_view->InvalidateRect(nullptr, true);
}

// Unlike BeginLiveZoom this does not test for the page sorter. It also turns on the scroll
// preview, which a live zoom does not use.
void WQZView::Companions::BeginLivePan(POINT) {
    m_view->GetZoom().SetPanningActive(true);
    m_drawingEnabled = false;
    if (auto* images = m_view->GetViewImageManager()) {
        images->SetWaitCursorAllowed(false);
        images->SetScrollPreviewShown(true);
    }
}

void WQZView::Companions::EndLivePan() {
    if (!m_view->GetZoom().IsPanningActive()) return;
    m_view->GetZoom().SetPanningActive(false);
    m_drawingEnabled = true;
    if (auto* images = m_view->GetViewImageManager()) images->SetWaitCursorAllowed(true);
    m_view->InvalidateRect(nullptr, true);
}

// The scale at the start has to be stored before the first update, because each update's factor is
// relative to it. The centre is in screen coordinates; UpdateTouchZoom converts it to client
// pixels.
void WQZView::Companions::BeginTouchZoom(POINT centre) {
    m_gesture = true;
    m_zoomAtStart = m_view->GetZoom().GetScale();
    m_gestureCentre = centre;
    BeginLiveZoom(centre);
}

void WQZView::Companions::UpdateTouchZoom(double scale, double offsetX, double offsetY) {
    WQZZoomManager& zoom = m_view->GetZoom();
    if (!zoom.IsZoomingActive()) return;
    POINT point = Rounded(m_gestureCentre.x + offsetX, m_gestureCentre.y + offsetY);
    ::ScreenToClient(m_view->GetViewHandle(), &point);
    // The fixed point is found with the zoom still in force, before ZoomAbout changes it. The new
    // scale is the factor times the one at the start, not the current one: from 0.5, factors of 2
    // and then 3 give 1.0 and then 1.5.
    const DocumentPoint d = zoom.DeviceToDocument(point.x, point.y);
    zoom.ZoomAbout(scale * m_zoomAtStart, {d.x, d.y});
}

// The gesture flag is cleared even when no live zoom was active, as BeginTouchZoom sets it in that
// case too.
void WQZView::Companions::EndTouchZoom() {
    EndLiveZoom();
    m_gesture = false;
}

void WQZView::Companions::BeginTouchPan(POINT point) {
    m_gesture = true;
    m_panStart = m_lastPan = point;
    BeginLivePan(point);
}

// Offsets count from the start of the gesture, while ScrollBy takes steps, so the last position is
// subtracted. From x 100, offsets of 10.4 and then 20.6 give positions 110 and 121 and steps of 10
// and 11. Rounding the position and not the step keeps errors from adding up.
void WQZView::Companions::UpdateTouchPan(double offsetX, double offsetY) {
    WQZZoomManager& zoom = m_view->GetZoom();
    if (!zoom.IsPanningActive()) return;
    // TODO: with the page sorter shown the offset moves the sorter's scroll positions.
    const POINT next = Rounded(m_panStart.x + offsetX, m_panStart.y + offsetY);
    zoom.ScrollBy(next.x - m_lastPan.x, next.y - m_lastPan.y);
    m_lastPan = next;
}

void WQZView::Companions::EndTouchPan() {
    EndLivePan();
    m_gesture = false;
}

// Once the preference is off, moves still go through while the cross hair is registered, because
// OnMouseMoveForCrossHair is what hides it.
void WQZView::TrackCrossHair(POINT device) {
    // The companions are made only once the cross hair is wanted.
    if (!QZPrefs::ViewTools::CrossHairCursor.GetValue() && !(m_companions && m_companions->IsCrossHairRegistered()))
        return;
    GetCompanions().OnMouseMoveForCrossHair(device);
}

// Creates no companions: without them there is no cross hair to move.
void WQZView::MoveCrossHairs() {
    if (m_companions && QZPrefs::ViewTools::CrossHairCursor.GetValue()) m_companions->MoveCrossHairToPointer();
}

// The companions are made on first use and keep a pointer back to this view, so no copy of the
// shared pointer may be used after the view is gone.
WQZView::Companions& WQZView::GetCompanions() {
    if (!m_companions) m_companions = std::make_shared<Companions>(*this);
    return *m_companions;
}

bool WQZView::ShowNavigator(POINT screenPoint) { return GetCompanions().ShowNavigator(screenPoint); }
