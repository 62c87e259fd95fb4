// Window classes and minimal windows: a handle, a window procedure, a parent,
// a text, a visibility flag, user data and extra bytes. Nothing is drawn.
#pragma once

#include "Platform/QvoString.h"
#include "Win32/Types.h"

using WNDPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);

struct WNDCLASSW {
    UINT style = 0;
    WNDPROC lpfnWndProc = nullptr;
    int cbClsExtra = 0;
    int cbWndExtra = 0;
    HINSTANCE hInstance = nullptr;
    HICON hIcon = nullptr;
    HCURSOR hCursor = nullptr;
    HBRUSH hbrBackground = nullptr;
    LPCWSTR lpszMenuName = nullptr;
    LPCWSTR lpszClassName = nullptr;
};

struct CREATESTRUCTW {
    void* lpCreateParams = nullptr;
    HINSTANCE hInstance = nullptr;
    HWND hwndParent = nullptr;
    LONG style = 0;
    LPCWSTR lpszName = nullptr;
    LPCWSTR lpszClass = nullptr;
};

inline constexpr UINT CS_VREDRAW = 0x0001;
inline constexpr UINT CS_HREDRAW = 0x0002;
inline constexpr UINT CS_DBLCLKS = 0x0008;
inline constexpr UINT CS_GLOBALCLASS = 0x4000;

inline constexpr int GWLP_WNDPROC = -4;
inline constexpr int GWLP_USERDATA = -21;

inline constexpr int SW_HIDE = 0;
inline constexpr int SW_SHOW = 5;

// Resource identifiers given as numbers.
inline LPCWSTR MAKEINTRESOURCEW(uintptr_t id) { return reinterpret_cast<LPCWSTR>(id); }
inline const LPCWSTR IDC_ARROW = MAKEINTRESOURCEW(32512);
inline const LPCWSTR IDC_WAIT = MAKEINTRESOURCEW(32514);

// A class is known by its name (case-insensitive) and module; a class with
// CS_GLOBALCLASS is found from any module. 0 when the name is taken in that
// module, or the class has no name or procedure.
ATOM RegisterClassW(const WNDCLASSW* wc);
BOOL UnregisterClassW(LPCWSTR className, HINSTANCE instance);
BOOL GetClassInfoW(HINSTANCE instance, LPCWSTR className, WNDCLASSW* wc);

// Sends WM_CREATE; a window procedure answering -1 refuses the window (null).
HWND CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x, int y, int width,
                     int height, HWND parent, void* menu, HINSTANCE instance, void* param);
// Destroys the children first, each receiving WM_DESTROY; its timers end too.
BOOL DestroyWindow(HWND hwnd);
BOOL IsWindow(HWND hwnd);
HWND GetParent(HWND hwnd);
BOOL ShowWindow(HWND hwnd, int command);
BOOL IsWindowVisible(HWND hwnd);
BOOL IsWindowUnicode(HWND hwnd);
BOOL SetWindowTextW(HWND hwnd, LPCWSTR text);
// The window's text (an empty text for no window).
QvoString GetWindowText(HWND hwnd);
// Index GWLP_USERDATA, GWLP_WNDPROC, or a byte offset into the extra bytes
// (a whole LONG_PTR must fit); 0 for a bad index.
LONG_PTR GetWindowLongPtrW(HWND hwnd, int index);
LONG_PTR SetWindowLongPtrW(HWND hwnd, int index, LONG_PTR value);
// WM_CLOSE destroys the window; everything else answers 0.
LRESULT DefWindowProcW(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// Session notifications (lock, log-off) for a window; true for a live window.
inline constexpr DWORD NOTIFY_FOR_THIS_SESSION = 0;
BOOL WTSRegisterSessionNotification(HWND hwnd, DWORD flags);
BOOL WTSUnRegisterSessionNotification(HWND hwnd);

// A stand-in handle for a system cursor; null for an unknown one.
HCURSOR LoadCursorW(HINSTANCE instance, LPCWSTR name);

namespace QvoWin32 {
// Window table access for the queue (thread of a window, its procedure).
DWORD WindowThread(HWND hwnd);
WNDPROC WindowProcedure(HWND hwnd);
// Number of live windows (tests).
size_t WindowCount();
}  // namespace QvoWin32
