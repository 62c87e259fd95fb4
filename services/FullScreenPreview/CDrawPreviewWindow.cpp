#include "services/FullScreenPreview/CDrawPreviewWindow.h"

#include "AppFrameWork/QZApp/WQZApp.h"
#include "AppFrameWork/QZDoc2/AutoBackupTask.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFrameWork/QZView/WQZView.h"
#include "Framework/Cursor.h"
#include "DocEngine/DrawAppInterface.h"
#include "DocEngine/DrawModel.h"
#include "MFC/ModuleState.h"
#include "Utilities/CallJournal.h"
#include "Win32/Desktop.h"
#include "Win32/Messages.h"
#include "Win32/Paint.h"
#include "Win32/Windows.h"

namespace {

CDrawPreviewWindow* g_preview = nullptr;

// Registered application messages that the preview answers without closing.
bool IsQuietMessage(UINT message) {
    return message == 0xB403 || message == 0xB404 || message == 0xB409 || message == 0x8100;
}

WQZApp* App() { return WQZApp::Get(); }

}  // namespace

bool GoToPageByCode(WQZDoc* document, int code) {
    return code < 0 && WQZDoc::GoToPage(document, code);
}

CDrawPreviewWindow::KeyAction CDrawPreviewWindow::ActionOfKey(UINT key) {
    switch (key) {
    case 0x10: case 0x11: case 0x12: case 0x14: case 0x90: case 0x91:  // Shift, Ctrl, Alt, the locks
        return KeyAction::Ignore;
    case 0x21: case 0x25: case 0x28: return KeyAction::Previous;  // Page Up, Left, Down
    case 0x22: case 0x26: case 0x27: return KeyAction::Next;      // Page Down, Up, Right
    case 0x23: return KeyAction::Last;                              // End
    case 0x24: return KeyAction::First;                             // Home
    default: return KeyAction::Close;
    }
}

bool CDrawPreviewWindow::CreatePreview(bool workAreaOnly) {
    RECT area{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    if (workAreaOnly) SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    static const bool registered = [] {
        WNDCLASSW wc{};
        wc.lpfnWndProc = &AfxWndProc;  // messages reach this object from creation on
        wc.lpszClassName = kClassName;
        return ::RegisterClassW(&wc) != 0;
    }();
    (void)registered;
    if (!CreateEx(0, kClassName, L"", WS_POPUP | WS_VISIBLE, area, nullptr, 0)) return false;
    SetPropW(m_hWnd, kPaintingProperty, reinterpret_cast<HANDLE>(intptr_t{1}));
    return true;
}

int CDrawPreviewWindow::OnCreate(CREATESTRUCTW* create) {
    const int result = CWnd::OnCreate(create);
    if (result == -1) return -1;
    QvoUtils::JournalStep("PreparePreviewView");
    if (IDrawAppInterface* engine = DRAWGetAppInterface()) engine->SetPreviewActive(true);
    if (WQZApp* app = App()) app->SetFullScreenPreview(true);
    ::ShowWindow(m_hWnd, 5);
    ::SetWindowPos(m_hWnd, HWND_TOPMOST, 0, 0, 0, 0, 19);
    ::SetCapture(m_hWnd);
    return result;
}

LRESULT CDrawPreviewWindow::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message >= 0x401 && message <= 0xBFFE) {
        if (IsQuietMessage(message)) return 0;
        // Anything else of the application's own messages ends the preview.
        ClosePreview();
        return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

void CDrawPreviewWindow::OnPaint() {
    PAINTSTRUCT paint;
    HDC dc = ::BeginPaint(m_hWnd, &paint);
    if (dc && m_view) {
        RECT client{};
        ::GetClientRect(m_hWnd, &client);
        m_view->PaintWindow(dc, client);
    }
    ::EndPaint(m_hWnd, &paint);
}

void CDrawPreviewWindow::MoveToPage(int code) {
    WQZDoc* document = m_view ? m_view->GetQZDocument() : nullptr;
    if (GoToPageByCode(document, code)) {
        m_view->InvalidateRect(nullptr, true);
        ::InvalidateRect(m_hWnd, nullptr, FALSE);
        ::UpdateWindow(m_hWnd);
    } else {
        MessageBeep(0);
    }
}

void CDrawPreviewWindow::OnKeyDown(UINT key, UINT repeat, UINT flags) {
    WQZApp* app = App();
    if (!app || !app->GetFullScreenPreview() || !app->GetActiveDocument()) return CWnd::OnKeyDown(key, repeat, flags);
    switch (ActionOfKey(key)) {
    case KeyAction::Ignore: return CWnd::OnKeyDown(key, repeat, flags);
    case KeyAction::Previous: return MoveToPage(-3);
    case KeyAction::Next: return MoveToPage(-4);
    case KeyAction::First: return MoveToPage(-1);
    case KeyAction::Last: return MoveToPage(-2);
    case KeyAction::Close: return ClosePreview();
    }
}

void CDrawPreviewWindow::OnLButtonDown(UINT, CPoint) { ClosePreview(); }
void CDrawPreviewWindow::OnRButtonDown(UINT, CPoint) { ClosePreview(); }

BOOL CDrawPreviewWindow::OnSetCursor(CWnd*, UINT, UINT) {
    Framework::SetCursor(QvoString());
    return TRUE;
}

void CDrawPreviewWindow::ClosePreview() {
    if (m_hWnd) DestroyWindow();
}

void CDrawPreviewWindow::OnDestroy() {
    WQZApp* app = App();
    if (app && app->GetFullScreenPreview()) {
        app->SetFullScreenPreview(false);
        QvoUtils::JournalStep("RestorePreviewView");
        QvoUtils::JournalStep("STASetShowPopupMenu(0)");
        if (app->GetAppPrefs().GetBackupAfterPreview()) AutoBackupTask::Run(false, false);
        if (m_view) m_view->InvalidateRect(nullptr, true);
    }
    ::ReleaseCapture();
    RemovePropW(m_hWnd, kPaintingProperty);
    CWnd::OnDestroy();
}

void CDrawPreviewWindow::PostNcDestroy() {
    if (g_preview == this) g_preview = nullptr;
    if (IDrawAppInterface* engine = DRAWGetAppInterface()) engine->SetPreviewActive(false);
    delete this;
}

bool CDrawPrevWnd::Open(WQZView* view) {
    AFX_MAINTAIN_STATE2 moduleState(AfxGetStaticModuleState());
    if (g_preview || !view) return false;
    WQZApp* app = App();
    auto* window = new CDrawPreviewWindow(view);
    g_preview = window;
    if (!window->CreatePreview(app && app->GetAppPrefs().GetPreviewWorkArea())) {
        g_preview = nullptr;
        delete window;
        return false;
    }
    return true;
}

void CDrawPrevWnd::Close() {
    AFX_MAINTAIN_STATE2 moduleState(AfxGetStaticModuleState());
    if (g_preview && g_preview->m_hWnd) g_preview->DestroyWindow();
}

void CDrawPrevWnd::Invalidate(const RECT* rect, int) {
    AFX_MAINTAIN_STATE2 moduleState(AfxGetStaticModuleState());
    if (!g_preview) return;
    if (WQZView* view = g_preview->GetView()) view->InvalidateRect(nullptr, false);
    if (g_preview->m_hWnd) ::InvalidateRect(g_preview->m_hWnd, rect, FALSE);
}

CDrawPreviewWindow* CDrawPrevWnd::GetWindow() { return g_preview; }
