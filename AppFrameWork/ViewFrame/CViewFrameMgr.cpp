#include "AppFrameWork/ViewFrame/CViewFrameMgr.h"
#include "AppFrameWork/ViewTools/ShowNavigatorDialog.h"

#include <stdexcept>
#include <typeinfo>

#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFrameWork/QZView/WQZView.h"
#include "AppFrameWork/Rulers/CDrawRulers.h"
#include "AppFrameWork/Rulers/RulerBehaviors.h"
#include "AppFrameWork/ViewFrame/EditContentsTabs.h"
#include "AppFrameWork/ViewFrame/FrameBehaviors.h"

namespace {

// The cursor over the corner button.
const LPCWSTR kCornerCursor = IDC_CROSS;
bool g_cornerHot = false;

// A window no object holds, lent to the frame as its parent for one call.
class BorrowedParent {
public:
    explicit BorrowedParent(HWND hwnd) : m_window(CWnd::FromHandlePermanent(hwnd)) {
        if (!m_window && hwnd && m_borrowed.Attach(hwnd)) m_window = &m_borrowed;
    }
    ~BorrowedParent() {
        if (m_window == &m_borrowed) m_borrowed.Detach();
    }
    BorrowedParent(const BorrowedParent&) = delete;
    BorrowedParent& operator=(const BorrowedParent&) = delete;
    CWnd* Get() const noexcept { return m_window; }

private:
    CWnd m_borrowed;
    CWnd* m_window;
};

}  // namespace

// The corner button between the scroll bars opens the navigator.
LRESULT CornerWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* frame = dynamic_cast<CViewFrameMgr*>(CWnd::FromHandlePermanent(::GetParent(hwnd)));
    auto saved = frame ? reinterpret_cast<WNDPROC>(frame->m_savedCornerProc) : nullptr;
    auto previous = [&]() -> LRESULT { return saved ? saved(hwnd, message, wParam, lParam) : 0; };
    if (!frame || !frame->m_cornerInstalled) return previous();
    switch (message) {
    case WM_MOUSEMOVE:
        if (!g_cornerHot) {
            TRACKMOUSEEVENT track;
            track.dwFlags = TME_LEAVE;
            track.hwndTrack = hwnd;
            ::TrackMouseEvent(&track);
            g_cornerHot = true;
        }
        ::InvalidateRect(hwnd, nullptr, FALSE);
        return 0;
    case WM_MOUSELEAVE:
        g_cornerHot = false;
        ::InvalidateRect(hwnd, nullptr, FALSE);
        return 0;
    case WM_SETCURSOR:
        ::SetCursor(::LoadCursorW(nullptr, kCornerCursor));
        return 1;
    case WM_STYLECHANGED:
        if (wParam == WPARAM(GWL_STYLE) && lParam)
            frame->m_savedCornerStyle = LONG_PTR(reinterpret_cast<const STYLESTRUCT*>(lParam)->styleNew);
        return previous();
    case WM_LBUTTONDOWN:
        if (WQZView* view = frame->GetQZView()) {
            POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
            ::ClientToScreen(hwnd, &at);
            ShowNavigatorDialog(view, at);
        }
        return 0;
    case WM_NCHITTEST:
        return ::DefWindowProcW(hwnd, message, wParam, lParam);
    default:
        return previous();
    }
}

CViewFrameMgr::CViewFrameMgr() = default;

CViewFrameMgr::~CViewFrameMgr() {
    m_editContentsTabs.reset();  // its sheet leaves the tab view while both are whole
    if (m_qzView) m_qzView->SetFrameManager(nullptr);
    m_qzView = nullptr;
    // The view's window goes with the frame's while this object is whole.
    if (m_hWnd) DestroyWindow();
    m_tabBehavior.reset();
    m_insertBefore.reset();
    m_insertAfter.reset();
    m_statusButton.reset();
}

WQZDoc* CViewFrameMgr::GetBoundDocument() const {
    if (!m_documentBinding.has_value()) return nullptr;
    // Any other type than the document pointer is a fault of the binding.
    return std::any_cast<WQZDoc*>(m_documentBinding);
}

bool CViewFrameMgr::CreateItem(CWnd* parent) {
    if (!CreateFrame(parent, kItemId, kItemStyle)) throw std::runtime_error("the view frame window cannot be made");
    InstallBehaviors();
    ShowCornerButton();
    return true;
}

bool CViewFrameMgr::CreateItemIn(HWND parent) {
    BorrowedParent borrowed(parent);
    return CreateItem(borrowed.Get());
}

void CViewFrameMgr::InstallBehaviors() {
    m_insertBefore = std::make_shared<WDrawInsertPageBeforeBehavior>(*this);
    m_insertAfter = std::make_shared<WDrawInsertPageAfterBehavior>(*this);
    m_statusButton = std::make_shared<WDrawStatusButtonBehavior>(*this);
    if (Framework::WTabView* tabs = GetTabView()) {
        tabs->SetInsertThingBehavior(m_insertBefore, m_insertAfter);
        tabs->SetStatusButtonBehavior(m_statusButton);
    }
    m_tabBehavior = std::make_shared<CDrawTabBehavior>(*this);
    SetUpdateTabBehavior(m_tabBehavior);
    // After the frame's own set-up, which clears the rulers' behaviours.
    if (Framework::WRuler* rulers = GetRuler()) {
        using QZRulers::CDrawGuidelineBehavior;
        rulers->SetDropBehavior(0, std::make_shared<CDrawGuidelineBehavior>(this, CDrawGuidelineBehavior::kHorizontal));
        rulers->SetDropBehavior(1, std::make_shared<CDrawGuidelineBehavior>(this, CDrawGuidelineBehavior::kVertical));
        rulers->SetOriginBehavior(std::make_shared<QZRulers::CDrawOriginBehavior>(this));
    }
}

