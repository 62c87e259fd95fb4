/*
 * Checks which context menu a right click leads to and what it acts on, then the message sequence
 * that brings the menu up. ChooseViewContextMenu turns a set of facts into a menu kind, a target
 * and whether to select that target first. TrackViewContextMenu needs a button press before the
 * context message, and remembers it in a record that outlives the call. The sequence test
 * therefore clears that record first.
 */
#include <gtest/gtest.h>

#include <vector>

#include "AppFrameWork/ViewTools/RightMouseButton.h"
#include "Win32/Messages.h"

namespace {

using namespace QZCore;

// The parse result is dereferenced unchecked, so the text must be a well-formed GUID.
GUID Id(const wchar_t* text) { return *GuidFromString(text); }

struct ChoiceCase {
    const char* name;
    ContextMenuFacts facts;
    ContextMenuChoice::Kind kind;
    // The node id expected as the target; 0 where the menu has no object.
    uintptr_t target;
    bool select;
};

TEST(RightMouseButtonTest, TheMenuAndItsTargetFollowWhatIsUnderThePointer) {
    // Most later cases copy an earlier one and add facts, so rival targets are present together.
    // Node editing holds 7 under the pointer and 3 selected, and 3 must win; the marker's 5
    // likewise wins over 7.
    ContextMenuFacts provider;
    provider.providerMenu = true;
    ContextMenuFacts empty;
    ContextMenuFacts object;
    object.objectUnderPoint = WNodeHandle(7);
    ContextMenuFacts noSelectState = object;
    noSelectState.activeState = Id(kQuickPanStateId);
    ContextMenuFacts nodeEdit = object;
    nodeEdit.nodeEditing = true;
    nodeEdit.firstSelected = WNodeHandle(3);
    ContextMenuFacts marker = object;
    marker.onMarker = true;
    marker.markerObject = WNodeHandle(5);
    ContextMenuFacts textMiss;
    textMiss.textEditing = true;
    ContextMenuFacts textHit = textMiss;
    textHit.textFrameUnderPoint = true;
    textHit.editedFrame = WNodeHandle(9);
    ContextMenuFacts rightDrag;
    rightDrag.activeState = Id(kRightDragStateId);

    const ChoiceCase cases[] = {
        {"provider", provider, ContextMenuChoice::kProviderMenu, 0, false},
        {"empty area", empty, ContextMenuChoice::kEmptyAreaMenu, 0, false},
        {"object is selected first", object, ContextMenuChoice::kObjectMenu, 7, true},
        {"quick pan does not select", noSelectState, ContextMenuChoice::kObjectMenu, 7, false},
        {"node editing takes the selection", nodeEdit, ContextMenuChoice::kObjectMenu, 3, false},
        {"marker", marker, ContextMenuChoice::kObjectMenu, 5, true},
        {"text edit off the frames", textMiss, ContextMenuChoice::kNothing, 0, false},
        {"text edit on a frame", textHit, ContextMenuChoice::kObjectMenu, 9, false},
        {"right drag over nothing", rightDrag, ContextMenuChoice::kObjectMenu, 0, false},
    };
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ContextMenuChoice choice = ChooseViewContextMenu(c.facts);
        EXPECT_EQ(choice.kind, c.kind);
        EXPECT_EQ(choice.target.GetId(), c.target);
        EXPECT_EQ(choice.selectTarget, c.select);
    }
}

// Records the calls in order. Each coordinate system differs visibly from the others: screen is
// client plus 100, and document y is negated, so a point passed on in the wrong system shows in
// the recorded numbers.
class FakeMenuView : public IContextMenuView {
public:
    std::vector<std::string> calls;
    // -1 means the facts have not been asked for; real key flags are 0 or a mask bit.
    int shift = -1, ctrl = -1;
    POINT ClientToScreen(POINT p) const override { return POINT{p.x + 100, p.y + 100}; }
    POINT ScreenToClient(POINT p) const override { return POINT{p.x - 100, p.y - 100}; }
    POINT ClientToDocument(POINT p) const override { return POINT{p.x, -p.y}; }
    ContextMenuFacts FactsAt(POINT, int s, int c) override {
        shift = s, ctrl = c;
        ContextMenuFacts facts;
        facts.objectUnderPoint = WNodeHandle(1);
        return facts;
    }
    void SelectAsPickTool(POINT, const WNodeHandle&, int, int) override { calls.push_back("select"); }
    void RedrawSelectionBox() override { calls.push_back("redraw"); }
    void DescribeSelection() override { calls.push_back("status"); }
    void ShowProviderMenu(POINT) override { calls.push_back("provider"); }
    void ShowEmptyAreaMenu(POINT) override { calls.push_back("empty"); }
    void ShowObjectMenu(const WNodeHandle&, POINT p) override {
        calls.push_back("menu " + std::to_string(p.x) + "," + std::to_string(p.y));
    }
};

LPARAM ScreenPoint(int x, int y) { return LPARAM((uint32_t(uint16_t(y)) << 16) | uint16_t(x)); }

TEST(RightMouseButtonTest, APressThenTheContextMessageShowsTheMenu) {
    FakeMenuView view;
    // The press record is shared by the whole process, so a press left by other code could
    // otherwise let the first context message through.
    TheRightButtonRecord() = RightButtonRecord{};
    EXPECT_EQ(TrackViewContextMenu(view, WM_CONTEXTMENU, 0, ScreenPoint(110, 120)), 1);
    EXPECT_TRUE(view.calls.empty());  // no press before it

    // The context message carries no key state, so Shift has to be taken from this press. It
    // arrives as the mask bit MK_SHIFT, 4, and not as 1.
    EXPECT_EQ(TrackViewContextMenu(view, WM_RBUTTONDOWN, MK_SHIFT | MK_RBUTTON, 0), 1);
    EXPECT_EQ(TrackViewContextMenu(view, WM_CONTEXTMENU, 0, ScreenPoint(110, 120)), 1);
    // Selection, redraw and status text come before the menu, so the menu opens on a selection
    // already up to date. Screen (110, 120) reaches it as the client point (10, 20).
    EXPECT_EQ(view.calls, (std::vector<std::string>{"select", "redraw", "status", "menu 10,20"}));
    EXPECT_EQ(view.shift, 4);
    EXPECT_EQ(view.ctrl, 0);

    view.calls.clear();
    TrackViewContextMenu(view, WM_RBUTTONDOWN, MK_RBUTTON, 0);
    // Returns 0 here, where the press and the context message return 1. The forgotten press makes
    // the next context message show nothing.
    EXPECT_EQ(TrackViewContextMenu(view, WM_MOUSEMOVE, MK_LBUTTON, 0), 0);  // the left button cancels
    TrackViewContextMenu(view, WM_CONTEXTMENU, 0, ScreenPoint(90, 80));
    EXPECT_TRUE(view.calls.empty());
}

}  // namespace
