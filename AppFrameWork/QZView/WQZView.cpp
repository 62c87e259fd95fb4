/*
 * Connects a document view to its native window: callbacks from the window update the zoom
 * mapping, drive the off-screen image and pass input on to the view's state machine. The zoom
 * manager reaches back into the view through ZoomHost, which also collects pans that cannot run
 * during a redraw until PaintWindow applies them. DispatchViewMessage is the gate to the machine;
 * size and scroll handlers change the zoom first and dispatch afterwards, so tools see the new
 * mapping. The zoom manager is made lazily, so code using m_zoom directly relies on an earlier
 * EnsureZoom. Active view and active machine are application-wide, and teardown releases them only
 * where they still point at this view.
 */
#include "AppFrameWork/QZView/WQZView.h"
#include "AppFrameWork/QZView/WQZViewCompanions.h"
#include "AppFunctionalCore/Links/LinksSource.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "AppFrameWork/DragDrop/WQZViewDropTarget.h"
#include "AppFrameWork/QZApp/WQZApp.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFrameWork/QZView/ViewImageHost.h"
#include "AppFrameWork/QZView/ViewWindowCalls.h"
#include "AppFrameWork/ViewFrame/CViewFrameMgr.h"
#include "AppFrameWork/ViewImage/WViewImageMgr.h"
#include "snapping/SnappingManager.h"
#include "Framework/IAppFramework.h"
#include "DocEngine/CDrawlibApp.h"
#include "DocEngine/PageGeometry.h"
#include "Raster/CgiDC.h"
#include "StateMachine/States/CStateRollOver.h"
#include "ToolBase/StateIdTable.h"
#include "ToolBase/StateMachineFunctions.h"
#include "ToolBase/WDrawStatBar.h"
#include "Tools/ObjectGeometry.h"
#include "Win32/Messages.h"
#include "Win32/Paint.h"
#include "Win32/Windows.h"

namespace {

// Counts from 1, unlike the serial numbers below, which start at 0. The plain counter relies on
// views being made on one thread.
uint32_t NextViewNumber() {
    static uint32_t next = 0;
    return ++next;
}

// Serial numbers are never reused within a process.
uint32_t NextSerialNumber() {
    // Post-increment makes 0 the first view's valid serial number, so 0 cannot stand for "no
    // view".
    static uint32_t next = 0;
    return next++;
}

// The keys of Middle-Eastern keyboards held down, shared by all views.
uint32_t g_shiftFlags = 0;

// Goes straight to the machine through SendStateMachineMessage; IsStateMachineMessage does not
// list it, so DispatchViewMessage would turn it away.
constexpr uint32_t kStateMachineCallMessage = 16389;

}  // namespace

