/*
 * Keeps the registered window classes and the map from handles to window records, and takes
 * windows from creation to destruction. CreateWindowExW copies what it needs from the class into a
 * new record, links it among its siblings and sends WM_CREATE; DestroyWindow takes that apart
 * again, along with children and owned windows. Everything sits in one state object behind one
 * lock. The helpers that receive a WindowState expect the caller to hold that lock, and their
 * pointers are good only for as long. Window procedures are called after these functions release
 * it, so they can call back in.
 */
#include "Win32/Windows.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <vector>

#include "Win32/DragDrop.h"
#include "Win32/Gdi.h"
#include "Win32/Messages.h"
#include "Win32/Paint.h"
#include "Win32/Timers.h"
#include "Win32/WindowsInternal.h"

using namespace WindowDetail;

namespace WindowDetail {

WindowState& State() {
    static WindowState* state = new WindowState();  // outlives every static destructor
    return *state;
}

WindowRecord* FindWindow(WindowState& s, HWND hwnd) {
    auto it = s.windows.find(hwnd);
    return it == s.windows.end() ? nullptr : &it->second;
}

// Returns the list itself and not a copy, so callers can reorder it. Without a parent, or with one
// that has no record, that is the top-level list.
std::vector<HWND>& SiblingsOf(WindowState& s, const WindowRecord& w) {
    if (w.parent)
        if (WindowRecord* p = FindWindow(s, w.parent)) return p->children;
    return s.topLevel;
}

// Adds up the offsets from the window to its top-level ancestor. A child at (10, 20) in a window
// at (100, 50) gives (110, 70). An unknown handle gives the starting point unchanged.
POINT ScreenOrigin(WindowState& s, HWND hwnd) {
    POINT origin;
    for (WindowRecord* w = FindWindow(s, hwnd); w; w = w->parent ? FindWindow(s, w->parent) : nullptr) {
        origin.x += w->rect.left;
        origin.y += w->rect.top;
    }
    return origin;
}

}  // namespace WindowDetail

namespace {

// Two passes, so that a class registered by the asking module wins over a global class of the same
// name, whatever order they were registered in.
ClassRecord* FindClass(WindowState& s, HINSTANCE instance, std::wstring_view name) {
    for (ClassRecord& c : s.classes)
        if (c.wc.hInstance == instance && c.name.EqualsNoCase(name)) return &c;
    for (ClassRecord& c : s.classes)
        if ((c.wc.style & CS_GLOBALCLASS) && c.name.EqualsNoCase(name)) return &c;
    return nullptr;
}

// Windows' own classes, found from every module.

// A scroll-bar control paints its track and, over it, the thumb that its
// range, page and position place; it lies across when it is wider than high.
void PaintScrollBar(HWND hwnd) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(hwnd, &paint);
    if (!dc) return;
    RECT client{};
    GetClientRect(hwnd, &client);
    HBRUSH track = CreateSolidBrush(RGB(0xE6, 0xE6, 0xE6)), thumb = CreateSolidBrush(RGB(0xA8, 0xA8, 0xA8));
    FillRect(dc, &client, track);
    SCROLLINFO info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    const bool across = client.right - client.left >= client.bottom - client.top;
    const long length = across ? client.right - client.left : client.bottom - client.top;
    if (GetScrollInfo(hwnd, SB_CTL, &info) && info.nMax > info.nMin && length > 0) {
        // Computed as double because the range can be wider than an int holds.
        const double range = double(info.nMax) - info.nMin + 1;
        const double page = std::clamp(double(info.nPage), 0.0, range);
        // With a range of 0 to 99, a page of 10 and a length of 200, the thumb is 20 long. Without
        // a page it takes a tenth of the track. The minimum of 8 is itself capped by length, since
        // clamp needs its lower bound not to exceed the upper.
        const long size = std::clamp(long(length * (page > 0 ? page / range : 0.1)), std::min(8L, length), length);
        const double room = range - std::max(page, 1.0);
        // The fraction of the way from the first to the last position. In the same example,
        // position 45 gives 45 / 90 = 0.5, so the thumb starts at 0.5 * (200 - 20) = 90. A page
        // that fills the range leaves no room, and the thumb stays at the start.
        const double at = room > 0 ? (info.nPos - info.nMin) / room : 0;
        const long start = long(std::clamp(at, 0.0, 1.0) * double(length - size));
        RECT bar = client;
        if (across) bar.left = client.left + start, bar.right = bar.left + size;
        else bar.top = client.top + start, bar.bottom = bar.top + size;
        FillRect(dc, &bar, thumb);
    }
    DeleteObject(track);
    DeleteObject(thumb);
    EndPaint(hwnd, &paint);
}

