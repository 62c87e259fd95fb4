#include "MFC/Wnd.h"

#include <map>
#include <mutex>

#include "Win32/Paint.h"
#include "Win32/Timers.h"

namespace {

std::map<HWND, CWnd*>& PermanentMap() {
    static auto* map = new std::map<HWND, CWnd*>();
    return *map;
}

// The object whose window is being created on this thread; bound by the
// first message the window receives.
thread_local CWnd* t_creating = nullptr;

struct ClassKey {
    UINT style;
    HCURSOR cursor;
    HBRUSH background;
    HICON icon;
    auto operator<=>(const ClassKey&) const = default;
};

}  // namespace

LPCWSTR AfxRegisterWndClass(UINT classStyle, HCURSOR cursor, HBRUSH background, HICON icon) {
    static std::mutex lock;
    static auto* names = new std::map<ClassKey, QvoString>();
    std::lock_guard guard(lock);
    ClassKey key{classStyle, cursor, background, icon};
    auto it = names->find(key);
    if (it != names->end()) return it->second.c_str();
    QvoString name = QvoString::Format(L"Afx:%x:%p:%p:%p", classStyle, static_cast<void*>(cursor),
                                       static_cast<void*>(background), static_cast<void*>(icon));
    WNDCLASSW wc;
    wc.style = classStyle | CS_GLOBALCLASS;
    wc.lpfnWndProc = &AfxWndProc;
    wc.hCursor = cursor;
    wc.hbrBackground = background;
    wc.hIcon = icon;
    wc.lpszClassName = name.c_str();
    RegisterClassW(&wc);
    return names->emplace(key, name).first->second.c_str();
}

namespace {
void RegisterDefaultClass() {
    static std::once_flag once;
    std::call_once(once, [] {
        WNDCLASSW wc;
        wc.style = CS_GLOBALCLASS | CS_DBLCLKS;
        wc.lpfnWndProc = &AfxWndProc;
        wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        wc.lpszClassName = kAfxWndClass;
        RegisterClassW(&wc);
    });
}
}  // namespace

LRESULT AfxWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    CWnd* wnd = CWnd::FromHandlePermanent(hwnd);
    if (!wnd && t_creating) {
        wnd = t_creating;
        t_creating = nullptr;
        wnd->Bind(hwnd);
    }
    if (!wnd) return DefWindowProcW(hwnd, message, wParam, lParam);
    return wnd->Dispatch(message, wParam, lParam);
}

CWnd::CWnd() = default;

CWnd::~CWnd() {
    if (!m_hWnd) return;
    HWND hwnd = Detach();
    // The window outlives no object: it goes, unheard, with the object.
    if (m_superProc) SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_superProc));
    ::DestroyWindow(hwnd);
}

CWnd* CWnd::FromHandlePermanent(HWND hwnd) {
    if (!hwnd) return nullptr;
    auto it = PermanentMap().find(hwnd);
    return it == PermanentMap().end() ? nullptr : it->second;
}

void CWnd::Bind(HWND hwnd) {
    m_hWnd = hwnd;
    PermanentMap()[hwnd] = this;
}

BOOL CWnd::Attach(HWND hwnd) {
    if (!hwnd || m_hWnd || FromHandlePermanent(hwnd)) return FALSE;
    Bind(hwnd);
    return TRUE;
}

HWND CWnd::Detach() {
    HWND hwnd = m_hWnd;
    if (hwnd) PermanentMap().erase(hwnd);
    m_hWnd = nullptr;
    return hwnd;
}

BOOL CWnd::SubclassWindow(HWND hwnd) {
    if (!IsWindow(hwnd) || !Attach(hwnd)) return FALSE;
    auto previous = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AfxWndProc)));
    m_superProc = previous == &AfxWndProc ? nullptr : previous;
    return TRUE;
}

HWND CWnd::UnsubclassWindow() {
    if (m_superProc) SetWindowLongPtrW(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_superProc));
    m_superProc = nullptr;
    return Detach();
}

