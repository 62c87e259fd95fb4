/*
 * Builds and lays out a frame window around one view: two scroll bars, with a tab strip in place
 * of the horizontal one when tabs are on, a size box in the corner and optional rulers. Create
 * makes the children, and later changes of size or view run LayoutChildren, which shares out the
 * client area and hands the moves to a window mover. The flags for bars, tabs and rulers are set
 * by small methods and read by the next layout pass. Scroll messages go on to the view, key events
 * to the current key sink. The view is held by plain pointer and may be null.
 */
#include "Framework/Frames/DesktopPageView.h"

#include <algorithm>

#include "Framework/Frames/LayoutPending.h"
#include "Framework/Frames/RulerSystem.h"
#include "Framework/KeyEvents.h"
#include "MFC/Dc.h"
#include "MFC/ModuleState.h"

namespace Framework {

namespace {

int Width(const RECT& r) { return r.right - r.left; }
int Height(const RECT& r) { return r.bottom - r.top; }

// A rectangle from a place and a size, never of negative size.
RECT Place(int x, int y, int width, int height) { return RECT{x, y, x + std::max(0, width), y + std::max(0, height)}; }

// Succeeds at once when the class is already known. The second lookup after RegisterClassW covers
// a registration that fails because the class came into being in the meantime.
bool RegisterFrameClass() {
    WNDCLASSW wc;
    if (GetClassInfoW(AfxGetInstanceHandle(), WDesktopPageView::kFrameClass, &wc)) return true;
    wc = WNDCLASSW{};
    wc.style = CS_DBLCLKS | CS_GLOBALCLASS;
    wc.lpfnWndProc = &DefWindowProcW;
    wc.hInstance = AfxGetInstanceHandle();
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.lpszClassName = WDesktopPageView::kFrameClass;
    return RegisterClassW(&wc) != 0 || GetClassInfoW(AfxGetInstanceHandle(), WDesktopPageView::kFrameClass, &wc);
}

// The colour of the frame's background in the window scheme.
constexpr COLORREF kSchemeBackground = RGB(212, 212, 212);

}  // namespace

// Moves nothing itself: it only asks for a new layout, and LayoutRulers then reads the ruler
// position from the ruler data.
int WRulerKnobMovementBehavior::Do() {
    m_frame->InvalidateFrameLayout();
    return 1;
}

WDesktopPageView::WDesktopPageView() = default;

WDesktopPageView::~WDesktopPageView() {
    // The parts' windows go with the frame's; the objects must not outlive it bound.
    if (m_hWnd) ::DestroyWindow(m_hWnd);
    m_tabView.reset();
    m_ruler.reset();
}

// Passes no creation context, so Create makes no view; one can be given later through SetView.
BOOL WDesktopPageView::CreateFrame(CWnd* parent, UINT id, DWORD style) {
    return Create(nullptr, L"", style, CRect(), parent, id, nullptr);
}

// The class name, title and rectangle of the caller are ignored; the window starts with size zero
// and takes its place from later sizing. A failure after CreateEx destroys the window before
// returning FALSE, except for rulers, which the frame can do without.
BOOL WDesktopPageView::Create(LPCWSTR, LPCWSTR, DWORD style, const RECT&, CWnd* parent, UINT id, void* context) {
    if (!RegisterFrameClass()) return FALSE;
    // The bars are child controls here. With these style bits left in, the system would add its
    // own scroll bars and border to the frame's non-client area.
    const DWORD frameStyle = style & ~(WS_HSCROLL | WS_VSCROLL | WS_BORDER);
    if (!CreateEx(0, kFrameClass, L"", frameStyle, 0, 0, 0, 0, parent ? parent->m_hWnd : nullptr, id)) return FALSE;
    try {
        // Both bars are always made and shown.
        SetScrollBarsFromStyle(style | WS_HSCROLL | WS_VSCROLL);
    } catch (const ResourceException&) {
        ::DestroyWindow(m_hWnd);
        return FALSE;
    }

    if (auto* createContext = static_cast<CCreateContext*>(context)) {
        CWnd* view = CreateViewObject(createContext);
        if (!view) {
            ::DestroyWindow(m_hWnd);
            return FALSE;
        }
        // The class has to exist before the view's window is created from it.
        RegisterPaneClass(kPaneClass);
        if (!view->Create(kPaneClass, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, CRect(), this, kPaneId,
                          createContext)) {
            ::DestroyWindow(m_hWnd);
            return FALSE;
        }
        // Set only after the view's window exists, so a failed creation leaves no half-made view
        // for the layout and scroll code to use.
        m_view = view;
    }

    m_ruler = CreateRulers();
    if (m_ruler) {
        m_knobBehavior = std::make_shared<WRulerKnobMovementBehavior>(*this);
        m_ruler->SetBehavior(WRuler::kRulerDropBehavior, m_knobBehavior);
        // Clears the other slots one by one, which relies on these enumerators being consecutive.
        for (int which = WRuler::kVerticalGuidelineBehavior; which <= WRuler::kCornerContextBehavior; ++which)
            m_ruler->SetBehavior(WRuler::Behavior(which), nullptr);
        if (!m_ruler->Create(this, m_view)) m_ruler.reset();  // the frame runs without rulers
    }
    RecalcLayout();
    return TRUE;
}

BOOL WDesktopPageView::DestroyWindow() {
    // The ruler set is looked up by the view's window handle, so this must come before the base
    // call: destroying the window runs OnDestroy, which clears m_view.
    if (m_ruler) {
        if (m_view && m_view->m_hWnd) GetRulerSystem().ResetRulerSet(m_view->m_hWnd);
        m_ruler.reset();
    }
    return CWnd::DestroyWindow();
}

// The view is only forgotten here, not deleted, so that later layout or scroll calls find null
// instead of a window that is going away.
void WDesktopPageView::OnDestroy() {
    m_view = nullptr;
    CWnd::OnDestroy();
}

// TRUE stops the normal dispatch of the message, and is returned only when the sink reports the
// key event as handled. Without a sink, or for a message that gives no key event, the message
// takes its usual way.
BOOL WDesktopPageView::PreTranslateMessage(MSG* msg) {
    IKeyEventSink* sink = GetCurrentKeyEventSink();
    if (!sink || !msg) return FALSE;
    std::optional<KeyEvent> event = CreateKeyEventByMsg(*msg);
    if (!event) return FALSE;
    return sink->OnKeyEvent(*event, 0) != 0;
}

// Turns an exception from the factory into null, so that Create has a single failure to test for
// and can destroy the frame's window.
CWnd* WDesktopPageView::CreateViewObject(CCreateContext* context) {
    if (!context || !context->m_newView) return nullptr;
    try {
        return context->m_newView();
    } catch (...) {
        return nullptr;
    }
}

// The result of RegisterClassW is not needed: the lookup at the end decides, and it also accepts a
// class registered by someone else.
bool WDesktopPageView::RegisterPaneClass(LPCWSTR className) {
    WNDCLASSW wc;
    if (GetClassInfoW(AfxGetInstanceHandle(), className, &wc)) return true;
    wc = WNDCLASSW{};
    wc.style = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS | CS_GLOBALCLASS;
    wc.lpfnWndProc = &DefWindowProcW;
    wc.hInstance = AfxGetInstanceHandle();
    wc.lpszClassName = className;
    RegisterClassW(&wc);
    return GetClassInfoW(AfxGetInstanceHandle(), className, &wc) != FALSE;
}

// A null result is allowed and gives a frame without rulers.
std::unique_ptr<WRuler> WDesktopPageView::CreateRulers() { return std::make_unique<WRuler>(); }

// Unlike the rulers, a null result here is an error: CreateScrollBarCtrl fails, ShowScrollBars
// throws and Create returns FALSE.
std::unique_ptr<WTabView> WDesktopPageView::CreateTabView() { return std::make_unique<WTabView>(); }

// A style of 0 stands for the horizontal bar, because SBS_HORZ is 0. With tabs on, a tab view is
// made in its place under the same identifier, so that GetDlgItem finds whichever of the two
// exists. A nonzero style gives a plain control, used for the vertical bar and the size box.
bool WDesktopPageView::CreateScrollBarCtrl(DWORD style, UINT id) {
    auto bar = [&](DWORD barStyle) {
        return CreateWindowExW(0, WC_SCROLLBARW, L"", barStyle | WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, m_hWnd,
                               reinterpret_cast<void*>(uintptr_t(id)), AfxGetInstanceHandle(), nullptr) != nullptr;
    };
    if (style != 0) return bar(style);
    if (!m_tabsOn) return bar(0);
    m_tabView = CreateTabView();
    if (!m_tabView) return false;
    m_tabView->SetTabOption(m_tabOption);
    if (m_tabView->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(), this, id)) return true;
    m_tabView.reset();
    return false;
}