// What the zoom manager asks of the view.
class WQZView::ZoomHost : public IZoomManagerHost {
public:
    // Runs while the view is still being constructed, so it may only keep the reference and not
    // call through it.
    explicit ZoomHost(WQZView& view) : m_view(view) {}
    void GetClientSize(int* width, int* height) override { m_view.GetClientSize(width, height); }
    // A new mapping: the last snap's feedback no longer sits where it was found.
    void ResetSnappingData() override {
        if (m_view.m_snapping) m_view.m_snapping->ClearFeedback();
    }
    HWND GetScrollBarCtrl(int bar) override { return m_view.GetScrollBarCtrl(bar); }
    ZoomRect GetDisplayArea() override {
        CDrawlibDoc* document = m_view.GetDrawlibDocument();
        return ViewDisplayArea(document ? document->GetDrawModel() : nullptr);
    }
    // The id picks the tick: the repeat timer flushes scroll painting, any other id posts the end
    // of the scroll. Capturing the view by reference is sound because the tick is stored in the
    // view's own timer map. StartViewTimer answers the id itself, so id 0 would read here as a
    // failure.
    bool StartViewTimer(uint64_t id, unsigned milliseconds) override {
        WQZView& view = m_view;
        return m_view.StartViewTimer(id, milliseconds, [&view, id] {
            WQZZoomManager& zoom = view.GetZoom();
            if (id == WQZZoomManager::kRepeatTimerId)
                zoom.FlushScrollPaint();
            else
                zoom.PostEndScroll();
        }) != 0;
    }
    bool StopViewTimer(uint64_t id) override { return m_view.StopViewTimer(id) != 0; }
    void InvalidateWholeView(bool erase) override { m_view.InvalidateRect(nullptr, erase); }
    int GetRedrawDepth() override { return m_view.m_imageHost->GetInterruptInfo()->paintDepth; }
    void MarkRedrawInterrupted() override { m_view.m_imageHost->GetInterruptInfo()->interrupted = true; }
    // Pans add up rather than replace each other: (3, 0) followed by (4, -2) is owed as (7, -2).
    void AddPendingScroll(int dx, int dy) override {
        m_pendingX += dx;
        m_pendingY += dy;
    }
    void ScrollImage(int dx, int dy) override { m_view.m_imageMgr->Scroll(dx, dy); }
    bool HasPendingPaint() override { return m_view.m_imageHost->GetInterruptInfo()->GetPaintPending() == 1; }
    // The pending region is invalidated and the repaint requested before the window is updated, so
    // that the immediate update has an area to paint.
    void RepaintPendingNow() override {
        m_view.m_imageHost->GetInterruptInfo()->InvalidatePendingPaintRegion(false);
        m_view.m_imageHost->RequestRepaint();
        m_view.m_imageHost->UpdateWindowNow();
    }
    void UpdateRulers() override { m_view.UpdateRulerScale(); }
    // Posting lets the current call finish before the message is handled. Without a window the
    // message is dropped.
    void PostViewMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (HWND window = m_view.GetViewHandle()) ::PostMessageW(window, message, wParam, lParam);
    }
    void OnZoomChanged() override { m_view.InvalidateRect(nullptr, true); }
    void MoveCrossHairs() override { m_view.MoveCrossHairs(); }

    // Pans owed while a redraw was under way; taken after the paint.
    POINT TakePendingScroll() {
        // The sums are cleared before the caller scrolls, so a pan owed once is applied once, and
        // pans added during that scroll start from zero.
        const POINT owed{m_pendingX, m_pendingY};
        m_pendingX = m_pendingY = 0;
        return owed;
    }

private:
    WQZView& m_view;
    int m_pendingX = 0, m_pendingY = 0;
};

// The image manager keeps a raw pointer to the image host, so the host is made first; its earlier
// declaration also makes it outlive the manager. Snapping comes last, when the other parts exist.
// The window, the zoom manager and the start of the machine are left for later.
WQZView::WQZView(WQZDoc* document, QvoString viewGuid)
    : CDrawlibView(document),
      m_zoomHost(std::make_unique<ZoomHost>(*this)),
      m_viewGuid(std::move(viewGuid)),
      m_viewNumber(NextViewNumber()),
      m_serialNumber(NextSerialNumber()),
      m_stateMachine(this) {
    m_imageHost = std::make_unique<ViewImageHost>(*this);
    m_imageMgr = std::make_unique<ViewImage::WViewImageMgr>(m_imageHost.get());
    CreateSnapping();
}

WQZView::~WQZView() {
    // The snapping manager takes its feedback down while the view is whole.
    m_snapping.reset();
    // The sorter goes while the view it draws in is whole.
    if (GetPageImageManager()) LeavePageSorter();
    // m_window is emptied before the window is destroyed, so calls that come back during
    // destruction find no window. m_frame stays set until afterwards, because OnWindowDestroy
    // still uses it.
    DestroyViewWindow(std::exchange(m_window, nullptr));
    if (m_frame) m_frame->SetQZView(nullptr);
    // Empty when the view sits in a frame made elsewhere; that frame is only told to forget the
    // view.
    m_ownedFrame.reset();
    m_frame = nullptr;
    // Both pointers are shared by all views, hence the comparisons: closing a background view must
    // not deactivate the one in use.
    if (CDrawlibApp* app = CDrawlibApp::GetDrawlibApp(); app && app->GetActiveView() == this) app->SetActiveView(nullptr);
    if (SMGetActiveStateMachine() == &m_stateMachine) SMSetActiveStateMachine(nullptr);
    m_timers.clear();
}

WQZDoc* WQZView::GetQZDocument() const { return dynamic_cast<WQZDoc*>(CDrawlibView::GetDocument()); }

void WQZView::CloseInPlaceOleItem() { m_inPlaceItemActive = false; }