LRESULT ScrollBarProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        PaintScrollBar(hwnd);
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

// Callers run this before they take the state lock. RegisterClassW takes that lock inside
// call_once, so a thread that came here already holding it could deadlock with the one doing the
// registration.
void RegisterSystemClasses() {
    static std::once_flag once;
    std::call_once(once, [] {
        WNDCLASSW wc;
        wc.style = CS_GLOBALCLASS;
        wc.lpfnWndProc = &ScrollBarProc;
        wc.lpszClassName = WC_SCROLLBARW;
        RegisterClassW(&wc);
    });
}

void Unlink(WindowState& s, HWND hwnd, WindowRecord& w) {
    std::erase(SiblingsOf(s, w), hwnd);
}

}  // namespace

ATOM RegisterClassW(const WNDCLASSW* wc) {
    if (!wc || !wc->lpszClassName || !*wc->lpszClassName || !wc->lpfnWndProc) return 0;
    WindowState& s = State();
    std::lock_guard guard(s.lock);
    // Names are unique within one module, ignoring case. The same name may exist again under
    // another instance.
    for (const ClassRecord& c : s.classes)
        if (c.wc.hInstance == wc->hInstance && c.name.EqualsNoCase(wc->lpszClassName)) return 0;
    ClassRecord record{*wc, QvoString(wc->lpszClassName), s.nextAtom++};
    record.wc.lpszClassName = nullptr;  // the caller's text need not outlive the call
    record.wc.lpszMenuName = nullptr;
    s.classes.push_back(record);
    return record.atom;
}

BOOL UnregisterClassW(LPCWSTR className, HINSTANCE instance) {
    if (!className) return FALSE;
    // Removing a class does not disturb its existing windows, because CreateWindowExW copied the
    // procedure, cursor, brush and name into each record.
    WindowState& s = State();
    std::lock_guard guard(s.lock);
    auto it = std::find_if(s.classes.begin(), s.classes.end(), [&](const ClassRecord& c) {
        return c.wc.hInstance == instance && c.name.EqualsNoCase(className);
    });
    if (it == s.classes.end()) return FALSE;
    s.classes.erase(it);
    return TRUE;
}

BOOL GetClassInfoW(HINSTANCE instance, LPCWSTR className, WNDCLASSW* wc) {
    if (!className) return FALSE;
    RegisterSystemClasses();
    WindowState& s = State();
    std::lock_guard guard(s.lock);
    ClassRecord* c = FindClass(s, instance, className);
    if (!c) return FALSE;
    if (wc) {
        *wc = c->wc;
        // The stored structure's name pointer was nulled at registration, so it is filled in from
        // the record's own text.
        wc->lpszClassName = c->name.c_str();
    }
    return TRUE;
}

