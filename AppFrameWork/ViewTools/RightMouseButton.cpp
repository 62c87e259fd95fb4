/*
 * Turns a right-button press and the context-menu message after it into one of the view's menus.
 * TrackViewContextMenu stores the press and its modifier keys in a record shared by all views,
 * then ShowViewContextMenu gathers the facts, has ChooseViewContextMenu decide, and carries out
 * the choice. The decision itself reads only the facts, so its rules can be changed apart from the
 * view calls.
 */
#include "AppFrameWork/ViewTools/RightMouseButton.h"

#include "Win32/Messages.h"

namespace QZCore {

namespace {
bool Is(const GUID& id, const wchar_t* text) {
    const std::optional<GUID> known = GuidFromString(text);
    // Text that does not parse as a GUID matches no state.
    return known && id == *known;
}
}  // namespace

RightButtonRecord& TheRightButtonRecord() {
    static RightButtonRecord record;
    return record;
}

ContextMenuChoice ChooseViewContextMenu(const ContextMenuFacts& f) {
    ContextMenuChoice choice;
    if (f.providerMenu) {
        choice.kind = ContextMenuChoice::kProviderMenu;
        return choice;
    }
    if (f.textEditing) {
        // While text is being edited, a click off the text frame opens nothing.
        if (!f.textFrameUnderPoint) return choice;
        choice.kind = ContextMenuChoice::kObjectMenu;
        choice.target = f.editedFrame;
        return choice;
    }
    // Node editing keeps to the first selected object whatever lies under the pointer; otherwise a
    // marker's object comes before the object under the point.
    WNodeHandle target = f.nodeEditing ? f.firstSelected : f.onMarker ? f.markerObject : f.objectUnderPoint;
    if (!target) {
        // In the right-drag state a missing target falls through to the object menu, so
        // ShowObjectMenu can receive an empty handle, with selectTarget still false.
        if (!Is(f.activeState, kRightDragStateId)) {
            choice.kind = ContextMenuChoice::kEmptyAreaMenu;
            return choice;
        }
    } else {
        choice.selectTarget =
            !Is(f.activeState, kNoSelectStateId) && !Is(f.activeState, kQuickPanStateId) && !f.nodeEditing;
    }
    choice.target = target;
    choice.redrawBox = true;
    choice.describeSelection = !Is(f.activeBaseState, kImmediateMenuBaseStateId);
    choice.kind = ContextMenuChoice::kObjectMenu;
    return choice;
}

void ShowViewContextMenu(IContextMenuView& view, POINT clientPoint) {
    RightButtonRecord& record = TheRightButtonRecord();
    const POINT d = view.ClientToDocument(clientPoint);
    const ContextMenuFacts facts = view.FactsAt(d, record.shift, record.ctrl);
    const ContextMenuChoice choice = ChooseViewContextMenu(facts);
    switch (choice.kind) {
    case ContextMenuChoice::kNothing: return;
    case ContextMenuChoice::kProviderMenu:
        record.menuPoint = d;
        view.ShowProviderMenu(view.ClientToScreen(clientPoint));
        return;
    case ContextMenuChoice::kEmptyAreaMenu: view.ShowEmptyAreaMenu(clientPoint); return;
    case ContextMenuChoice::kObjectMenu:
        // Selection comes first, so that the box, the status text and the menu follow the new
        // selection.
        if (choice.selectTarget) view.SelectAsPickTool(d, choice.target, record.shift, record.ctrl);
        if (choice.redrawBox) view.RedrawSelectionBox();
        if (choice.describeSelection) view.DescribeSelection();
        view.ShowObjectMenu(choice.target, clientPoint);
        return;
    }
}

int TrackViewContextMenu(IContextMenuView& view, UINT message, WPARAM wParam, LPARAM lParam) {
    RightButtonRecord& record = TheRightButtonRecord();
    if (wParam & MK_LBUTTON) {
        record.pressed = false;
        return 0;
    }
    if (message == WM_RBUTTONDOWN) {
        record.pressed = true;
        // Kept from the press because WM_CONTEXTMENU carries no modifier flags.
        record.ctrl = static_cast<int>(wParam & MK_CONTROL);
        record.shift = static_cast<int>(wParam & MK_SHIFT);
        return 1;
    }
    if (message == WM_CONTEXTMENU && record.pressed) {
        // The halves are signed: on a monitor left of the primary one, 0xFFF6 means -10, not
        // 65526.
        const POINT screen{static_cast<int16_t>(lParam & 0xFFFF), static_cast<int16_t>((lParam >> 16) & 0xFFFF)};
        ShowViewContextMenu(view, view.ScreenToClient(screen));
        record.pressed = false;
    }
    return 1;
}

}  // namespace QZCore