void WQZView::DeactivateDocumentView(int, int, void*) { m_documentViewActive = false; }

void WQZView::StartStateMachine() {
    if (m_started) return;
    // Set before Start, so that a state calling GetStateMachine while the machine starts gets the
    // machine instead of starting it a second time.
    m_started = true;
    m_stateMachine.Start();
}

DrawStateMachine& WQZView::GetStateMachine() {
    StartStateMachine();
    return m_stateMachine;
}

void WQZView::EnsureZoom() {
    if (!m_zoom) m_zoom = std::make_unique<WQZZoomManager>(m_zoomHost.get());
}

WQZZoomManager& WQZView::GetZoom() {
    EnsureZoom();
    return *m_zoom;
}

void WQZView::ShowPageCorner() {
    constexpr int kMarginPixels = 16;
    CDrawlibDoc* document = GetDrawlibDocument();
    const CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    if (!model) return;
    const ZoomRect page = ActivePageRect(*model);
    // Dividing pixels by the scale gives document units: at a scale of 2 the 16-pixel margin is 8
    // units. Document y grows upwards, so adding the margin to the top moves the origin above the
    // page. m_zoom must exist and its scale be calculated before this runs.
    const double margin = kMarginPixels / m_zoom->GetScale();
    m_zoom->SetOrigin(DocumentPoint{page.left - margin, page.top + margin});
}

HWND WQZView::GetViewHandle() const { return GetViewWindowHandle(m_window); }

bool WQZView::CreateViewWindow() {
    if (m_window) return true;
    IAppFramework* framework = IAppFramework::GetInstance();
    HWND main = framework ? framework->GetMainFrameWindow() : nullptr;
    if (!main) return false;
    // The frame holds the view; made here, it goes with the view.
    auto frame = std::make_unique<CViewFrameMgr>();
    // The frame stays in a local until it has been created, so every early return destroys it and
    // leaves the view unchanged.
    frame->SetDocumentBinding(QvoUtils::Any(GetQZDocument()));
    try {
        if (!frame->CreateItemIn(main)) return false;
    } catch (const std::exception&) {
        return false;
    }
    RECT area{};
    ::GetClientRect(main, &area);
    // The status bar keeps the foot of the main frame.
    if (WQZApp* app = WQZApp::Get(); app && app->GetDrawStatusBar()) area.bottom -= WDrawStatBar::kHeight;
    frame->MoveWindow(0, 0, area.right - area.left, area.bottom - area.top);
    m_ownedFrame = std::move(frame);
    // Ownership is taken before hosting, so the frame already has its lasting owner while the
    // view's window is being made in it.
    return m_ownedFrame->HostView(*this);
}

bool WQZView::CreateWindowIn(CViewFrameMgr& frame) {
    if (m_window) return true;
    // The frame is set before the window is made, because OnWindowCreate runs inside that call and
    // refuses a window without one. That handler also stores m_window, which is why the returned
    // pointer is only tested. A refusal comes after m_window was stored, so the failure path
    // clears both.
    m_frame = &frame;
    ViewWindow* window = CreateViewWindowIn(*this, frame.GetSafeHwnd());
    if (!window) {
        m_window = nullptr;
        m_frame = nullptr;
        return false;
    }
    return true;
}

void WQZView::GetClientSize(int* width, int* height) const {
    // Without a window the zeroed rectangle remains and the size is 0 by 0.
    RECT client{};
    if (HWND window = GetViewHandle()) ::GetClientRect(window, &client);
    *width = client.right - client.left;
    *height = client.bottom - client.top;
}

HWND WQZView::GetScrollBarCtrl(int bar) const { return m_frame ? m_frame->GetScrollBarHandle(bar) : nullptr; }

// ---- window messages ----