std::unique_ptr<Framework::WRuler> CViewFrameMgr::CreateRulers() { return std::make_unique<CDrawRulers>(this); }

WQZView* CViewFrameMgr::CreateView() {
    WQZDoc* document = GetBoundDocument();
    if (!document || !m_hWnd) return nullptr;
    auto* view = static_cast<WQZView*>(document->AddView(std::make_unique<WQZView>(document)));
    if (!view) return nullptr;
    if (!view->CreateWindowIn(*this)) {
        document->RemoveView(view);
        return nullptr;
    }
    return view;
}

bool CViewFrameMgr::HostView(WQZView& view) { return view.CreateWindowIn(*this); }

void CViewFrameMgr::SetQZView(WQZView* view, CWnd* window) {
    m_qzView = view;
    if (view) view->SetFrameManager(this);
    if (m_hWnd) SetView(window);
    if (view) {
        UpdateTabs();
        view->UpdateRulers();
    }
}

void CViewFrameMgr::SetNoTransactionPageSwitch(bool on) {
    if (std::shared_ptr<CDrawTabBehavior> tabs = m_tabBehavior) tabs->SetNoTransactionPageSwitch(on);
}

void CViewFrameMgr::SetTabText(const QvoString& title, const QvoString& tooltip) {
    m_tabTitle = title;
    m_tabTooltip = tooltip;
    if (m_hWnd) SetWindowText(title.c_str());
}

void CViewFrameMgr::UpdateTabs() {
    // While contents are edited the strip shows their tabs, not the pages'.
    if (m_editContentsTabs && m_editContentsTabs->GetSheet()) return;
    if (m_tabBehavior) m_tabBehavior->Update();
}

void CViewFrameMgr::SyncEditContentsTabs() {
    if (!m_hWnd) return;
    if (!m_editContentsTabs) m_editContentsTabs = std::make_unique<EditContentsTabs>(*this);
    m_editContentsTabs->Sync();
}

void CViewFrameMgr::RestoreTabBehaviors() {
    if (Framework::WTabView* tabs = GetTabView()) {
        tabs->SetStatusButtonBehavior(m_statusButton);
        tabs->SetTabBehavior(m_tabBehavior);
    }
}

void CViewFrameMgr::SubclassCorner() {
    HWND corner = GetSizeBox();
    if (!corner || m_cornerSubclassed) return;
    m_savedCornerStyle = ::GetWindowLongPtrW(corner, GWL_STYLE);
    m_savedCornerProc = ::GetWindowLongPtrW(corner, GWLP_WNDPROC);
    ::SetWindowLongPtrW(corner, GWL_STYLE, LONG_PTR(WS_CHILD | WS_VISIBLE));
    ::SetWindowLongPtrW(corner, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CornerWindowProc));
    m_cornerSubclassed = true;
}

void CViewFrameMgr::RestoreCorner() {
    HWND corner = GetSizeBox();
    if (!corner || !m_cornerSubclassed) return;
    ::SetWindowLongPtrW(corner, GWL_STYLE, m_savedCornerStyle);
    ::SetWindowLongPtrW(corner, GWLP_WNDPROC, m_savedCornerProc);
    m_cornerSubclassed = false;
}

void CViewFrameMgr::ShowCornerButton() {
    m_cornerInstalled = true;
    WDesktopPageView::ShowCornerButton();
    SubclassCorner();
    if (HWND corner = GetSizeBox()) {
        ::EnableWindow(corner, TRUE);
        ::ShowWindow(corner, SW_SHOWNA);
        ::InvalidateRect(corner, nullptr, TRUE);
    }
}

void CViewFrameMgr::HideCornerButton() {
    m_cornerInstalled = false;
    RestoreCorner();
    WDesktopPageView::HideCornerButton();
    if (HWND corner = GetSizeBox()) {
        ::ShowWindow(corner, SW_HIDE);
        ::InvalidateRect(corner, nullptr, TRUE);
    }
    InvalidateLayout();
}

void CViewFrameMgr::RecalcLayout() {
    WDesktopPageView::RecalcLayout();
    // A relayout may remake the corner window: subclass it again.
    if (m_cornerInstalled) SubclassCorner();
}

void CViewFrameMgr::UpdateLayoutForViewMode(bool entering) {
    if (!m_hWnd) return;
    if (entering) {
        m_rulersBeforeSorter = AreRulersShown();
        if (m_rulersBeforeSorter) HideRulers();
        HideTabs();
        HideDrag();
        RestoreCorner();
        if (HWND corner = GetSizeBox()) ::ShowWindow(corner, SW_HIDE);
        InvalidateLayout();
    } else {
        if (m_rulersBeforeSorter) ShowRulers();
        ShowTabs();
        ShowDrag();
        ShowCornerButton();
        for (int bar : {SB_HORZ, SB_VERT})
            if (HWND control = GetScrollBarHandle(bar)) ::EnableScrollBar(control, SB_CTL, ESB_ENABLE_BOTH);
    }
}
