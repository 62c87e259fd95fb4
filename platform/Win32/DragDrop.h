// Drop-target registration: a process-wide table from a window to the drop
// target that takes the drags over it. A window's registration ends when it
// is revoked or when the window is destroyed.
#pragma once

#include <functional>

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

// ---- the drag source ----
// A drag runs a nested loop until its button is released or it is cancelled.
// Headless, the pointer input of the loop is what is fed to it
// (QvoWin32::FeedDragPointer) while the installed pump runs the input.

inline constexpr HRESULT DRAGDROP_S_DROP = 0x00040100;
inline constexpr HRESULT DRAGDROP_S_CANCEL = 0x00040101;

// Drags `data` with the button of `buttonKey` (MK_LBUTTON or MK_RBUTTON)
// held: every move over a window with a drop target gives it drag enter,
// over and leave; the release drops on it. DRAGDROP_S_DROP with the effect
// the target carried out, or DRAGDROP_S_CANCEL (effect 0) when the release
// was over no target, the target refused, another button was pressed, the
// drag was cancelled or the input ended. E_INVALIDARG without data or
// effect, E_UNEXPECTED while another drag runs or without a pump.
HRESULT DoDragDrop(IDataObject* data, DWORD okEffects, DWORD* effect, DWORD buttonKey);

namespace QvoWin32 {
// One step of the nested loop: runs the input there is; false when there
// is no more (the drag is then cancelled). Empty: no pump.
void SetDragLoopPump(std::function<bool()> pump);
bool IsDragLoopRunning();
// Pointer input while the loop runs: a move or a button message at a client
// point of the window (null: the point is a screen point), keys the MK_ flags.
void FeedDragPointer(HWND window, UINT message, WPARAM keys, POINT clientPoint);
// Escape: the running drag ends without a drop.
void CancelDragLoop();
}  // namespace QvoWin32
