// Drop-target registration: a process-wide table from a window to the drop
// target that takes the drags over it. A window's registration ends when it
// is revoked or when the window is destroyed.
#pragma once

#include "Win32/HResult.h"
#include "Win32/Types.h"

// What a drag carries; the clipboard layer gives it its data.
class IDataObject {
public:
    virtual ~IDataObject() = default;
};

// Points are screen points; effects are drop effects (none 0, copy 1, move 2, link 4).
class IDropTarget {
public:
    virtual ~IDropTarget() = default;
    virtual HRESULT DragEnter(IDataObject* data, DWORD keyState, POINT screenPoint, DWORD* effect) = 0;
    virtual HRESULT DragOver(DWORD keyState, POINT screenPoint, DWORD* effect) = 0;
    virtual HRESULT DragLeave() = 0;
    virtual HRESULT Drop(IDataObject* data, DWORD keyState, POINT screenPoint, DWORD* effect) = 0;
};

inline constexpr HRESULT DRAGDROP_E_NOTREGISTERED = MakeHResult(0x80040100u);
inline constexpr HRESULT DRAGDROP_E_ALREADYREGISTERED = MakeHResult(0x80040101u);
inline constexpr HRESULT DRAGDROP_E_INVALIDHWND = MakeHResult(0x80040102u);

// S_OK; DRAGDROP_E_INVALIDHWND for no window, E_INVALIDARG for no target,
// DRAGDROP_E_ALREADYREGISTERED when the window has one. The failure point
// "RegisterDragDrop" makes it fail with E_OUTOFMEMORY.
HRESULT RegisterDragDrop(HWND window, IDropTarget* target);
// S_OK, or DRAGDROP_E_NOTREGISTERED.
HRESULT RevokeDragDrop(HWND window);

namespace QvoWin32 {
// The window's registered target, null when none.
IDropTarget* GetRegisteredDropTarget(HWND window);
// The first window from `window` up through its parents that has a drop
// target registered; null when none has.
HWND FindDropTargetWindow(HWND window);
// Forgets a destroyed window's registration (the window layer calls it).
void ForgetDropTarget(HWND window);
}  // namespace QvoWin32