int WQZView::OnWindowCreate(ViewWindow* window, CWnd* asWindow) {
    // Stored first: the client size that the zoom manager asks for through its host is read from
    // this window.
    m_window = window;
    EnsureZoom();
    StartStateMachine();
    m_zoom->CalculateZoom();
    // The bars get their fixed range before UpdateScrollBars places them. A bar the frame does not
    // supply is skipped.
    for (int bar : {SB_HORZ, SB_VERT})
        if (HWND control = GetScrollBarCtrl(bar)) ::SetScrollRange(control, SB_CTL, 0, 10000, FALSE);
    if (!m_frame) {
        if (WQZApp* app = WQZApp::Get()) app->ReportError(kNoFrameError, L"AppFrameWork/QZViewCmds", 959);
        // Answering -1 to WM_CREATE makes Windows destroy the window, and its creation then fails.
        return -1;
    }
    m_frame->SetQZView(this, asWindow);
    // Calculated again now that the frame knows the view: ShowPageCorner divides by the scale, and
    // the scroll bars follow from the origin it sets.
    m_zoom->CalculateZoom();
    ShowPageCorner();
    m_zoom->UpdateScrollBars(true, true);
    RegisterViewDropTarget(this, asWindow);  // without it the view takes no drags
    return 0;
}

void WQZView::OnWindowDestroy() {
    RevokeViewDropTarget(this);
    CDrawlibDoc* document = GetDrawlibDocument();
    // Paired with PopDocumentState at the end, so activation and state changes in between run
    // inside the pushed state. An early return added here would have to pop it too.
    if (document) document->PushDocumentState(0);
    CDrawlibApp* app = CDrawlibApp::GetDrawlibApp();
    // A successor is looked for only when this view is the active one, and only among the same
    // document's views.
    WQZView* next = nullptr;
    if (document && app && app->GetActiveView() == this)
        for (const auto& view : document->GetViews())
            if (view.get() != this)
                if ((next = dynamic_cast<WQZView*>(view.get()))) break;

    for (auto it = m_timers.begin(); it != m_timers.end();) {
        StopViewWindowTimer(m_window, it->first);
        // erase hands back the following iterator; incrementing the erased one would be invalid.
        it = m_timers.erase(it);
    }
    if (app && app->GetActiveView() == this) {
        // Activating the successor replaces the active view. Only without one are the active view
        // and this view's active machine cleared by hand.
        if (next) {
            next->Activate();
        } else {
            app->SetActiveView(nullptr);
            if (SMGetActiveStateMachine() == &m_stateMachine) SMSetActiveStateMachine(nullptr);
        }
    }
    // Uses the member and m_started instead of GetStateMachine, which would start a machine merely
    // to reset it.
    if (!next && m_started) m_stateMachine.EnterState(StateIds::kPick);
    if (m_frame) m_frame->SetQZView(nullptr);
    if (document) document->PopDocumentState();
}

void WQZView::OnWindowSize(int width, int height) {
    const RECT now{0, 0, width, height};
    const bool unchanged = m_clientRectKnown && now.left == m_clientRect.left && now.top == m_clientRect.top &&
                           now.right == m_clientRect.right && now.bottom == m_clientRect.bottom;
    EnsureZoom();
    const WOffScreenViewImage::ImageAttributes& image = m_imageMgr->GetOffScreenImage()->GetImageAttributes();
    const int oldWidth = m_clientRect.right - m_clientRect.left, oldHeight = m_clientRect.bottom - m_clientRect.top;
    // The same client area again (a frame relayout): the view stays centred
    // where it was. A remembered area without size has no centre to keep.
    if (unchanged && oldWidth > 0 && oldHeight > 0 && image.width == oldWidth && image.height == oldHeight) {
        // Reached only with an unchanged, non-empty area, so the divisions are defined and both
        // ratios are 1: 200 units shown across 800 pixels keep 100 units on each side of the
        // centre. The top takes the larger y because document y grows upwards.
        const ZoomRect shown = m_zoom->GetRealZoomRect();
        const ZoomPoint centre = shown.Center();
        const double halfWidth = shown.Width() / 2 * width / oldWidth;
        const double halfHeight = shown.Height() / 2 * height / oldHeight;
        const ZoomRect keep{centre.x - halfWidth, centre.y + halfHeight, centre.x + halfWidth, centre.y - halfHeight};
        m_zoom->RefreshClientSize();
        m_zoom->ZoomToRect(keep, false);
    }
    // Remembered only now, since the comparison above needs the previous area.
    m_clientRect = now;
    m_clientRectKnown = true;
    m_zoom->CalculateZoom();
    m_zoom->UpdateScrollBars(true, true);
    DispatchViewMessage(WM_SIZE, 0, 0);
    m_refreshPending = true;
}