HWND CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x, int y, int width,
                     int height, HWND parent, void* menu, HINSTANCE instance, void* param) {
    if (!className) return nullptr;
    RegisterSystemClasses();
    WindowState& s = State();
    HWND hwnd = nullptr;
    WNDPROC proc = nullptr;
    {
        std::lock_guard guard(s.lock);
        ClassRecord* c = FindClass(s, instance, className);
        if (!c) return nullptr;
        if (parent && !FindWindow(s, parent)) return nullptr;
        hwnd = reinterpret_cast<HWND>(s.nextHandle);
        s.nextHandle += 4;
        // Only WS_CHILD together with a parent makes a child. In the other cases the window is
        // top-level, and a given parent becomes its owner instead.
        const bool child = (style & WS_CHILD) && parent;
        WindowRecord record;
        record.className = c->name;
        record.proc = proc = c->wc.lpfnWndProc;
        record.parent = child ? parent : nullptr;
        record.owner = child ? nullptr : parent;
        record.instance = instance;
        record.text = windowName ? QvoString(windowName) : QvoString();
        record.style = style;
        record.exStyle = exStyle;
        // For a child window the menu argument carries the control id that GetDlgItem searches
        // for.
        record.id = child ? static_cast<int>(reinterpret_cast<intptr_t>(menu)) : 0;
        // Negative sizes count as zero, so Width and Height of a fresh record are not negative.
        record.rect = RECT{x, y, x + std::max(0, width), y + std::max(0, height)};
        record.extra.assign(static_cast<size_t>(std::max(0, c->wc.cbWndExtra)), 0);
        record.thread = GetCurrentThreadId();
        record.classCursor = c->wc.hCursor;
        record.classBackground = c->wc.hbrBackground;
        record.scroll[SB_HORZ].shown = (style & WS_HSCROLL) != 0;
        record.scroll[SB_VERT].shown = (style & WS_VSCROLL) != 0;
        record.scroll[SB_CTL].shown = true;
        if (style & WS_VISIBLE) {
            record.hasUpdate = true;
            record.update = RECT{0, 0, std::max(0, width), std::max(0, height)};
            record.erasePending = true;
        }
        auto& siblings = record.parent ? FindWindow(s, record.parent)->children : s.topLevel;
        // New windows go on top of their siblings, at the front of the list.
        siblings.insert(siblings.begin(), hwnd);
        s.windows.emplace(hwnd, std::move(record));
    }
    CREATESTRUCTW create{param, instance, parent, static_cast<LONG>(style), windowName, className};
    // Sent once the record is in the map and the lock is released, so the handler can already use
    // its handle, for example to store user data. An answer of -1 cancels the creation, and the
    // window is taken down again. The strings in create are the caller's own and are not copied.
    if (proc(hwnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&create)) == -1) {
        DestroyWindow(hwnd);
        return nullptr;
    }
    return hwnd;
}

BOOL DestroyWindow(HWND hwnd) {
    WindowState& s = State();
    std::vector<HWND> children;
    WNDPROC proc = nullptr;
    bool hadCapture = false;
    {
        std::lock_guard guard(s.lock);
        WindowRecord* w = FindWindow(s, hwnd);
        // The flag stops a second entry: a WM_DESTROY handler that destroys its own window again
        // gets FALSE here instead of recursing.
        if (!w || w->destroying) return FALSE;
        w->destroying = true;
        proc = w->proc;
        children = w->children;
        // Owned windows are not in the children list, so the whole map is searched for them.
        for (auto& [owned, record] : s.windows)
            if (record.owner == hwnd && !record.destroying) children.push_back(owned);
        hadCapture = s.capture == hwnd;
        // Capture, focus and activation are dropped first, so they do not name a window that is
        // being taken down while the handlers below run.
        if (hadCapture) s.capture = nullptr;
        if (s.focus == hwnd) s.focus = nullptr;
        if (s.active == hwnd) s.active = nullptr;
    }
    if (hadCapture && proc) proc(hwnd, WM_CAPTURECHANGED, 0, 0);
    // Works on the copied list without the lock. A handle that a handler has already destroyed
    // just returns FALSE.
    for (HWND child : children) DestroyWindow(child);
    if (proc) proc(hwnd, WM_DESTROY, 0, 0);
    QvoWin32::KillWindowTimers(hwnd);
    QvoWin32::ForgetDropTarget(hwnd);  // a target must not outlive its window's handle
    std::lock_guard guard(s.lock);
    // Looked up again because handlers have run since. The record stays in the map until now, so
    // the handle still works during WM_DESTROY. Unlinking needs the record's parent, so it comes
    // before the erase.
    if (WindowRecord* w = FindWindow(s, hwnd)) {
        Unlink(s, hwnd, *w);
        DropSurface(*w);
    }
    s.windows.erase(hwnd);
    return TRUE;
}

BOOL IsWindow(HWND hwnd) {
    WindowState& s = State();
    std::lock_guard guard(s.lock);
    return FindWindow(s, hwnd) ? TRUE : FALSE;
}

HWND GetParent(HWND hwnd) {
    WindowState& s = State();
    std::lock_guard guard(s.lock);
    WindowRecord* w = FindWindow(s, hwnd);
    if (!w) return nullptr;
    // For a top-level window this is the owner, so a result does not prove that hwnd is a child.
    return w->parent ? w->parent : w->owner;
}