BOOL CWnd::CreateEx(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x, int y, int width,
                    int height, HWND parent, UINT_PTR idOrMenu, void* param) {
    if (m_hWnd) return FALSE;
    RegisterDefaultClass();
    if (!className) className = kAfxWndClass;
    WNDCLASSW wc;
    if (!GetClassInfoW(nullptr, className, &wc)) return FALSE;
    std::weak_ptr<bool> alive = m_alive;
    const bool ours = wc.lpfnWndProc == &AfxWndProc;
    if (ours) t_creating = this;
    HWND hwnd = CreateWindowExW(exStyle, className, windowName, style, x, y, width, height, parent,
                                reinterpret_cast<void*>(idOrMenu), nullptr, param);
    t_creating = nullptr;
    if (alive.expired()) return FALSE;  // refused, and the object went with its window
    if (!hwnd) return FALSE;
    if (!ours) SubclassWindow(hwnd);
    return TRUE;
}

BOOL CWnd::CreateEx(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, const RECT& rect,
                    CWnd* parent, UINT id, void* param) {
    return CreateEx(exStyle, className, windowName, style, rect.left, rect.top, rect.right - rect.left,
                    rect.bottom - rect.top, parent ? parent->m_hWnd : nullptr, id, param);
}

BOOL CWnd::Create(LPCWSTR className, LPCWSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                  void* context) {
    return CreateEx(0, className, windowName, style | WS_CHILD, rect, parent, id, context);
}

BOOL CWnd::DestroyWindow() { return m_hWnd ? ::DestroyWindow(m_hWnd) : FALSE; }

