/*
 * Plays one complete drag-and-drop gesture against a window in a single call: the point selects a
 * window, its registered target gets enter, over and drop in that order, and the effect it reports
 * goes back to the caller. A target that answers 0 to enter or over is told that the drag left,
 * and no drop follows.
 */
#include "AppFrameWork/DragDrop/WindowDrop.h"

#include <memory>

#include "Clipboard/DropTarget.h"
#include "Win32/DragDrop.h"
#include "Win32/Windows.h"

namespace {

bool IsSelfOrDescendant(HWND top, HWND window) {
    for (HWND w = window; w; w = GetParent(w))
        if (w == top) return true;
    return false;
}

constexpr DWORD kAllowedEffects = 1 | 2 | 4;  // copy, move, link

}  // namespace

HWND FindDropWindowAt(HWND top, POINT clientPoint) {
    if (!top || !IsWindow(top)) return nullptr;
    POINT screen = clientPoint;
    ClientToScreen(top, &screen);
    HWND hit = WindowFromPoint(screen);
    // The hit test covers the whole screen, so another window lying over `top` can be hit; that
    // counts as no target.
    if (!hit || !IsSelfOrDescendant(top, hit)) return nullptr;
    HWND found = QvoWin32::FindDropTargetWindow(hit);
    return found && IsSelfOrDescendant(top, found) ? found : nullptr;
}

WindowDropResult DropOnWindowAt(HWND top, POINT clientPoint, const QvoClip::DataPtr& data, uint32_t keyState) {
    WindowDropResult result;
    result.target = FindDropWindowAt(top, clientPoint);
    IDropTarget* target = result.target ? QvoWin32::GetRegisteredDropTarget(result.target) : nullptr;
    if (!target) return result;
    POINT screen = clientPoint;
    ClientToScreen(top, &screen);
    QvoClip::DragDataObject dragged(data);
    DWORD effect = kAllowedEffects;
    target->DragEnter(&dragged, keyState, screen, &effect);
    if (effect == 0) {
        target->DragLeave();
        return result;
    }
    // The effect is input and output: the target's answer has overwritten it, so the full set is
    // offered again before each call.
    effect = kAllowedEffects;
    target->DragOver(keyState, screen, &effect);
    if (effect == 0) {
        target->DragLeave();
        return result;
    }
    effect = kAllowedEffects;
    target->Drop(&dragged, keyState, screen, &effect);
    result.effect = effect;
    return result;
}

QvoClip::DataPtr MakeFileDropData(const std::vector<QvoString>& files) {
    auto object = std::make_shared<QvoClip::DataObject>(false);
    object->SetData(QvoClip::formats::DroppedFiles(), QvoClip::MakeFileList(files));
    return QvoClip::DataPtr(object);
}