// With tabs on, the horizontal bar belongs to the tab view and is asked for there. With tabs off,
// the child under the horizontal identifier may still be a tab view made earlier; that is not a
// scroll bar, so the answer is null.
HWND WDesktopPageView::GetScrollBarCtrl(int bar) const {
    if (bar == SB_VERT) return ::GetDlgItem(m_hWnd, static_cast<int>(kVertScrollId));
    if (bar != SB_HORZ) return nullptr;
    if (m_tabsOn) return m_tabView ? m_tabView->GetScrollBarCtrl(SB_HORZ) : nullptr;
    HWND child = ::GetDlgItem(m_hWnd, static_cast<int>(kHorzScrollId));
    return m_tabView && child == m_tabView->m_hWnd ? nullptr : child;
}

void WDesktopPageView::SetScrollBarsFromStyle(DWORD style) {
    ShowScrollBars((style & WS_HSCROLL) != 0, (style & WS_VSCROLL) != 0);
}

// Controls are made on first need. The two bars are afterwards only shown or hidden, while the
// size box exists only as long as both bars are shown and is destroyed otherwise. Throws
// ResourceException when a control cannot be made; Create catches it.
void WDesktopPageView::ShowScrollBars(bool horizontal, bool vertical) {
    if (horizontal == m_horzShown && vertical == m_vertShown) return;
    m_horzShown = horizontal;
    m_vertShown = vertical;
    HWND horz = ::GetDlgItem(m_hWnd, static_cast<int>(kHorzScrollId));
    if (!horz) {
        if (!CreateScrollBarCtrl(0, kHorzScrollId)) throw ResourceException("horizontal scroll bar");
        horz = ::GetDlgItem(m_hWnd, static_cast<int>(kHorzScrollId));
    }
    ::ShowWindow(horz, horizontal ? SW_SHOWNA : SW_HIDE);
    HWND vert = ::GetDlgItem(m_hWnd, static_cast<int>(kVertScrollId));
    if (!vert) {
        if (!CreateScrollBarCtrl(kBarVertical, kVertScrollId)) throw ResourceException("vertical scroll bar");
        vert = ::GetDlgItem(m_hWnd, static_cast<int>(kVertScrollId));
    }
    ::ShowWindow(vert, vertical ? SW_SHOWNA : SW_HIDE);
    HWND sizeBox = GetSizeBox();
    if (!(horizontal && vertical)) {
        if (sizeBox) ::DestroyWindow(sizeBox);
    } else {
        if (!sizeBox && !CreateScrollBarCtrl(WS_DISABLED | kSizeBox, kSizeBoxId))
            throw ResourceException("size box");
        if (m_cornerShown) ::ShowWindow(GetSizeBox(), SW_SHOWNA);
    }
    InvalidateFrameLayout();
}

