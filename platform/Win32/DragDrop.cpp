/*
 * Keeps the process-wide table of drop targets by window, at most one for each, behind a single
 * lock. The walk up the parents goes through the lookup, which takes that lock afresh at each
 * step; the walk must not hold it as well, since the mutex is not recursive.
 */
#include "Win32/DragDrop.h"

#include <map>
#include <mutex>

#include "Utilities/CallJournal.h"
#include "Win32/Windows.h"

namespace {

struct Registry {
    std::mutex lock;
    // Plain pointers: nothing here owns a target, so it has to outlive its registration.
    std::map<HWND, IDropTarget*> targets;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

HRESULT RegisterDragDrop(HWND window, IDropTarget* target) {
    if (!window || !IsWindow(window)) return DRAGDROP_E_INVALIDHWND;
    if (!target) return E_INVALIDARG;
    if (QvoUtils::FailurePoint("RegisterDragDrop")) return E_OUTOFMEMORY;
    Registry& r = TheRegistry();
    std::lock_guard hold(r.lock);
    // emplace leaves an existing entry alone, so the first target stays registered.
    if (!r.targets.emplace(window, target).second) return DRAGDROP_E_ALREADYREGISTERED;
    return S_OK;
}

HRESULT RevokeDragDrop(HWND window) {
    Registry& r = TheRegistry();
    std::lock_guard hold(r.lock);
    return r.targets.erase(window) ? S_OK : DRAGDROP_E_NOTREGISTERED;
}

namespace QvoWin32 {

IDropTarget* GetRegisteredDropTarget(HWND window) {
    Registry& r = TheRegistry();
    std::lock_guard hold(r.lock);
    auto it = r.targets.find(window);
    return it == r.targets.end() ? nullptr : it->second;
}

HWND FindDropTargetWindow(HWND window) {
    for (HWND w = window; w; w = GetParent(w))
        if (GetRegisteredDropTarget(w)) return w;
    return nullptr;
}

void ForgetDropTarget(HWND window) {
    Registry& r = TheRegistry();
    std::lock_guard hold(r.lock);
    r.targets.erase(window);
}

}  // namespace QvoWin32
