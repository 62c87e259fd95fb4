#include "Win32/Windows.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>
#include <vector>

#include "Win32/Messages.h"
#include "Win32/Timers.h"

namespace {

struct ClassRecord {
    WNDCLASSW wc;
    QvoString name;
    ATOM atom = 0;
};

struct WindowRecord {
    QvoString className;
    WNDPROC proc = nullptr;
    HWND parent = nullptr;
    HINSTANCE instance = nullptr;
    QvoString text;
    bool visible = false;
    LONG_PTR userData = 0;
    std::vector<unsigned char> extra;
    DWORD thread = 0;
};

struct WindowState {
    std::recursive_mutex lock;
    std::vector<ClassRecord> classes;
    std::map<HWND, WindowRecord> windows;
    uintptr_t nextHandle = 0x10000;
    ATOM nextAtom = 0xC000;
};

WindowState& State() {
    static WindowState* state = new WindowState();  // outlives every static destructor
    return *state;
}

ClassRecord* FindClass(WindowState& s, HINSTANCE instance, std::wstring_view name) {
    for (ClassRecord& c : s.classes)
        if (c.wc.hInstance == instance && c.name.EqualsNoCase(name)) return &c;
    for (ClassRecord& c : s.classes)
        if ((c.wc.style & CS_GLOBALCLASS) && c.name.EqualsNoCase(name)) return &c;
    return nullptr;
}

WindowRecord* FindWindow(WindowState& s, HWND hwnd) {
    auto it = s.windows.find(hwnd);
    return it == s.windows.end() ? nullptr : &it->second;
}

}  // namespace

ATOM RegisterClassW(const WNDCLASSW* wc) {
    if (!wc || !wc->lpszClassName || !*wc->lpszClassName || !wc->lpfnWndProc) return 0;
    WindowState& s = State();
    std::lock_guard guard(s.lock);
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
    WindowState& s = State();
    std::lock_guard guard(s.lock);
    ClassRecord* c = FindClass(s, instance, className);
    if (!c) return FALSE;
    if (wc) {
        *wc = c->wc;
        wc->lpszClassName = c->name.c_str();
    }
    return TRUE;
}

HWND CreateWindowExW(DWORD, LPCWSTR className, LPCWSTR windowName, DWORD style, int, int, int, int, HWND parent,
                     void*, HINSTANCE instance, void* param) {
    if (!className) return nullptr;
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
        WindowRecord record;
        record.className = c->name;
        record.proc = proc = c->wc.lpfnWndProc;
        record.parent = parent;
        record.instance = instance;
        record.text = windowName ? QvoString(windowName) : QvoString();
        record.extra.assign(static_cast<size_t>(std::max(0, c->wc.cbWndExtra)), 0);
        record.thread = GetCurrentThreadId();
        s.windows.emplace(hwnd, std::move(record));
    }
    CREATESTRUCTW create{param, instance, parent, static_cast<LONG>(style), windowName, className};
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
    {
        std::lock_guard guard(s.lock);
        WindowRecord* w = FindWindow(s, hwnd);
        if (!w) return FALSE;
        proc = w->proc;
        for (auto& [child, record] : s.windows)
            if (record.parent == hwnd) children.push_back(child);
    }
    for (HWND child : children) DestroyWindow(child);
    if (proc) proc(hwnd, WM_DESTROY, 0, 0);
    QvoWin32::KillWindowTimers(hwnd);
    std::lock_guard guard(s.lock);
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
    return w ? w->parent : nullptr;
}

BOOL ShowWindow(HWND hwnd, int command) {
    WindowState& s = State();
    std::lock_guard guard(s.lock);
    WindowRecord* w = FindWindow(s, hwnd);
    if (!w) return FALSE;
    BOOL wasVisible = w->visible ? TRUE : FALSE;
    w->visible = command != SW_HIDE;
    return wasVisible;
}

BOOL IsWindowVisible(HWND hwnd) {
    WindowState& s = State();
    std::lock_guard guard(s.lock);
    WindowRecord* w = FindWindow(s, hwnd);
    return w && w->visible ? TRUE : FALSE;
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
    if (index < 0 || static_cast<size_t>(index) + sizeof(LONG_PTR) > w->extra.size()) return 0;
    LONG_PTR value = 0;
    std::memcpy(&value, w->extra.data() + index, sizeof value);
    return value;
}

LONG_PTR SetWindowLongPtrW(HWND hwnd, int index, LONG_PTR value) {
    WindowState& s = State();
    std::lock_guard guard(s.lock);
    WindowRecord* w = FindWindow(s, hwnd);
    if (!w) return 0;
    LONG_PTR previous = 0;
    if (index == GWLP_USERDATA) {
        previous = w->userData;
        w->userData = value;
    } else if (index == GWLP_WNDPROC) {
        previous = reinterpret_cast<LONG_PTR>(w->proc);
        if (value) w->proc = reinterpret_cast<WNDPROC>(value);
    } else if (index >= 0 && static_cast<size_t>(index) + sizeof(LONG_PTR) <= w->extra.size()) {
        std::memcpy(&previous, w->extra.data() + index, sizeof previous);
        std::memcpy(w->extra.data() + index, &value, sizeof value);
    }
    return previous;
}

LRESULT DefWindowProcW(HWND hwnd, UINT message, WPARAM, LPARAM) {
    if (message == WM_CLOSE) DestroyWindow(hwnd);
    return 0;
}

// No session changes reach a headless process; registering only checks the window.
BOOL WTSRegisterSessionNotification(HWND hwnd, DWORD) { return IsWindow(hwnd); }
BOOL WTSUnRegisterSessionNotification(HWND hwnd) { return IsWindow(hwnd); }

HCURSOR LoadCursorW(HINSTANCE instance, LPCWSTR name) {
    auto id = reinterpret_cast<uintptr_t>(name);
    if (instance || id < 32512 || id > 32651) return nullptr;
    return reinterpret_cast<HCURSOR>(id);
}

namespace QvoWin32 {

DWORD WindowThread(HWND hwnd) {
    WindowState& s = State();
    std::lock_guard guard(s.lock);
    WindowRecord* w = FindWindow(s, hwnd);
    return w ? w->thread : 0;
}

WNDPROC WindowProcedure(HWND hwnd) {
    WindowState& s = State();
    std::lock_guard guard(s.lock);
    WindowRecord* w = FindWindow(s, hwnd);
    return w ? w->proc : nullptr;
}

size_t WindowCount() {
    WindowState& s = State();
    std::lock_guard guard(s.lock);
    return s.windows.size();
}

}  // namespace QvoWin32