void WQZView::OnWindowScroll(uint32_t message, int code, int position) {
    // The scroll is carried out before the machine hears of it, so a tool that converts points
    // uses the new origin.
    GetZoom().OnScroll(message, code, position, false);
    DispatchViewMessage(message, 0, 0);
}

bool WQZView::OnEraseBackground(HDC dc) {
    __CGIDC* context = CgiAttachHDC(dc);
    const bool notUsingImage = m_imageMgr->EraseBackground(context);
    if (context) CgiDeleteDC(context);
    // The manager's answer is turned round: an erase that did not use the image reports false, so
    // Windows still treats the background as not erased.
    return !notUsingImage;
}

void WQZView::PaintWindow(HDC dc, const RECT& update) {
    EnsureZoom();
    m_zoom->RefreshClientSize();
    // The update rectangle is handed to the host before Paint, which draws through that host. The
    // context merely wraps dc, so ShowOnWindow can still draw on dc after the wrapper is deleted.
    m_imageHost->SetUpdateRect(update);
    __CGIDC* context = CgiAttachHDC(dc);
    m_imageMgr->Paint(context, false);
    if (context) CgiDeleteDC(context);
    m_imageHost->ShowOnWindow(dc);
    // Pans that arrived during a redraw are carried out only now, with the image drawn and shown;
    // scrolling earlier would move it under the painter.
    const POINT owed = m_zoomHost->TakePendingScroll();
    if (owed.x != 0 || owed.y != 0) m_zoom->ScrollBy(owed.x, owed.y);
}

void WQZView::InvalidateRect(const RECT* rect, bool erase) {
    // Calls that arrive before the constructor has made the image manager do nothing.
    if (!m_imageMgr) return;
    // The whole image is marked dirty even for a partial rectangle; `rect` limits only the window
    // area to repaint.
    m_imageMgr->SetImageDirty(true);
    CInterruptedDisplayInfo* info = m_imageHost->GetInterruptInfo();
    // An erase starts an interrupted redraw again.
    if (erase) info->resumeNode = {};
    InvalidateViewWindowRect(m_window, rect, erase);
}

void WQZView::InvalidateView() {
    // Counts requests made through this call; zoom changes go directly to InvalidateRect and do
    // not raise the number.
    ++m_invalidateCount;
    InvalidateRect(nullptr, false);
}

// ---- zoom commands ----

bool WQZView::ZoomIn() {
    // The manager works from a remembered client size, so it is read afresh before the new zoom is
    // computed.
    GetZoom().RefreshClientSize();
    return GetZoom().ZoomIn();
}

bool WQZView::ZoomOut() {
    GetZoom().RefreshClientSize();
    return GetZoom().ZoomOut();
}

bool WQZView::ZoomToPage() {
    CDrawlibDoc* document = GetDrawlibDocument();
    const CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    if (!model) return false;
    GetZoom().RefreshClientSize();
    return GetZoom().ZoomToFit(ActivePageRect(*model));
}

bool WQZView::ZoomToSelection() {
    CDrawlibDoc* document = GetDrawlibDocument();
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    if (!model) return false;
    const std::optional<DocumentRect> all = ObjectsBounds(*model, model->GetSelection());
    // With no bounds to fit, the zoom stays as it is.
    if (!all) return false;
    GetZoom().RefreshClientSize();
    return GetZoom().ZoomToFit(ZoomRect::FromCorners({all->left, all->top}, {all->right, all->bottom}));
}

bool WQZView::ZoomActualSize() {
    GetZoom().RefreshClientSize();
    return GetZoom().ZoomActualSize();
}

bool WQZView::ZoomPrevious() { return GetZoom().ZoomPrevious(); }

bool WQZView::ZoomNext() { return GetZoom().ZoomNext(); }

// ---- timers ----

uint64_t WQZView::StartViewTimer(uint64_t id, unsigned milliseconds, std::function<void()> tick) {
    // emplace does not replace an existing entry, so a running timer of this id is removed first;
    // otherwise the old tick would stay in use. The new tick is registered before the window timer
    // starts.
    if (m_timers.count(id) && !StopViewTimer(id)) return 0;
    m_timers.emplace(id, std::move(tick));
    StartViewWindowTimer(m_window, id, milliseconds);
    return id;
}

