#include "MFC/View.h"

void CView2::OnUpdate(CView2*, LPARAM, void*) { Invalidate(TRUE); }

void CView2::OnActivateView(BOOL, CView2*, CView2*) {}

void CView2::OnPaint() {
    CPaintDC dc(this);
    if (dc.GetSafeHdc()) OnDraw(dc);
}

void CView2::PostNcDestroy() { delete this; }

int CView2::OnMouseActivate(CWnd* topParent, UINT hitTest, UINT message) {
    int result = CWnd::OnMouseActivate(topParent, hitTest, message);
    if (result == MA_NOACTIVATE || result == MA_ACTIVATEANDEAT) return result;
    if (m_hWnd && ::GetFocus() != m_hWnd) ::SetFocus(m_hWnd);
    return result ? result : static_cast<int>(MA_ACTIVATE);
}
