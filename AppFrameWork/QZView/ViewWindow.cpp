#include "AppFrameWork/QZView/ViewWindow.h"

#include <cstdint>

#include "AppFrameWork/QZView/ViewPagePainter.h"
#include "AppFrameWork/QZView/WQZView.h"
#include "Win32/Gdi.h"
#include "Win32/Windows.h"

ViewWindow* CreateViewWindowIn(WQZView& view, HWND parent) {
    auto* window = new ViewWindow(view);
    if (window->CreateIn(parent)) return window;
    delete window;
    return nullptr;
}

void DestroyViewWindow(ViewWindow* window) {
    if (!window) return;
    window->Detach();
    window->DestroyWindow();
}

void InvalidateViewWindow(ViewWindow* window) {
    if (window) window->Invalidate(FALSE);
}

HWND GetViewWindowHandle(const ViewWindow* window) { return window ? window->GetSafeHwnd() : nullptr; }

bool ViewWindow::CreateIn(HWND parent) {
    RECT area{0, 0, 640, 480};
    if (parent) ::GetClientRect(parent, &area);
    return CreateEx(0, nullptr, L"QZView", WS_CHILD | WS_VISIBLE, area.left, area.top, area.right - area.left,
                    area.bottom - area.top, parent, 0) != FALSE;
}

LRESULT ViewWindow::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Arrows, tab, every key and characters reach the tools.
    if (message == WM_GETDLGCODE) return 0x87;
    if (message == WM_CONTEXTMENU) {
        if (m_view) m_view->DispatchViewMessage(message, wParam, lParam);
        return 1;
    }
    if (m_view && WQZView::IsStateMachineMessage(message)) {
        int result = 0;
        if (!m_view->DispatchViewMessage(message, wParam, lParam, &result)) return 0;
        if (message == WM_TIMER) return result;
    }
    return CView2::WindowProc(message, wParam, lParam);
}

void ViewWindow::PostNcDestroy() {
    if (m_view) m_view->OnViewWindowGone();
    CView2::PostNcDestroy();
}

void ViewWindow::OnDraw(HDC dc) {
    RECT client{};
    GetClientRect(&client);
    // The pasteboard around a white page; the page is the area the document
    // shows at the device origin.
    HBRUSH pasteboard = CreateSolidBrush(RGB(200, 200, 200));
    FillRect(dc, &client, pasteboard);
    DeleteObject(pasteboard);
    RECT page{16, 16, client.right - 16, client.bottom - 16};
    HBRUSH white = CreateSolidBrush(RGB(255, 255, 255));
    FillRect(dc, &page, white);
    DeleteObject(white);

    if (m_view) PaintPageObjects(dc, client.right - client.left, client.bottom - client.top);
}

void ViewWindow::PaintPageObjects(HDC dc, int width, int height) {
    if (width <= 0 || height <= 0) return;
    // The engine draws over a copy of what the window shows, in a top-down
    // section, which then goes back to the window in one blit.
    BITMAPINFO info{};
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    void* bits = nullptr;
    HBITMAP section = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!section) return;
    HDC memory = CreateCompatibleDC(dc);
    HGDIOBJ old = memory ? SelectObject(memory, section) : nullptr;
    if (old) {
        BitBlt(memory, 0, 0, width, height, dc, 0, 0, SRCCOPY);
        if (PaintViewPage(*m_view, width, height, static_cast<std::uint32_t*>(bits)))
            BitBlt(dc, 0, 0, width, height, memory, 0, 0, SRCCOPY);
        SelectObject(memory, old);
    }
    if (memory) DeleteDC(memory);
    DeleteObject(section);
}
