// Which context menu a right click opens, by menu GUID: for one node (the
// view's click on an object, the object manager's on an object row), for a
// click on an object in the view with the tool in use, and for a click on
// empty space. The empty GUID means no menu. The answers are functions of
// the facts the caller gathers, so the view and the tests ask them alike.
#pragma once

#include "DocEngine/WNodeHandle.h"
#include "Strings/QvoString.h"
#include "Win32/Guid.h"
#include "Win32/Types.h"

namespace QZCore {

// What a right click with the zoom or pan tool posts to the main window
// when the tool's right-click preference is set.
inline constexpr UINT kRightClickZoomOutCommand = 39209;

struct ObjectMenuFacts {
    WNodeHandle node;
    int selectedCount = 0;                   // the tree manager's count
    bool bitmapOverprintAvailable = false;   // the pick data source's answer
    bool innerShadow = false;                // the node is an inner-shadow link group
    QvoString componentMenu;                 // the menu its component names (plain objects), if any
    bool selectedItemsOfKind1Or2 = false;    // the tree manager counts such items
};

// `alternate`: the object manager's menu, or the view's with its own state.
QvoString GetObjectContextMenuGuid(const ObjectMenuFacts& facts, bool alternate);

struct ViewMenuFacts {
    GUID activeState{};
    GUID baseState{};
    bool temporaryStateMode = false;
    // The text tool: the edited stream answers 0, and the spell-assist
    // mark-up kind at the cursor (0 none, 1 spelling, 2 or 3 grammar, 4 other).
    bool textStreamReady = false;
    int spellAssistKind = 0;
    int objectType = -1;  // of the clicked node
    bool blendGroup = false;
    bool zoomRightClickZoomsOut = false;
    bool panRightClickZoomsOut = false;
    bool onPage = false;  // empty space: the point lies on the page
};

struct ViewMenuChoice {
    QvoString guid;              // the tool's own menu
    bool objectMenu = false;     // the node's menu (GetObjectContextMenuGuid) instead
    bool zoomOut = false;        // no menu: kRightClickZoomOutCommand is posted
};

// A click on an object; `state` zero: the view's own states.
ViewMenuChoice ChooseObjectClickMenu(const ViewMenuFacts& facts, const GUID& state);
ViewMenuChoice ChooseSpaceClickMenu(const ViewMenuFacts& facts);

}  // namespace QZCore