LRESULT CWnd::Dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
    std::weak_ptr<bool> alive = m_alive;
    const MSG previous = m_current;
    m_current = MSG{m_hWnd, message, wParam, lParam, GetTickCount(), {}};
    LRESULT result = WindowProc(message, wParam, lParam);
    if (alive.expired()) return result;  // the handler deleted the object
    m_current = previous;
    // This layer sends no WM_NCDESTROY: the window is gone once WM_DESTROY
    // has been handled.
    if (message == WM_DESTROY && m_hWnd) OnNcDestroy();
    return result;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (!OnWndMsg(message, wParam, lParam, &result)) result = DefWindowProc(message, wParam, lParam);
    return result;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (!m_hWnd) return 0;
    if (m_superProc) return m_superProc(m_hWnd, message, wParam, lParam);
    return ::DefWindowProcW(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::Default() { return DefWindowProc(m_current.message, m_current.wParam, m_current.lParam); }

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

BOOL CWnd::WalkPreTranslateTree(HWND stop, MSG* msg) {
    if (!msg) return FALSE;
    for (HWND hwnd = msg->hwnd; hwnd; hwnd = ::GetParent(hwnd)) {
        if (CWnd* wnd = FromHandlePermanent(hwnd); wnd && wnd->PreTranslateMessage(msg)) return TRUE;
        if (hwnd == stop) break;
    }
    return FALSE;
}

BOOL CWnd::OnCommand(WPARAM, LPARAM) { return FALSE; }

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    LRESULT r = 0;
    const UINT lo = LOWORD(wParam), hi = HIWORD(wParam);
    const UINT repeat = LOWORD(static_cast<uintptr_t>(lParam)), keyFlags = HIWORD(static_cast<uintptr_t>(lParam));
    const UINT flags = static_cast<UINT>(wParam);
    const CPoint point(lParam);
    auto wnd = [](uintptr_t h) { return FromHandlePermanent(reinterpret_cast<HWND>(h)); };
    switch (message) {
    case WM_CREATE: r = OnCreate(reinterpret_cast<CREATESTRUCTW*>(lParam)); break;
    case WM_DESTROY: OnDestroy(); break;
    case WM_NCDESTROY: OnNcDestroy(); break;
    case WM_CLOSE: OnClose(); break;
    case WM_MOVE: OnMove(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)); break;
    case WM_SIZE: OnSize(flags, LOWORD(static_cast<uintptr_t>(lParam)), HIWORD(static_cast<uintptr_t>(lParam))); break;
    case WM_SHOWWINDOW: OnShowWindow(static_cast<BOOL>(wParam), static_cast<UINT>(lParam)); break;
    case WM_SETFOCUS: OnSetFocus(wnd(wParam)); break;
    case WM_KILLFOCUS: OnKillFocus(wnd(wParam)); break;
    case WM_PAINT: OnPaint(); break;
    case WM_ERASEBKGND: r = OnEraseBkgnd(reinterpret_cast<HDC>(wParam)); break;
    case WM_SETCURSOR: r = OnSetCursor(wnd(wParam), repeat, keyFlags); break;
    case WM_MOUSEACTIVATE: r = OnMouseActivate(wnd(wParam), repeat, keyFlags); break;
    case WM_GETDLGCODE: r = OnGetDlgCode(); break;
    case WM_TIMER: OnTimer(wParam); break;
    case WM_HSCROLL: OnHScroll(lo, hi, wnd(static_cast<uintptr_t>(lParam))); break;
    case WM_VSCROLL: OnVScroll(lo, hi, wnd(static_cast<uintptr_t>(lParam))); break;
    case WM_KEYDOWN: OnKeyDown(flags, repeat, keyFlags); break;
    case WM_KEYUP: OnKeyUp(flags, repeat, keyFlags); break;
    case WM_CHAR: OnChar(flags, repeat, keyFlags); break;
    case WM_SYSKEYDOWN: OnSysKeyDown(flags, repeat, keyFlags); break;
    case WM_SYSKEYUP: OnSysKeyUp(flags, repeat, keyFlags); break;
    case WM_SYSCHAR: OnSysChar(flags, repeat, keyFlags); break;
    case WM_MOUSEMOVE: OnMouseMove(flags, point); break;
    case WM_LBUTTONDOWN: OnLButtonDown(flags, point); break;
    case WM_LBUTTONUP: OnLButtonUp(flags, point); break;
    case WM_LBUTTONDBLCLK: OnLButtonDblClk(flags, point); break;
    case WM_RBUTTONDOWN: OnRButtonDown(flags, point); break;
    case WM_RBUTTONUP: OnRButtonUp(flags, point); break;
    case WM_RBUTTONDBLCLK: OnRButtonDblClk(flags, point); break;
    case WM_MBUTTONDOWN: OnMButtonDown(flags, point); break;
    case WM_MBUTTONUP: OnMButtonUp(flags, point); break;
    case WM_MOUSEWHEEL: r = OnMouseWheel(lo, static_cast<short>(hi), point); break;
    case WM_CAPTURECHANGED: OnCaptureChanged(wnd(static_cast<uintptr_t>(lParam))); break;
    case WM_CONTEXTMENU: OnContextMenu(wnd(wParam), point); break;
    case WM_STYLECHANGED: OnStyleChanged(static_cast<int>(wParam), reinterpret_cast<STYLESTRUCT*>(lParam)); break;
    case WM_COMMAND:
        if (!OnCommand(wParam, lParam)) return FALSE;
        break;
    default: return FALSE;
    }
    if (result) *result = r;
    return TRUE;
}

void CWnd::ScreenToClient(RECT* r) const {
    POINT a{r->left, r->top}, b{r->right, r->bottom};
    ::ScreenToClient(m_hWnd, &a);
    ::ScreenToClient(m_hWnd, &b);
    *r = RECT{a.x, a.y, b.x, b.y};
}

void CWnd::ClientToScreen(RECT* r) const {
    POINT a{r->left, r->top}, b{r->right, r->bottom};
    ::ClientToScreen(m_hWnd, &a);
    ::ClientToScreen(m_hWnd, &b);
    *r = RECT{a.x, a.y, b.x, b.y};
}

void CWnd::InvalidateRect(const RECT* r, BOOL erase) { ::InvalidateRect(m_hWnd, r, erase); }
void CWnd::ValidateRect(const RECT* r) { ::ValidateRect(m_hWnd, r); }
void CWnd::UpdateWindow() { ::UpdateWindow(m_hWnd); }
BOOL CWnd::RedrawWindow(const RECT* r, UINT flags) { return ::RedrawWindow(m_hWnd, r, nullptr, flags); }