// Takes the space of the shown bars off the right and bottom edges; a hidden bar takes nothing.
// With both bars 20 pixels thick, 800 by 600 becomes 780 by 580. With a tab view 28 high the
// bottom becomes 572 instead, since its own height replaces the scroll bar thickness.
RECT WDesktopPageView::GetInsideRect(const RECT& rect) const {
    RECT out = rect;
    const WindowPainter::Metrics metrics = WindowPainter::MetricsOf(m_hWnd);
    const int vertWidth = metrics.PhysicalX(kScrollThickness);
    int horzHeight = metrics.PhysicalY(kScrollThickness);
    if (m_tabsOn && m_tabView) horzHeight = m_tabView->GetTabControlHeight();
    if (m_vertShown) out.right -= vertWidth;
    if (m_horzShown) out.bottom -= horzHeight;
    return out;
}

// Worked out afresh on each call, because the view may be missing or have changed. The reference
// is to a member, so the next call overwrites what an earlier caller still holds.
const WindowPainter::IMetrics& WDesktopPageView::GetMetrics() {
    m_metrics = m_view && m_view->m_hWnd ? WindowPainter::MetricsOf(m_view->m_hWnd) : WindowPainter::MetricsPrimaryDisplay();
    return m_metrics;
}

// Does nothing before the window exists. LayoutChildren only passes its moves to the mover, so
// Apply must follow it.
void WDesktopPageView::RecalcLayout() {
    if (!m_hWnd) return;
    RECT client;
    GetClientRect(&client);
    DeferredWindowMover mover;
    LayoutChildren(client, mover);
    mover.Apply();
    Invalidate(FALSE);
}