BOOL ShowWindow(HWND hwnd, int command) {
    WindowState& s = State();
    std::lock_guard guard(s.lock);
    WindowRecord* w = FindWindow(s, hwnd);
    if (!w) return FALSE;
    const bool wasVisible = (w->style & WS_VISIBLE) != 0;
    if (command == SW_HIDE) {
        w->style &= ~WS_VISIBLE;
    } else {
        w->style |= WS_VISIBLE;
        // Only a change from hidden to visible marks the whole client for repainting; showing a
        // visible window again leaves its pending area alone.
        if (!wasVisible) {
            w->hasUpdate = true;
            w->update = RECT{0, 0, Width(w->rect), Height(w->rect)};
            w->erasePending = true;
        }
    }
    return wasVisible ? TRUE : FALSE;
}

BOOL IsWindowVisible(HWND hwnd) {
    WindowState& s = State();
    std::lock_guard guard(s.lock);
    WindowRecord* w = FindWindow(s, hwnd);
    if (!w) return FALSE;
    // The window and each of its ancestors must have WS_VISIBLE, so a shown child of a hidden
    // parent is not visible.
    for (; w; w = w->parent ? FindWindow(s, w->parent) : nullptr)
        if (!(w->style & WS_VISIBLE)) return FALSE;
    return TRUE;
}

BOOL IsWindowUnicode(HWND hwnd) { return IsWindow(hwnd); }

BOOL SetWindowTextW(HWND hwnd, LPCWSTR text) {
    WindowState& s = State();
    std::lock_guard guard(s.lock);
    WindowRecord* w = FindWindow(s, hwnd);
    if (!w) return FALSE;
    w->text = text ? QvoString(text) : QvoString();
    return TRUE;
}

QvoString GetWindowText(HWND hwnd) {
    WindowState& s = State();
    std::lock_guard guard(s.lock);
    WindowRecord* w = FindWindow(s, hwnd);
    return w ? w->text : QvoString();
}

LONG_PTR GetWindowLongPtrW(HWND hwnd, int index) {
    WindowState& s = State();
    std::lock_guard guard(s.lock);
    WindowRecord* w = FindWindow(s, hwnd);
    if (!w) return 0;
    if (index == GWLP_USERDATA) return w->userData;
    if (index == GWLP_WNDPROC) return reinterpret_cast<LONG_PTR>(w->proc);
    if (index == GWL_STYLE) return static_cast<LONG_PTR>(w->style);
    if (index == GWL_EXSTYLE) return static_cast<LONG_PTR>(w->exStyle);
    if (index == GWLP_ID) return w->id;
    if (index == GWLP_HWNDPARENT) return reinterpret_cast<LONG_PTR>(w->parent ? w->parent : w->owner);
    // What remains is an offset into the extra bytes, where the entire value must fit. With 16
    // extra bytes and an 8-byte LONG_PTR, offsets 0 to 8 are accepted.
    if (index < 0 || static_cast<size_t>(index) + sizeof(LONG_PTR) > w->extra.size()) return 0;
    LONG_PTR value = 0;
    // Copied bytewise because the offset need not be aligned for a LONG_PTR.
    std::memcpy(&value, w->extra.data() + index, sizeof value);
    return value;
}

// Returns the value that was replaced. Zero is also returned for an unknown window or an index not
// handled here, so it does not tell failure from an old value of zero.
LONG_PTR SetWindowLongPtrW(HWND hwnd, int index, LONG_PTR value) {
    WindowState& s = State();
    if (index == GWL_STYLE || index == GWL_EXSTYLE) {
        // The window hears of a style change before and after it is made.
        STYLESTRUCT change;
        WNDPROC proc = nullptr;
        {
            std::lock_guard guard(s.lock);
            WindowRecord* w = FindWindow(s, hwnd);
            if (!w) return 0;
            change.styleOld = index == GWL_STYLE ? w->style : w->exStyle;
            change.styleNew = static_cast<DWORD>(value);
            proc = w->proc;
        }
        proc(hwnd, WM_STYLECHANGING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&change));
        {
            std::lock_guard guard(s.lock);
            // The handler ran without the lock and may have destroyed the window or replaced its
            // procedure, so both are fetched again.
            WindowRecord* w = FindWindow(s, hwnd);
            if (!w) return 0;
            (index == GWL_STYLE ? w->style : w->exStyle) = change.styleNew;
            proc = w->proc;
        }
        proc(hwnd, WM_STYLECHANGED, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&change));
        return static_cast<LONG_PTR>(change.styleOld);
    }
    std::lock_guard guard(s.lock);
    WindowRecord* w = FindWindow(s, hwnd);
    if (!w) return 0;
    LONG_PTR previous = 0;
    if (index == GWLP_USERDATA) {
        previous = w->userData;
        w->userData = value;
    } else if (index == GWLP_WNDPROC) {
        previous = reinterpret_cast<LONG_PTR>(w->proc);
        // A zero procedure is ignored, which keeps the rule that a record's proc can be called
        // without a test.
        if (value) w->proc = reinterpret_cast<WNDPROC>(value);
    } else if (index == GWLP_ID) {
        previous = w->id;
        w->id = static_cast<int>(value);
    } else if (index >= 0 && static_cast<size_t>(index) + sizeof(LONG_PTR) <= w->extra.size()) {
        std::memcpy(&previous, w->extra.data() + index, sizeof previous);
        std::memcpy(w->extra.data() + index, &value, sizeof value);
    }
    return previous;
}

