/*
 * Answers questions about a fixed desktop and keeps the named values that callers attach to
 * windows. The metrics are constants, while the properties live in one process-wide table, keyed
 * by window and then by name. Each property call takes the one lock before it touches that table.
 */
#include "Win32/Desktop.h"

#include <map>
#include <mutex>
#include <string>

#include "Utilities/CallJournal.h"

namespace {

std::mutex& PropLock() {
    static std::mutex lock;
    return lock;
}

std::map<HWND, std::map<std::wstring, HANDLE>>& Props() {
    static std::map<HWND, std::map<std::wstring, HANDLE>> props;
    return props;
}

}  // namespace

int GetSystemMetrics(int index) {
    switch (index) {
    case SM_CXSCREEN: return kScreenWidth;
    case SM_CYSCREEN: return kScreenHeight;
    // The sizes a standard window frame draws at 96 pixels per inch.
    case SM_CXVSCROLL:
    case SM_CYHSCROLL: return 17;
    case SM_CYCAPTION: return 23;
    case SM_CYMENU: return 20;
    case SM_CXSIZEFRAME:
    case SM_CYSIZEFRAME: return 4;
    default: return 0;
    }
}

BOOL SystemParametersInfoW(UINT action, UINT, void* parameter, UINT) {
    // Only the work area is answered: it comes out as 0, 0, 1024, 728, the screen height of 768
    // less the task bar's 40.
    if (action != SPI_GETWORKAREA || !parameter) return FALSE;
    *static_cast<RECT*>(parameter) = RECT{0, 0, kScreenWidth, kScreenHeight - kTaskBarHeight};
    return TRUE;
}

BOOL SetPropW(HWND hwnd, LPCWSTR name, HANDLE value) {
    if (!hwnd || !name) return FALSE;
    std::lock_guard guard(PropLock());
    // A value already stored under the name is replaced; the table holds just the handle and does
    // not free it.
    Props()[hwnd][name] = value;
    return TRUE;
}

HANDLE GetPropW(HWND hwnd, LPCWSTR name) {
    if (!hwnd || !name) return nullptr;
    std::lock_guard guard(PropLock());
    auto window = Props().find(hwnd);
    if (window == Props().end()) return nullptr;
    auto found = window->second.find(name);
    return found == window->second.end() ? nullptr : found->second;
}

HANDLE RemovePropW(HWND hwnd, LPCWSTR name) {
    if (!hwnd || !name) return nullptr;
    std::lock_guard guard(PropLock());
    auto window = Props().find(hwnd);
    if (window == Props().end()) return nullptr;
    auto found = window->second.find(name);
    if (found == window->second.end()) return nullptr;
    HANDLE value = found->second;
    window->second.erase(found);
    // Dropping a window's entry with its last property keeps empty tables from piling up.
    if (window->second.empty()) Props().erase(window);
    return value;
}

BOOL MessageBeep(UINT) {
    QvoUtils::JournalStep("MessageBeep");
    return TRUE;
}