// Places both rulers in a rectangle that starts at 0,0. The outputs left and top are the space a
// docked ruler takes from the view and bars; they stay 0 for a ruler that floats over the view.
void WDesktopPageView::LayoutRulers(const RECT& rect, int barWidth, int barHeight, IWindowMover& mover, int& left,
                                    int& top) {
    const int W = Width(rect), H = Height(rect);
    // A floating ruler stops short of the scroll bar it would run into. A docked one gets a cut of
    // 0 and spans the whole side, because the bar then starts beyond it, at left or top.
    int vertCut = barHeight, horzCut = barWidth;
    m_ruler->Layout(rect, mover);
    const int rw = m_ruler->VerticalRulerWidth(), rh = m_ruler->HorizontalRulerHeight();
    const WRulerData* data = m_ruler->GetRulerData();
    int x = data && m_ruler->Vertical().m_hWnd ? data->rulerPosX : 0;
    int y = data && m_ruler->Horizontal().m_hWnd ? data->rulerPosY : 0;
    // These are the placements on entry. The tests on sv and sh keep using them after the
    // placement has been changed below, while the later Get calls see the new values.
    const int sv = m_ruler->GetVerticalPlacement(), sh = m_ruler->GetHorizontalPlacement();
    if (x == 0 || sv == WRuler::kDockedLeft) {
        left = rw;
        vertCut = 0;
        m_ruler->SetVerticalPlacement(WRuler::kDockedLeft);
    }
    if (y == 0 || sh == WRuler::kDockedTop) {
        top = rh;
        horzCut = 0;
        m_ruler->SetHorizontalPlacement(WRuler::kDockedTop);
    }
    bool vertPushed = false;
    // Keeps the vertical ruler left of the vertical bar. With W 800, ruler and bar 20 wide each,
    // the limit is 760, so an x of 770 becomes 760.
    if (rw + x + barWidth >= W || sv == WRuler::kPushedRight) {
        x = W - rw - barWidth;
        m_ruler->SetVerticalPlacement(WRuler::kPushedRight);
        vertPushed = true;
    }
    bool place = true;
    if (y + rh + barHeight < H && sh != WRuler::kPushedBottom) {
        m_horzPushed = false;
        // When both rulers float and neither is at a limit, PlaceRulers is not needed and only the
        // window moves at the end are made.
        if (!vertPushed && m_ruler->GetVerticalPlacement() == WRuler::kFree &&
            m_ruler->GetHorizontalPlacement() == WRuler::kFree)
            place = false;
    } else {
        m_horzPushed = true;
        // With H 600, ruler and bar 20 high each, a y of 570 becomes 560 and the placement turns
        // to pushed. A later pass that still finds it pushed takes the branch below that sets y to
        // 0.
        y = H - rh - barHeight;
        m_horzNewlyPushed = sh != WRuler::kPushedBottom;
        if (m_horzNewlyPushed) m_ruler->SetHorizontalPlacement(WRuler::kPushedBottom);
    }
    if (place) {
        m_ruler->PlaceRulers(POINT{x, y}, rect, mover);
        if (!m_horzNewlyPushed && m_horzPushed) {
            // A horizontal ruler already at its bottom limit last time goes back to the top.
            m_horzNewlyPushed = m_horzPushed = false;
            y = 0;
            if (m_ruler->GetVerticalPlacement() != WRuler::kFree || m_ruler->GetHorizontalPlacement() != WRuler::kFree)
                m_ruler->PlaceRulers(POINT{x, 0}, rect, mover);
            m_ruler->SetHorizontalPlacement(WRuler::kDockedTop);
        }
    }
    // Place turns a negative length into 0 when the frame is smaller than its parts.
    const RECT vertical = Place(x, 0, rw, H - vertCut);
    const RECT horizontal = Place(0, y, W - horzCut, rh);
    if (m_ruler->Vertical().m_hWnd) mover.MoveWindow(m_ruler->Vertical().m_hWnd, vertical);
    if (m_ruler->Horizontal().m_hWnd) mover.MoveWindow(m_ruler->Horizontal().m_hWnd, horizontal);
    // Recorded in the frame's coordinates for IsOutsideRulersAndTabs, which tests points against
    // these rectangles.
    m_ruler->SetLayoutRects(horizontal, vertical);
}

