#include "AppFrameWork/QZView/WQZView.h"

#include <algorithm>
#include <utility>

#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFrameWork/QZView/ViewWindowCalls.h"
#include "AppFramework/IAppFramework.h"
#include "Tools/ObjectGeometry.h"
#include "DocEngine/CDrawlibApp.h"
#include "ToolBase/StateMachineFunctions.h"
#include "Win32/Messages.h"

namespace {
uint32_t NextViewNumber() {
    static uint32_t next = 0;
    return ++next;
}
}  // namespace

WQZView::WQZView(WQZDoc* document, QvoString viewGuid)
    : CDrawlibView(document), m_stateMachine(this), m_viewGuid(std::move(viewGuid)), m_viewNumber(NextViewNumber()) {}

WQZView::~WQZView() {
    DestroyViewWindow(std::exchange(m_window, nullptr));
    if (CDrawlibApp* app = CDrawlibApp::GetDrawlibApp(); app && app->GetActiveView() == this) app->SetActiveView(nullptr);
    if (SMGetActiveStateMachine() == &m_stateMachine) SMSetActiveStateMachine(nullptr);
}

WQZDoc* WQZView::GetQZDocument() const { return dynamic_cast<WQZDoc*>(CDrawlibView::GetDocument()); }

void WQZView::CloseInPlaceOleItem() { m_inPlaceItemActive = false; }

void WQZView::DeactivateDocumentView(int, int, void*) { m_documentViewActive = false; }

DrawStateMachine& WQZView::GetStateMachine() {
    if (!m_started) {
        m_started = true;
        m_stateMachine.Start();
    }
    return m_stateMachine;
}

bool WQZView::CreateViewWindow() {
    if (m_window) return true;
    IAppFramework* framework = IAppFramework::GetInstance();
    HWND frame = framework ? framework->GetMainFrameWindow() : nullptr;
    if (!frame) return false;
    m_window = CreateViewWindowIn(*this, frame);
    return m_window != nullptr;
}

void WQZView::InvalidateView() {
    ++m_invalidateCount;
    InvalidateViewWindow(m_window);
}

void WQZView::Activate() {
    if (CDrawlibApp* app = CDrawlibApp::GetDrawlibApp()) app->SetActiveView(this);
    SMSetActiveStateMachine(&GetStateMachine());
    m_documentViewActive = true;
}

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
    return message == WM_MOUSEMOVE || (message >= WM_LBUTTONDOWN && message <= WM_MBUTTONUP);
}
}  // namespace

bool WQZView::DispatchViewMessage(uint32_t message, uint64_t wParam, int64_t lParam, int* result) {
    if (!IsStateMachineMessage(message)) return false;
    switch (message) {
    case WM_SETFOCUS:
        Activate();
        [[fallthrough]];
    case WM_KILLFOCUS:
        // TODO: focus loss also resets the view's snapping data once snapping is built.
        wParam = uint64_t(reinterpret_cast<uintptr_t>(GetViewWindowHandle(m_window)));
        lParam = 0;
        break;
    case WM_SIZE: case WM_HSCROLL: case WM_VSCROLL: case WM_CAPTURECHANGED:
        wParam = 0;
        lParam = 0;
        break;
    case WM_TIMER:
        lParam = 0;
        break;
    default:
        break;
    }
    if (IsButtonOrMove(message)) {
        const int x = GET_X_LPARAM(LPARAM(lParam)), y = GET_Y_LPARAM(LPARAM(lParam));
        lParam = (int64_t(y) << 16) | (x & 0xFFFF);
        if (message == WM_MOUSEMOVE) {
            CDrawlibDoc* document = GetDrawlibDocument();
            if (document && !document->DidFileLoad()) return false;
        }
        if (message == WM_LBUTTONDOWN && m_inPlaceItemActive) {
            // The click closes the object that is in place and goes no further.
            CloseInPlaceOleItem();
            return false;
        }
        if (message == WM_RBUTTONDOWN || message == WM_RBUTTONDBLCLK) m_lastRightButton = {x, y};
    }
    const int answer = GetStateMachine().SendStateMessage(message, wParam, lParam, nullptr);
    if (result) *result = answer;
    return true;
}

std::vector<DeviceBox> WQZView::GetObjectOutlines() const {
    std::vector<DeviceBox> boxes;
    CDrawlibDoc* document = GetDrawlibDocument();
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    if (!model) return boxes;
    for (const WNodeHandle& node : PickableObjects(*model)) {
        std::optional<DocumentRect> box = ObjectBounds(*model, node);
        if (!box) continue;
        DevicePoint a = m_zoom.DocumentToDevice({box->left, box->top});
        DevicePoint b = m_zoom.DocumentToDevice({box->right, box->bottom});
        boxes.push_back({std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)});
    }
    return boxes;
}

WQZView* GetActiveQZView() {
    CDrawlibApp* app = CDrawlibApp::GetDrawlibApp();
    return app ? dynamic_cast<WQZView*>(app->GetActiveView()) : nullptr;
}