BOOL CWnd::SetWindowPos(const CWnd* insertAfter, int x, int y, int width, int height, UINT flags) {
    return ::SetWindowPos(m_hWnd, insertAfter ? insertAfter->m_hWnd : HWND_TOP, x, y, width, height, flags);
}

CWnd* CWnd::SetFocus() { return FromHandlePermanent(::SetFocus(m_hWnd)); }
CWnd* CWnd::SetCapture() { return FromHandlePermanent(::SetCapture(m_hWnd)); }

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT swpFlags) {
    DWORD style = GetStyle();
    DWORD changed = (style & ~remove) | add;
    if (changed == style) return FALSE;
    ::SetWindowLongPtrW(m_hWnd, GWL_STYLE, static_cast<LONG_PTR>(changed));
    if (swpFlags) ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0, swpFlags | SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER);
    return TRUE;
}

BOOL CWnd::ModifyStyleEx(DWORD remove, DWORD add, UINT swpFlags) {
    DWORD style = GetExStyle();
    DWORD changed = (style & ~remove) | add;
    if (changed == style) return FALSE;
    ::SetWindowLongPtrW(m_hWnd, GWL_EXSTYLE, static_cast<LONG_PTR>(changed));
    if (swpFlags) ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0, swpFlags | SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER);
    return TRUE;
}

UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapseMs, void (*proc)(HWND, UINT, UINT_PTR, DWORD)) {
    return ::SetTimer(m_hWnd, id, elapseMs, proc);
}
BOOL CWnd::KillTimer(UINT_PTR id) { return ::KillTimer(m_hWnd, id); }

int CWnd::OnCreate(CREATESTRUCTW*) { return static_cast<int>(Default()); }
void CWnd::OnDestroy() { Default(); }
void CWnd::OnNcDestroy() {
    Detach();
    PostNcDestroy();
}
void CWnd::OnClose() { Default(); }
void CWnd::OnMove(int, int) { Default(); }
void CWnd::OnSize(UINT, int, int) { Default(); }
void CWnd::OnShowWindow(BOOL, UINT) { Default(); }
void CWnd::OnSetFocus(CWnd*) { Default(); }
void CWnd::OnKillFocus(CWnd*) { Default(); }
void CWnd::OnPaint() { Default(); }
BOOL CWnd::OnEraseBkgnd(HDC) { return static_cast<BOOL>(Default()); }
BOOL CWnd::OnSetCursor(CWnd*, UINT, UINT) { return static_cast<BOOL>(Default()); }
int CWnd::OnMouseActivate(CWnd*, UINT, UINT) { return static_cast<int>(Default()); }
UINT CWnd::OnGetDlgCode() { return static_cast<UINT>(Default()); }
void CWnd::OnTimer(UINT_PTR) { Default(); }
void CWnd::OnHScroll(UINT, UINT, CScrollBar*) { Default(); }
void CWnd::OnVScroll(UINT, UINT, CScrollBar*) { Default(); }
void CWnd::OnKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnKeyUp(UINT, UINT, UINT) { Default(); }
void CWnd::OnChar(UINT, UINT, UINT) { Default(); }
void CWnd::OnSysKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnSysKeyUp(UINT, UINT, UINT) { Default(); }
void CWnd::OnSysChar(UINT, UINT, UINT) { Default(); }
void CWnd::OnMouseMove(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnRButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnMButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnMButtonUp(UINT, CPoint) { Default(); }
BOOL CWnd::OnMouseWheel(UINT, short, CPoint) { return static_cast<BOOL>(Default()); }
void CWnd::OnCaptureChanged(CWnd*) { Default(); }
void CWnd::OnContextMenu(CWnd*, CPoint) { Default(); }
void CWnd::OnStyleChanged(int, STYLESTRUCT*) { Default(); }
