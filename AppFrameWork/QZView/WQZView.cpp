#include "AppFrameWork/QZView/WQZView.h"

#include "AppFrameWork/QZDoc2/WQZDoc.h"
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

void WQZView::Activate() {
    if (CDrawlibApp* app = CDrawlibApp::GetDrawlibApp()) app->SetActiveView(this);
    SMSetActiveStateMachine(&GetStateMachine());
    m_documentViewActive = true;
}

bool WQZView::IsStateMachineMessage(uint32_t message) noexcept {
    switch (message) {
    case WM_KEYDOWN: case WM_KEYUP: case WM_CHAR: case WM_SYSKEYDOWN: case WM_SYSKEYUP:
    case WM_MOUSEMOVE: case WM_LBUTTONDOWN: case WM_LBUTTONUP: case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN: case WM_RBUTTONUP: case WM_RBUTTONDBLCLK: case WM_MOUSEWHEEL:
    case WM_SETFOCUS: case WM_KILLFOCUS: case WM_TIMER: case WM_HSCROLL: case WM_VSCROLL: case WM_SIZE:
        return true;
    default:
        return false;
    }
}

bool WQZView::DispatchViewMessage(uint32_t message, uint64_t wParam, int64_t lParam) {
    if (!IsStateMachineMessage(message)) return false;
    GetStateMachine().SendStateMessage(message, wParam, lParam, nullptr);
    return true;
}

WQZView* GetActiveQZView() {
    CDrawlibApp* app = CDrawlibApp::GetDrawlibApp();
    return app ? dynamic_cast<WQZView*>(app->GetActiveView()) : nullptr;
}
