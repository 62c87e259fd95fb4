// The right-button commands of a view: a right-button press followed by the
// context-menu message opens the view's context menu, after selecting what
// lies under the pointer as the pick tool would.
#pragma once

#include "DocEngine/WNodeHandle.h"
#include "Strings/QvoString.h"
#include "Win32/Guid.h"
#include "Win32/Types.h"

namespace QZCore {

// The one right-button record of the module.
struct RightButtonRecord {
    bool pressed = false;
    int ctrl = 0;   // MK_CONTROL (8) or 0, as at the press
    int shift = 0;  // MK_SHIFT (4) or 0
    POINT menuPoint{};  // the context-menu point, document coordinates
};
RightButtonRecord& TheRightButtonRecord();

// What the context menu is about.
struct ContextMenuFacts {
    bool providerMenu = false;  // the view's context-menu provider answered with a menu
    bool textEditing = false;   // the document edits text on the canvas
    bool textFrameUnderPoint = false;
    WNodeHandle editedFrame;
    bool nodeEditing = false;
    WNodeHandle firstSelected;
    bool onMarker = false;  // the pointer is on a marker of kind 9
    WNodeHandle markerObject;
    WNodeHandle objectUnderPoint;
    GUID activeState{};
    GUID activeBaseState{};
};

struct ContextMenuChoice {
    enum Kind { kNothing, kProviderMenu, kEmptyAreaMenu, kObjectMenu } kind = kNothing;
    WNodeHandle target;
    bool selectTarget = false;  // select it as the pick tool does first
    bool redrawBox = false;     // redraw the selection box for the distort mode
    bool describeSelection = false;  // the status bar describes the selection first
};

// The decision the view's context menu follows.
ContextMenuChoice ChooseViewContextMenu(const ContextMenuFacts& facts);

// What the menu needs of its view.
class IContextMenuView {
public:
    virtual ~IContextMenuView() = default;
    virtual POINT ClientToScreen(POINT client) const = 0;
    virtual POINT ScreenToClient(POINT screen) const = 0;
    virtual POINT ClientToDocument(POINT client) const = 0;
    // The facts at a document point (the record's Shift and Ctrl given).
    virtual ContextMenuFacts FactsAt(POINT documentPoint, int shift, int ctrl) = 0;
    virtual void SelectAsPickTool(POINT documentPoint, const WNodeHandle& target, int shift, int ctrl) = 0;
    virtual void RedrawSelectionBox() = 0;
    virtual void DescribeSelection() = 0;
    // Shows the provider's menu, the empty-area menu or the target's menu at the client point.
    virtual void ShowProviderMenu(POINT screenPoint) = 0;
    virtual void ShowEmptyAreaMenu(POINT clientPoint) = 0;
    virtual void ShowObjectMenu(const WNodeHandle& target, POINT clientPoint) = 0;
};

void ShowViewContextMenu(IContextMenuView& view, POINT clientPoint);

// The tracker the tool libraries call with every message of the view: 1
// (or 0 for a message with the left button down, which cancels a pending menu).
int TrackViewContextMenu(IContextMenuView& view, UINT message, WPARAM wParam, LPARAM lParam);

// The tool libraries' right-button command interface of a view.
class IQZRMBCommands {
public:
    virtual ~IQZRMBCommands() = default;
    virtual int OnMessage(IContextMenuView& view, UINT message, WPARAM wParam, LPARAM lParam) = 0;
};

class CDrawRightMouseButton : public IQZRMBCommands {
public:
    int OnMessage(IContextMenuView& view, UINT message, WPARAM wParam, LPARAM lParam) override {
        return TrackViewContextMenu(view, message, wParam, lParam);
    }
};

// States whose right click does not select.
inline constexpr const wchar_t* kRightDragStateId = L"{5F85CCE6-041C-11D4-B32E-00A0C9E8A837}";
inline constexpr const wchar_t* kNoSelectStateId = L"{5F1C9019-0140-4FB4-AAF8-961BCCDA18D2}";
inline constexpr const wchar_t* kQuickPanStateId = L"{A34B8F68-3A88-4A65-8CE2-5808E9DBDE22}";
inline constexpr const wchar_t* kImmediateMenuBaseStateId = L"{AE9F4BA1-2406-4DBC-B119-C12F9CCA17F7}";

}  // namespace QZCore