int WQZView::StopViewTimer(uint64_t id) {
    auto it = m_timers.find(id);
    if (it == m_timers.end()) return 0;
    StopViewWindowTimer(m_window, id);
    m_timers.erase(it);
    return 1;
}

void WQZView::OnViewTimer(uint64_t id) {
    auto it = m_timers.find(id);
    // Windows can still deliver a WM_TIMER that was queued before its timer was stopped; with the
    // entry gone, such a tick is ignored. A live entry stays and ticks again until StopViewTimer
    // removes it.
    if (it == m_timers.end()) return;
    // The tick may stop or restart its own timer.
    std::function<void()> tick = it->second;
    if (tick) tick();
}

// ---- cursor and state-machine calls ----

const QvoString& WQZView::SetCursorText(const QvoString& text) {
    m_cursorText = text;
    UpdateCursor();
    return m_cursorText;
}

QvoString WQZView::UpdateCursor() {
    // The tools do not set cursors of their own yet: the arrow.
    ::SetCursor(::LoadCursorW(nullptr, IDC_ARROW));
    return L"IDC_ARROW";
}

void WQZView::SetRollOverLivePreview(bool on) {
    if (on == m_rollOverLivePreview) return;
    // Changed before the machine is called, so states entered or left by that call read the new
    // value. The test above keeps a repeated "on" from pushing the preview state twice.
    m_rollOverLivePreview = on;
    if (!on) {
        GetStateMachine().EnterState(StateIds::kPick);  // the preview state leaves with the states above the tool
        return;
    }
    GetStateMachine().PushState(CStateRollOver::kStateId, 0, 0, SM_ENTER);
}

int WQZView::SendStateMachineMessage(uint64_t argument) {
    return GetStateMachine().SendStateMessage(kStateMachineCallMessage, argument, 0, nullptr);
}

void WQZView::Activate() {
    CDrawlibApp* app = CDrawlibApp::GetDrawlibApp();
    // Read before OnActivateView changes it. An active view of another class counts as none.
    WQZView* previous = app ? dynamic_cast<WQZView*>(app->GetActiveView()) : nullptr;
    OnActivateView(true, this, previous);
}

// A message missing from this list never gets past DispatchViewMessage. One added here reaches the
// machine with its parameters unchanged unless the dispatcher gets a case for it.
bool WQZView::IsStateMachineMessage(uint32_t message) noexcept {
    switch (message) {
    case WM_KEYDOWN: case WM_KEYUP: case WM_CHAR: case WM_SYSKEYDOWN: case WM_SYSKEYUP: case WM_SYSCHAR:
    case WM_MOUSEMOVE: case WM_LBUTTONDOWN: case WM_LBUTTONUP: case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN: case WM_RBUTTONUP: case WM_RBUTTONDBLCLK: case WM_MBUTTONDOWN: case WM_MBUTTONUP:
    case WM_MOUSEWHEEL: case WM_CAPTURECHANGED: case WM_CONTEXTMENU:
    case WM_SETFOCUS: case WM_KILLFOCUS: case WM_TIMER: case WM_HSCROLL: case WM_VSCROLL: case WM_SIZE:
        return true;
    default:
        return false;
    }
}

namespace {
bool IsButtonOrMove(uint32_t message) {
    // The range covers left and right presses, releases and double clicks, and the middle press
    // and release. The wheel lies outside it, rightly for the dispatcher, because its position is
    // in screen coordinates, not client ones.
    return message == WM_MOUSEMOVE || (message >= WM_LBUTTONDOWN && message <= WM_MBUTTONUP);
}
}  // namespace

