// The window table behind the window functions; used by the Window sources only.
#pragma once

#include <map>
#include <mutex>
#include <vector>

#include "Strings/QvoString.h"
#include "Win32/RectOps.h"
#include "Win32/Windows.h"

namespace WindowDetail {

struct ClassRecord {
    WNDCLASSW wc;
    QvoString name;
    ATOM atom = 0;
};

struct ScrollBarState {
    SCROLLINFO info;
    UINT disabledArrows = ESB_ENABLE_BOTH;
    bool shown = false;
};

struct WindowRecord {
    QvoString className;
    WNDPROC proc = nullptr;
    HWND parent = nullptr;
    HWND owner = nullptr;
    HINSTANCE instance = nullptr;
    QvoString text;
    DWORD style = 0;
    DWORD exStyle = 0;
    int id = 0;
    RECT rect;  // in the parent's client coordinates (screen for top level)
    LONG_PTR userData = 0;
    std::vector<unsigned char> extra;
    DWORD thread = 0;
    std::vector<HWND> children;  // top of the z-order first
    HCURSOR classCursor = nullptr;
    HBRUSH classBackground = nullptr;
    ScrollBarState scroll[3];  // SB_HORZ, SB_VERT, SB_CTL
    bool hasUpdate = false;
    RECT update;  // client coordinates; meaningful while hasUpdate
    bool erasePending = false;
    void* surface = nullptr;  // HBITMAP of the client area, made on first paint
    bool destroying = false;
    DWORD trackFlags = 0;
};

struct WindowState {
    std::recursive_mutex lock;
    std::vector<ClassRecord> classes;
    std::map<HWND, WindowRecord> windows;
    std::vector<HWND> topLevel;  // top of the z-order first
    uintptr_t nextHandle = 0x10000;
    ATOM nextAtom = 0xC000;
    HWND capture = nullptr;
    HWND focus = nullptr;
    HWND active = nullptr;
    HCURSOR cursor = nullptr;
    POINT cursorPos;
};

WindowState& State();
WindowRecord* FindWindow(WindowState& s, HWND hwnd);
// The sibling list the window sits in (its parent's children or the top level).
std::vector<HWND>& SiblingsOf(WindowState& s, const WindowRecord& w);
// The window's client origin in screen coordinates.
POINT ScreenOrigin(WindowState& s, HWND hwnd);
// Releases the window's surface (it is destroyed); called by DestroyWindow.
void DropSurface(WindowRecord& w);

inline LONG Width(const RECT& r) { return r.right - r.left; }
inline LONG Height(const RECT& r) { return r.bottom - r.top; }
using Rects::IsEmpty;

}  // namespace WindowDetail

namespace QvoWin32 {
// DefWindowProcW's painting: validate everything; fill the update area with
// the class brush (true when it had one).
void ValidateWholeWindow(HWND hwnd);
bool EraseWithClassBrush(HWND hwnd, WPARAM dc);
}  // namespace QvoWin32