LRESULT DefWindowProcW(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CLOSE:
        DestroyWindow(hwnd);
        return 0;
    case WM_PAINT:
        // Without this the pending area would remain, and each later UpdateWindow would send
        // WM_PAINT again.
        QvoWin32::ValidateWholeWindow(hwnd);
        return 0;
    case WM_ERASEBKGND:
        return QvoWin32::EraseWithClassBrush(hwnd, wParam) ? 1 : 0;
    case WM_NCHITTEST:
        return HTCLIENT;
    case WM_RBUTTONUP: {
        // A right click asks the window for its context menu, at the
        // pointer's screen position.
        POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        // The button message carries client coordinates, while WM_CONTEXTMENU is given screen
        // ones.
        ClientToScreen(hwnd, &at);
        SendMessageW(hwnd, WM_CONTEXTMENU, WPARAM(reinterpret_cast<uintptr_t>(hwnd)), MAKELPARAM(at.x, at.y));
        return 0;
    }
    case WM_SETCURSOR: {
        if (LOWORD(static_cast<uintptr_t>(lParam)) != HTCLIENT) return 0;
        WindowState& s = State();
        HCURSOR cursor = nullptr;
        {
            std::lock_guard guard(s.lock);
            WindowRecord* w = FindWindow(s, hwnd);
            if (w) cursor = w->classCursor;
        }
        // Runs after the inner scope has released the lock. A class without a cursor leaves the
        // current one in place and answers 0.
        if (cursor) SetCursor(cursor);
        return cursor ? 1 : 0;
    }
    default:
        (void)wParam;
        return 0;
    }
}

// No session changes reach a headless process; registering only checks the window.
BOOL WTSRegisterSessionNotification(HWND hwnd, DWORD) { return IsWindow(hwnd); }
BOOL WTSUnRegisterSessionNotification(HWND hwnd) { return IsWindow(hwnd); }

HCURSOR LoadCursorW(HINSTANCE instance, LPCWSTR name) {
    auto id = reinterpret_cast<uintptr_t>(name);
    // Accepts only a null module and a number in this range; the number itself becomes the handle,
    // so nothing is loaded and nothing needs freeing. A real string pointer lies outside the range
    // and gives null.
    if (instance || id < 32512 || id > 32651) return nullptr;
    return reinterpret_cast<HCURSOR>(id);
}

namespace QvoWin32 {

// The thread that called CreateWindowExW for this window, or 0 for an unknown handle.
DWORD WindowThread(HWND hwnd) {
    WindowState& s = State();
    std::lock_guard guard(s.lock);
    WindowRecord* w = FindWindow(s, hwnd);
    return w ? w->thread : 0;
}

// The current procedure, including one set later through GWLP_WNDPROC. The lock is released on
// return, so the window may be gone by the time the caller uses it.
WNDPROC WindowProcedure(HWND hwnd) {
    WindowState& s = State();
    std::lock_guard guard(s.lock);
    WindowRecord* w = FindWindow(s, hwnd);
    return w ? w->proc : nullptr;
}

// Counts the records in the map, so a window still being destroyed is included until DestroyWindow
// erases it.
size_t WindowCount() {
    WindowState& s = State();
    std::lock_guard guard(s.lock);
    return s.windows.size();
}

}  // namespace QvoWin32