bool WQZView::DispatchViewMessage(uint32_t message, uint64_t wParam, int64_t lParam, int* result) {
    if (!IsStateMachineMessage(message)) return false;
    switch (message) {
    case WM_SETFOCUS:
        // Keys released while another window has the focus send no key-up here, so held keys are
        // forgotten on both gaining and losing it.
        g_shiftFlags = 0;
        // Activation comes first, so the machine is already the active one when it receives the
        // focus message.
        Activate();
        wParam = uint64_t(reinterpret_cast<uintptr_t>(GetViewHandle()));
        lParam = 0;
        break;
    case WM_KILLFOCUS:
        g_shiftFlags = 0;
        if (m_snapping) m_snapping->ClearFeedback();
        wParam = uint64_t(reinterpret_cast<uintptr_t>(GetViewHandle()));
        lParam = 0;
        break;
    case WM_SIZE: case WM_HSCROLL: case WM_VSCROLL: case WM_CAPTURECHANGED:
        wParam = 0;
        lParam = 0;
        break;
    case WM_TIMER:
        // WM_TIMER carries a callback address in lParam; only the timer id in wParam is passed on.
        lParam = 0;
        break;
    case WM_KEYDOWN:
        // Escape also goes on to the machine, so the current tool can react to it as well.
        if (wParam == VK_ESCAPE) WLinksAndAnchorsDS::StopCheckOnEscape(GetDrawlibDocument());
        break;
    default:
        break;
    }
    // The right-button tracker sees the pointer's messages before the
    // tools: a right press arms it, the context menu it is followed by
    // shows the view's menu, a left button cancels it.
    if (IsButtonOrMove(message) || message == WM_CONTEXTMENU)
        GetCompanions().OnRightButtonMessage(message, WPARAM(wParam), LPARAM(lParam));
    if (IsButtonOrMove(message)) {
        const int x = GET_X_LPARAM(LPARAM(lParam)), y = GET_Y_LPARAM(LPARAM(lParam));
        // The coordinates are signed, since a captured pointer can be left of or above the client
        // area. Masking x keeps its sign bits out of y: -3 becomes 65533. The point (10, 20) packs
        // as 20 * 65536 + 10 = 1310730.
        lParam = (int64_t(y) << 16) | (x & 0xFFFF);
        if (message == WM_MOUSEMOVE) {
            CDrawlibDoc* document = GetDrawlibDocument();
            if (document && !document->DidFileLoad()) return false;
            TrackCrossHair(POINT{x, y});
        }
        // Tested after the right-button tracker has run, so a click that only closes the object
        // still cancels a pending right press.
        if (message == WM_LBUTTONDOWN && m_inPlaceItemActive) {
            // The click closes the object that is in place and goes no further.
            CloseInPlaceOleItem();
            return false;
        }
        if (message == WM_RBUTTONDOWN || message == WM_RBUTTONDBLCLK) m_lastRightButton = {x, y};
        if (message == WM_LBUTTONDOWN || message == WM_LBUTTONUP || message == WM_RBUTTONUP ||
            message == WM_MBUTTONUP)
            m_refreshPending = true;
    }
    const int answer = GetStateMachine().SendStateMessage(message, wParam, lParam, nullptr);
    if (message == WM_MOUSEMOVE) {
        HWND window = GetViewHandle();
        // Windows sends no WM_SETCURSOR while the mouse is captured, so the cursor is refreshed
        // here during a drag.
        if (window && ::GetCapture() == window) UpdateCursor();
        m_refreshPending = false;
    }
    // Written only when the machine was asked; the early returns leave the caller's value
    // untouched.
    if (result) *result = answer;
    return true;
}

std::vector<DeviceBox> WQZView::GetObjectOutlines() const {
    std::vector<DeviceBox> boxes;
    CDrawlibDoc* document = GetDrawlibDocument();
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    if (!model) return boxes;
    const WQZZoomManager& zoom = GetZoom();
    for (const WNodeHandle& node : PickableObjects(*model)) {
        std::optional<DocumentRect> box = ObjectBounds(*model, node);
        // Objects without bounds are left out, so a box's index need not match the object's place
        // in PickableObjects.
        if (!box) continue;
        DevicePoint a = zoom.DocumentToDevice({box->left, box->top});
        DevicePoint b = zoom.DocumentToDevice({box->right, box->bottom});
        // Document y grows upwards and device y downwards, so the converted corners change places
        // vertically; min and max put each box in order again.
        boxes.push_back({std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)});
    }
    return boxes;
}

WQZView* GetActiveQZView() {
    CDrawlibApp* app = CDrawlibApp::GetDrawlibApp();
    return app ? dynamic_cast<WQZView*>(app->GetActiveView()) : nullptr;
}

const DrawingPlane* WQZView::GetDrawingPlane() const {
    // Never null, so callers need no test. The view does not own the plane, so one set through
    // SetDrawingPlane has to outlive its use here.
    return m_drawingPlane ? m_drawingPlane : &DrawingProfile::DefaultPlane();
}