// Works from the size of the rectangle only and lays out from 0,0. Rulers come first, because
// their left and top shift the bars and the view.
void WDesktopPageView::LayoutChildren(const RECT& rect, IWindowMover& mover) {
    const int W = Width(rect), H = Height(rect);
    m_layoutRect = RECT{0, 0, W, H};
    const RECT R = m_layoutRect;

    if (m_ruler) {
        CWnd* parts[] = {&m_ruler->Horizontal(), &m_ruler->Vertical(), &m_ruler->Corner()};
        bool any = false;
        for (CWnd* part : parts) any = any || part->m_hWnd;
        // Showing and hiding happen only when the wanted state differs from the laid-out state,
        // not on each pass. With no ruler window present, the rulers stay marked as not laid out.
        if (!m_rulersShown) {
            if (m_ruler->IsLaidOut()) {
                for (CWnd* part : parts)
                    if (part->m_hWnd) mover.ShowWindow(part->m_hWnd, false);
                m_ruler->SetLaidOut(false);
                m_ruler->SetLayoutRects(RECT{}, RECT{});  // hidden rulers cover nothing
                if (!any && RulerData()) RulerData()->dragState = kRulerDragNone;
            }
        } else if (!m_ruler->IsLaidOut()) {
            for (CWnd* part : parts)
                if (part->m_hWnd) mover.ShowWindow(part->m_hWnd, true);
            m_ruler->SetLaidOut(any);
            if (!any && RulerData()) RulerData()->dragState = kRulerDragNone;
        }
    }
    // Comes after the ruler switch, so that showing or hiding rulers takes effect even while the
    // frame has no width.
    if (W <= 0) return;

    const RECT inner = GetInsideRect(R);
    // Taken from the inner rectangle, so a hidden bar has thickness 0 and the sums below need no
    // special case.
    const int barWidth = W - inner.right;
    const int barHeight = H - inner.bottom;
    int left = 0, top = 0;
    if (m_ruler && m_ruler->IsLaidOut()) LayoutRulers(R, barWidth, barHeight, mover, left, top);

    const int innerWidth = Width(inner), innerHeight = Height(inner);
    int boxSize = barWidth;
    HWND sizeBox = GetSizeBox();
    if (m_horzShown && m_vertShown && sizeBox) {
        // The box may be wider than the vertical bar. With a bar 20 wide and a tab strip 28 high
        // in a width of 800, the box is 28 wide and starts at 772. With left 20, the strip gets
        // 780 - 20 - 28 + 20 = 752 and so ends at 772 too.
        boxSize = std::max(barWidth, barHeight);
        PlaceSizeBox();
        mover.MoveWindow(sizeBox, Place(W - boxSize, inner.bottom, boxSize, barHeight));
    }
    if (m_horzShown) {
        if (HWND horz = ::GetDlgItem(m_hWnd, static_cast<int>(kHorzScrollId)))
            mover.MoveWindow(horz, Place(left, inner.bottom, innerWidth - left - boxSize + barWidth, barHeight));
    }
    if (m_vertShown) {
        if (HWND vert = ::GetDlgItem(m_hWnd, static_cast<int>(kVertScrollId)))
            mover.MoveWindow(vert, Place(inner.right, top, barWidth, innerHeight - top));
    }
    if (m_view && m_view->m_hWnd)
        mover.MoveWindow(m_view->m_hWnd, Place(left, top, innerWidth - left, innerHeight - top));
}

