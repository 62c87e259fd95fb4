/*
 * A table guarded by one mutex maps window handles to the properties objects it owns. Until
 * SetProps has run for a window, lookups and changes find nothing.
 */
#include "UiLibs/MavikWndProps.h"

#include <map>
#include <memory>
#include <mutex>

#include "Win32/Windows.h"

namespace {
std::mutex g_lock;
std::map<HWND, std::unique_ptr<MavikWndProps>>& Table() {
    static std::map<HWND, std::unique_ptr<MavikWndProps>> table;
    return table;
}
}  // namespace

bool MavikWndProps::SetProps(HWND window) {
    if (!window) return false;
    std::lock_guard hold(g_lock);
    // An existing entry is left alone, so a second call returns false and keeps the hot-track
    // state.
    return Table().emplace(window, std::make_unique<MavikWndProps>()).second;
}

MavikWndProps* MavikWndProps::GetProps(HWND window) {
    std::lock_guard hold(g_lock);
    auto it = Table().find(window);
    // The pointer stays valid until RemoveProps is called for this window; changes to other
    // entries do not move the object.
    return it == Table().end() ? nullptr : it->second.get();
}

void MavikWndProps::RemoveProps(HWND window) {
    std::lock_guard hold(g_lock);
    Table().erase(window);
}

bool MavikWndProps::SetHotTracked(HWND window, bool hot) {
    std::lock_guard hold(g_lock);
    auto it = Table().find(window);
    if (it == Table().end()) return false;
    it->second->m_hotTracked = hot;
    return true;
}

bool AreInSameProcess(HWND first, HWND second) {
    return first && second && IsWindow(first) && IsWindow(second);
}
