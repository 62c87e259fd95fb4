/*
 * Runs a drag as a nested loop on the caller's stack. DoDragDrop publishes its loop state through
 * Running() and calls the pump until that state is done. Input run by the pump reaches the drag
 * through FeedDragPointer or CancelDragLoop, which find the state there and change it. Outside a
 * drag both do nothing.
 */
#include "Win32/DragDrop.h"

#include "Win32/Messages.h"
#include "Win32/Windows.h"

namespace {

struct DragLoop {
    IDataObject* data = nullptr;
    DWORD okEffects = 0;
    DWORD button = MK_LBUTTON;
    HWND targetWindow = nullptr;
    IDropTarget* target = nullptr;
    DWORD effect = 0;  // what the target over the pointer last answered
    bool done = false;
    bool dropped = false;
};

std::function<bool()>& Pump() {
    static std::function<bool()> pump;
    return pump;
}

DragLoop*& Running() {
    static DragLoop* loop = nullptr;
    return loop;
}

void Leave(DragLoop& loop) {
    if (loop.target) loop.target->DragLeave();
    loop.target = nullptr;
    loop.targetWindow = nullptr;
    loop.effect = 0;
}

// Follows the pointer to the target under it.
void Track(DragLoop& loop, POINT screen, DWORD keys) {
    HWND hit = WindowFromPoint(screen);
    HWND window = hit ? QvoWin32::FindDropTargetWindow(hit) : nullptr;
    IDropTarget* target = window ? QvoWin32::GetRegisteredDropTarget(window) : nullptr;
    // The target starts from the allowed effects, and its answer is masked with them below: with
    // copy and move allowed (3), an answer of link (4) becomes 0.
    DWORD effect = loop.okEffects;
    // The window is compared too: one target may serve two windows, and crossing between them has
    // to give it a leave and a new enter.
    if (target != loop.target || window != loop.targetWindow) {
        Leave(loop);
        loop.target = target, loop.targetWindow = window;
        if (target) target->DragEnter(loop.data, keys, screen, &effect);
    } else if (target) {
        target->DragOver(keys, screen, &effect);
    }
    loop.effect = target ? effect & loop.okEffects : 0;
}

bool IsButtonUp(UINT message, DWORD button) {
    return (button == MK_LBUTTON && message == WM_LBUTTONUP) || (button == MK_RBUTTON && message == WM_RBUTTONUP);
}

bool IsButtonDown(UINT message) {
    return message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_MBUTTONDOWN;
}

}  // namespace

HRESULT DoDragDrop(IDataObject* data, DWORD okEffects, DWORD* effect, DWORD buttonKey) {
    if (!data || !effect) return E_INVALIDARG;
    *effect = 0;
    if (Running() || !Pump()) return E_UNEXPECTED;
    DragLoop loop;
    loop.data = data, loop.okEffects = okEffects, loop.button = buttonKey == MK_RBUTTON ? MK_RBUTTON : MK_LBUTTON;
    Running() = &loop;
    // A copy: a pump step may install another pump.
    const std::function<bool()> pump = Pump();
    while (!loop.done)
        if (!pump()) loop.done = true;
    // Cleared before the final leave, so a target that asks during DragLeave finds no drag
    // running.
    Running() = nullptr;
    if (!loop.dropped) {
        Leave(loop);
        return DRAGDROP_S_CANCEL;
    }
    *effect = loop.effect;
    return DRAGDROP_S_DROP;
}

namespace QvoWin32 {

void SetDragLoopPump(std::function<bool()> pump) { Pump() = std::move(pump); }

bool IsDragLoopRunning() { return Running() != nullptr; }

void FeedDragPointer(HWND window, UINT message, WPARAM keys, POINT clientPoint) {
    DragLoop* loop = Running();
    // Once the drag is done, input left over in the same pump step is ignored.
    if (!loop || loop->done) return;
    POINT screen = clientPoint;
    if (window) ClientToScreen(window, &screen);
    // The drag's button counts as held until its release is handled.
    const DWORD held = DWORD(keys) | loop->button;
    if (message == WM_MOUSEMOVE) {
        Track(*loop, screen, held);
    } else if (IsButtonUp(message, loop->button)) {
        // Tracking the release point first sends the drop to the window under it even when no move
        // came before.
        Track(*loop, screen, held);
        loop->done = true;
        // If the target refuses, it stays set and dropped stays false, so DoDragDrop sends it the
        // closing DragLeave.
        if (loop->target && loop->effect != 0) {
            DWORD effect = loop->okEffects;
            loop->target->Drop(loop->data, held, screen, &effect);
            loop->effect = effect & loop->okEffects;
            loop->target = nullptr;  // a drop ends the target's drag: no leave
            loop->dropped = true;
        }
    } else if (IsButtonDown(message)) {
        loop->done = true;  // another button cancels
    }
}

void CancelDragLoop() {
    if (DragLoop* loop = Running()) loop->done = true;
}

}  // namespace QvoWin32