// Needs an existing size box, which LayoutChildren checks before the call.
void WDesktopPageView::PlaceSizeBox() {
    HWND sizeBox = GetSizeBox();
    // A sizing grip when the corner is that of a resizable window that is not maximised.
    HWND sizer = m_hWnd;
    if (!(GetStyle() & kThickFrame)) sizer = ::GetParent(m_hWnd);
    bool grip = false;
    if (sizer) {
        const DWORD style = static_cast<DWORD>(::GetWindowLongPtrW(sizer, GWL_STYLE));
        if ((style & kThickFrame) && !(style & kMaximized)) {
            RECT frame, client;
            ::GetWindowRect(m_hWnd, &frame);
            ::GetClientRect(sizer, &client);
            POINT corner{client.right, client.bottom};
            ::ClientToScreen(sizer, &corner);
            // Both corners are in screen coordinates here. A frame that ends short of the window's
            // corner gets a plain box, since a grip there would not sit at the corner being
            // dragged.
            grip = corner.x == frame.right && corner.y == frame.bottom;
        }
    }
    const LONG_PTR style = ::GetWindowLongPtrW(sizeBox, GWL_STYLE);
    const LONG_PTR wanted = (style & ~LONG_PTR(kSizeBox | kSizeGrip)) | (grip ? kSizeGrip : kSizeBox) | WS_DISABLED;
    // The style is written and the box repainted only on a real change, as this runs in each
    // layout pass that has a size box.
    if (wanted != style) {
        ::SetWindowLongPtrW(sizeBox, GWL_STYLE, wanted);
        ::InvalidateRect(sizeBox, nullptr, TRUE);
    }
}

void WDesktopPageView::OnSize(UINT type, int cx, int cy) {
    CWnd::OnSize(type, cx, cy);
    RecalcLayout();
}

void WDesktopPageView::OnPaint() {
    // Constructed even when nothing is drawn, since it validates the update region; otherwise
    // WM_PAINT would keep coming.
    CPaintDC dc(this);
    HWND sizeBox = GetSizeBox();
    // Fills the corner only when the box itself is hidden. IsWindowVisible is also false for a
    // child of a hidden parent, hence the second test on the frame.
    if (sizeBox && !::IsWindowVisible(sizeBox) && IsWindowVisible()) {
        RECT box;
        ::GetWindowRect(sizeBox, &box);
        ScreenToClient(&box);
        HBRUSH brush = CreateSolidBrush(kSchemeBackground);
        FillRect(dc, &box, brush);
        DeleteObject(brush);
    }
}

// Also decides whether CreateScrollBarCtrl makes a tab view or a plain bar, so it has to be set
// before Create to get tabs. No layout is run here; the new bar height counts from the next pass.
int WDesktopPageView::SetTabsVisible(bool visible) {
    m_tabsOn = visible;
    if (m_tabView && m_tabView->m_hWnd) m_tabView->ShowWindow(visible ? SW_SHOW : SW_HIDE);
    return 1;
}

// The stored cursor changes only in the idle state, so a drag in progress keeps its own.
int WDesktopPageView::TrackRulerPoint(POINT viewPoint) {
    WRulerData* data = RulerData();
    if (data && m_ruler->IsLaidOut() && data->dragState == kRulerIdle) {
        data->cursor = viewPoint;
        for (int kind : {kRulerHorizontal, kRulerVertical})
            if (WRulerWnd* window = m_ruler->GetRulerWindow(kind); window && window->m_hWnd) window->UpdateTracking();
    }
    return 1;
}

// Sets the wish and asks for a layout; the windows are shown later by LayoutChildren. Rulers
// already laid out need no new pass.
void WDesktopPageView::ShowRulers() {
    m_rulersShown = true;
    if (m_ruler && !m_ruler->IsLaidOut()) {
        InvalidateFrameLayout();
        MarkPending();
    }
}

void WDesktopPageView::HideRulers() {
    m_rulersShown = false;
    if (m_ruler && m_ruler->IsLaidOut()) {
        InvalidateFrameLayout();
        MarkPending();
    }
}

int WDesktopPageView::RefreshRulers() {
    if (m_ruler && m_ruler->IsLaidOut()) {
        InvalidateFrameLayout();
        m_ruler->Invalidate();
    }
    return 1;
}

void WDesktopPageView::ShowTabs() {
    if (m_tabView) m_tabView->ShowTabs();
}

void WDesktopPageView::HideTabs() {
    if (m_tabView) m_tabView->HideTabs();
}

void WDesktopPageView::ShowDrag() {
    if (m_tabView) m_tabView->ShowDrag();
}

void WDesktopPageView::HideDrag() {
    if (m_tabView) m_tabView->HideDrag();
}

// Without a tab view the behaviour is dropped, not kept for later, so this belongs after Create.
void WDesktopPageView::SetUpdateTabBehavior(std::shared_ptr<WUpdateTabBehavior> behavior) {
    if (m_tabView) m_tabView->SetUpdateTabBehavior(std::move(behavior));
}

// The point is in the frame's client coordinates. Right and bottom edges count as outside, so
// touching areas never both claim a point, and the empty rectangles of hidden rulers contain none.
bool WDesktopPageView::IsOutsideRulersAndTabs(POINT point) const {
    auto inside = [&](const RECT& r) {
        return point.x >= r.left && point.x < r.right && point.y >= r.top && point.y < r.bottom;
    };
    if (m_ruler && m_ruler->IsLaidOut() &&
        (inside(m_ruler->GetHorizontalLayoutRect()) || inside(m_ruler->GetVerticalLayoutRect())))
        return false;
    if (m_tabView && m_tabView->m_hWnd && m_tabView->IsWindowVisible()) {
        // The strip's place in the frame, not its client rectangle at the origin.
        RECT strip;
        m_tabView->GetWindowRect(&strip);
        ScreenToClient(&strip);
        if (inside(strip)) return false;
    }
    return true;
}

void WDesktopPageView::ShowCornerButton() {
    m_cornerShown = true;
    if (HWND sizeBox = GetSizeBox()) ::ShowWindow(sizeBox, SW_SHOWNA);
}

// The box keeps its window and its place in the layout; OnPaint fills the area it leaves bare.
void WDesktopPageView::HideCornerButton() {
    m_cornerShown = false;
    if (HWND sizeBox = GetSizeBox()) ::ShowWindow(sizeBox, SW_HIDE);
}

// False means there are no rulers, and the factor is not remembered.
bool WDesktopPageView::SetFirstRulerFactor(double factor) {
    if (!m_ruler) return false;
    m_ruler->SetFirstFactor(factor);
    return true;
}

bool WDesktopPageView::SetSecondRulerFactor(double factor) {
    if (!m_ruler) return false;
    m_ruler->SetSecondFactor(factor);
    return true;
}

// Goes by the wish to show rulers rather than by the laid-out state, so a marker can be set before
// the next layout pass.
void WDesktopPageView::MoveRulerMarkers(POINT viewPoint) {
    if (m_ruler && m_rulersShown) m_ruler->SetMarker(viewPoint);
}

// The former view is neither destroyed nor hidden here. With null, the layout and scroll code
// simply skip the view.
void WDesktopPageView::SetView(CWnd* view) {
    m_view = view;
    if (m_ruler) m_ruler->SetViewWindow(view);
    RecalcLayout();
}

// Acts only for the frame's current view, and only if it implements IFrameScrollTarget; otherwise
// the answer is false. The cast of a null view gives null and does no harm.
bool WDesktopPageView::DoScroll(CWnd* view, UINT code, bool doScroll) {
    auto* target = dynamic_cast<IFrameScrollTarget*>(view);
    return view && view == m_view && target && target->OnFrameScroll(code, 0, doScroll);
}

bool WDesktopPageView::DoScrollBy(CWnd* view, SIZE amount, bool doScroll) {
    auto* target = dynamic_cast<IFrameScrollTarget*>(view);
    return view && view == m_view && target && target->OnFrameScrollBy(amount, doScroll);
}

// Valid only inside a message handler, because it takes the original parameters from the message
// being handled. Passing them on unchanged saves rebuilding them from the handler's arguments, and
// SendMessageW lets the view finish scrolling before the handler returns.
void WDesktopPageView::ForwardScroll(UINT message) {
    const MSG* msg = GetCurrentMessage();
    if (m_view && m_view->m_hWnd) ::SendMessageW(m_view->m_hWnd, message, msg->wParam, msg->lParam);
}

void WDesktopPageView::OnHScroll(UINT, UINT, CScrollBar*) { ForwardScroll(WM_HSCROLL); }

void WDesktopPageView::OnVScroll(UINT, UINT, CScrollBar*) { ForwardScroll(WM_VSCROLL); }

}  // namespace Framework
