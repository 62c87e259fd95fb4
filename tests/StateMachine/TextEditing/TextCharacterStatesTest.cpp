/*
 * Covers the editing of a text's characters as nodes, from the plain functions up to whole drags
 * in a view. The first tests check the selection, counting and spacing arithmetic without a
 * window. The rest run tools and mouse actions through the console verbs: a press on a node or a
 * spacing marker puts a drag state on top, the release logs at most one step, and the state
 * beneath returns. Character drags work on the selection held by the current TextEditSession, so a
 * session must be running before Selection() is read.
 */
#include <gtest/gtest.h>

#include "AppFrameWork/QZView/ViewConsoleVerbs.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/NativeXml.h"
#include "DocEngine/TextLayout.h"
#include "DocEngine/TransactionMgr.h"
#include "Math/Units.h"
#include "StateMachine/Preferences/TextOptionsPreferences.h"
#include "StateMachine/States/DrawStateFactories.h"
#include "StateMachine/States/TextSpacingStates.h"
#include "StateMachine/States/TextStates.h"
#include "StateMachine/TextEditing/LinkIndicators.h"
#include "StateMachine/TextEditing/OnCanvasEditSession.h"
#include "StateMachine/TextEditing/TextCharacterNodes.h"
#include "StateMachine/TextEditing/TextFrameSteps.h"
#include "StateMachine/TextEditing/TextSpacingDrag.h"
#include "StateMachine/TextEditing/TextStatesViewTest.h"
#include "ToolBase/StateFactoryRegistry.h"
#include "ToolBase/StateMachineFunctions.h"
#include "ToolBase/EditCommands.h"
#include "Tools/ToolDrawState.h"
#include "services/OptionsDialog/OptionsDialog.h"
#include "Tools/ToolStateIds.h"
#include "Tools/ToolStateRegistration.h"
#include "Win32/Environment.h"
#include "Win32/Messages.h"

// A selection is a pair of character positions covering the lower up to, but not including, the
// higher, and a press puts the end past the node first. {3, 1} covers 1 and 2; Ctrl on node 5
// stretches it to {6, 1}, taking in 3 and 4. Ctrl on node 3 of {5, 1} cuts it to {3, 1}, and on
// node 1 leaves the caret {1, 1}.
TEST(TextCharacterNodes, APressOnANodeSelectsExtendsOrDrops) {
    struct Case {
        const char* what;
        TextSelection current;
        size_t index;
        bool extend;
        TextSelection after;
    } cases[] = {
        {"an unselected node alone", {3, 1}, 5, false, {6, 5}},
        {"a selected node keeps the selection to drag it", {4, 1}, 2, false, {4, 1}},
        {"Ctrl adds the node and the characters between", {3, 1}, 5, true, {6, 1}},
        {"Ctrl adds before the selection", {5, 3}, 0, true, {5, 0}},
        {"Ctrl on a caret selects the node", {2, 2}, 4, true, {5, 4}},
        {"Ctrl drops a selected node and those after it", {5, 1}, 3, true, {3, 1}},
        {"Ctrl on the first selected node empties it", {5, 1}, 1, true, {1, 1}},
    };
    for (const Case& c : cases) EXPECT_EQ(SelectionAfterNodePress(c.current, c.index, c.extend), c.after) << c.what;
}

TEST(TextCharacterNodes, CountsSpacingModesAndStatus) {
    TextContent text;
    text.text = L"ab\ncd";
    // Positions 1 to 3 are "b", the line break and "c": two characters that move freely and one
    // line end.
    const CharacterSelectionCounts artistic = CountSelectedCharacters(text, OBJ_ARTISTIC_TEXT, {4, 1});
    EXPECT_EQ(artistic.free, 2u);
    EXPECT_EQ(artistic.lineEnds, 1u);
    EXPECT_EQ(artistic.upDownOnly, 0u);
    // The text has 5 characters, so {9, 0} is cut to {5, 0}: four letters, which in paragraph text
    // move up and down only, and one line end.
    const CharacterSelectionCounts paragraph = CountSelectedCharacters(text, OBJ_PARAGRAPH_TEXT, {9, 0});
    EXPECT_EQ(paragraph.upDownOnly, 4u) << "clamped to the text";
    EXPECT_EQ(paragraph.Sum(), 5u);
    // Positions 1 and 2 are "b" and the line break, so a line end counts as a character in the
    // status. With a caret the count is of the whole text.
    EXPECT_EQ(CharacterSelectionStatus(text, OBJ_ARTISTIC_TEXT, {3, 1}), L"2 characters selected");
    EXPECT_EQ(CharacterSelectionStatus(text, OBJ_PARAGRAPH_TEXT, {1, 1}), L"Paragraph Text: 5 characters");

    // Shift switches lines to paragraphs and letters to words; without a marker there is no mode,
    // whatever the keys.
    struct Mode {
        int marker;
        bool shift, artistic;
        int mode;
    } modes[] = {
        {kSpacingMarkerLines, false, false, kSpacingLines},
        {kSpacingMarkerLines, true, false, kSpacingParagraphs},
        {kSpacingMarkerLines, true, true, kSpacingLines},  // artistic text has no paragraph spacing
        {kSpacingMarkerLetters, false, true, kSpacingLetters},
        {kSpacingMarkerLetters, true, true, kSpacingWords},
        {kSpacingMarkerNone, true, false, 0},
    };
    for (const Mode& m : modes)
        EXPECT_EQ(SpacingModeFor(m.marker, m.shift, m.artistic), m.mode) << m.marker << m.shift << m.artistic;
}

TEST(TextSpacingDrag, HalfAPercentChangesNothing) {
    const DocumentRect box{0, 100, 1000, 0};
    // The edge moves as far as the pointer, from wherever it was pressed.
    struct Case {
        int mode;
        DocumentPoint to;
        std::optional<double> ratio;
    } cases[] = {
        {kSpacingLetters, {510, 50}, 1.5},
        {kSpacingWords, {6, 50}, std::nullopt},
        {kSpacingLetters, {14, 50}, std::nullopt},
        {kSpacingLetters, {15, 50}, 1.005},  // the limits are single-precision constants
        {kSpacingLetters, {5, 50}, 0.995},
        {kSpacingLines, {510, -90}, 2},  // the bottom follows the pointer; x does not count
        {kSpacingParagraphs, {10, 9.6}, std::nullopt},
        {kSpacingLetters, {-1000, 50}, std::nullopt},  // onto the left edge
    };
    // The press is at (10, 10) in a box 1000 wide and 100 high. Letting go at x = 510 moves the
    // right edge by 500, so the ratio is 1500 / 1000 = 1.5; at x = 14 it is 1.004 and too small to
    // count. For lines, y from 10 to -90 lowers the bottom by 100, and 200 / 100 = 2.
    for (const Case& c : cases) {
        const std::optional<double> ratio = SpacingDragRatio(box, SpacingDragBox(box, c.mode, {10, 10}, c.to), c.mode);
        ASSERT_EQ(ratio.has_value(), c.ratio.has_value()) << c.mode << " " << c.to.x << " " << c.to.y;
        if (ratio) {
            EXPECT_NEAR(*ratio, *c.ratio, 1e-9);
        }
    }
    // A box without width has nothing to divide by, so there is no ratio.
    EXPECT_FALSE(SpacingDragRatio(DocumentRect{5, 0, 5, 0}, DocumentRect{5, 0, 9, 0}, kSpacingLetters));
    const auto curve = SpacingCurvePoints(box);
    // The curve runs from the box's bottom left corner to its top right one, with one point
    // between.
    ASSERT_EQ(curve.size(), 3u);
    EXPECT_EQ(curve[0], Transient::LPoint(0, 0));
    EXPECT_EQ(curve[2], Transient::LPoint(1000, 100));
    EXPECT_EQ(SpacingCursor(kSpacingParagraphs, false), L"5074d5fd-8eaf-acbc-4556-bab8faa19ba3");
    EXPECT_EQ(SpacingCursor(kSpacingWords, true), L"b9a7f6f8-e9fa-0b94-48ae-2879aff5a4d5");
    EXPECT_EQ(SpacingCursor(0, false), L"");
}

namespace {

using ViewConsoleVerbs::RunMouse;
using ViewConsoleVerbs::RunTool;

// A large artistic text "abcd" whose characters are edited as nodes.
class TextCharacterStates : public TextStatesViewTest {
protected:
    void SetUp() override {
        TextStatesViewTest::SetUp();
        // The order matters: MakeText leaves the new text selected, and the characters tool needs
        // one selected text to start on.
        ASSERT_EQ(RunTool(view, {L"pick"}), L"");
        text = MakeText(OBJ_ARTISTIC_TEXT, L"abcd");
        ASSERT_EQ(RunTool(view, {L"characters"}), L"");
        ASSERT_EQ(TopState(), CStateTextManualKern::kStateId);
    }
    void TearDown() override {
        QvoPrefsReset();
        RunTool(view, {L"pick"});
        TextStatesViewTest::TearDown();
    }
    // The limit is a program-wide preference that outlives a test, so it is set back before the
    // next one runs.
    static void QvoPrefsReset() { QZPrefs::LiveMoveCharacterLimit.SetValue(100); }
    WNodeHandle MakeText(ObjectType type, const wchar_t* characters) {
        CDrawModel& model = Model();
        const DocumentPoint at = view->DeviceToDocument(100, 200);
        // Device (100, 200) becomes the bottom left corner; the frame extends 600 pixels to the
        // right and 200 up, as document y grows upwards.
        const WNodeHandle made = CreateNewText(*document, model.GetActiveLayer(), type,
                                               DocumentRect{at.x, at.y + Units(200), at.x + Units(600), at.y});
        NodeData data = *model.GetData(made);
        TextContent& content = data.geometry.text.edit();
        content.text = characters;
        content.base.size = 48;
        model.BeginChanges();
        model.SetData(made, data);
        model.EndChanges();
        // The text is set up outside the steps under test, so Steps() starts from zero.
        document->GetTransactionMgr()->ClearHistory();
        model.ReplaceSelection({made});
        return made;
    }
    CDrawModel& Model() { return *document->GetDrawModel(); }
    const TextContent& Content() { return Model().GetData(text)->geometry.text.get(); }
    // The difference of two mapped points cancels the view's origin and leaves the document length
    // of that many pixels.
    double Units(int pixels) { return view->DeviceToDocument(pixels, 0).x - view->DeviceToDocument(0, 0).x; }
    std::string Saved() { return DrawModelToXml(Model(), {}); }
    size_t Steps() { return document->GetTransactionMgr()->GetUndoNames().size(); }
    TextSelection Selection() { return TextEditSession::Current()->Selection(); }
    // The device point of a document point (the view maps without turning).
    POINT Device(DocumentPoint p) {
        // Inverts the view's mapping from two sample points. The y step comes out negative, as
        // device y grows downwards, and dividing by it turns the axis back.
        const DocumentPoint o = view->DeviceToDocument(0, 0), one = view->DeviceToDocument(1, 1);
        return POINT{LONG(std::lround((p.x - o.x) / (one.x - o.x))), LONG(std::lround((p.y - o.y) / (one.y - o.y)))};
    }
    // The position is worked out anew at each call, since a shifted character takes its node
    // along; a point kept from before a drag may no longer hit it.
    POINT Node(size_t index) { return Device(*CharacterNodePoints(Model(), text)[index]); }
    POINT Marker(int marker) { return Device(*SpacingMarkerPoint(*view, text, marker)); }
    // Extra words follow the coordinates, such as "left" for a button held during a move.
    void Mouse(const wchar_t* action, POINT p, std::vector<QvoString> more = {}) {
        std::vector<QvoString> words{action, std::to_wstring(p.x), std::to_wstring(p.y)};
        words.insert(words.end(), more.begin(), more.end());
        ASSERT_EQ(RunMouse(view, words), L"");
    }
    // One move with the button held lies between press and release. With the same point for both
    // ends it amounts to a click.
    void Drag(POINT from, POINT to) {
        Mouse(L"down", from);
        Mouse(L"move", to, {L"left"});
        Mouse(L"up", to);
    }
    WNodeHandle text;
};

}  // namespace

TEST_F(TextCharacterStates, ACharacterDragShiftsTheSelectedCharactersAsOneStep) {
    const std::string before = Saved();
    // A click on a node selects its character and logs nothing.
    Drag(Node(1), Node(1));
    EXPECT_EQ(Selection(), (TextSelection{2, 1}));
    EXPECT_EQ(TopState(), CStateTextManualKern::kStateId) << "the letter move returned";
    EXPECT_EQ(Steps(), 0u);
    // Dragged 30 pixels right and 10 up: only that character moves.
    const POINT b = Node(1);
    // Device y grows downwards, so 10 pixels less is a shift up and gives a positive baseline
    // shift.
    Drag(b, POINT{b.x + 30, b.y - 10});
    EXPECT_EQ(Steps(), 1u);
    EXPECT_NEAR(Content().AttributesAt(1).horizontalShift, DocUnits::ToPoints(Units(30)), 0.01);
    EXPECT_NEAR(Content().AttributesAt(1).baselineShift, DocUnits::ToPoints(Units(10)), 0.01);
    EXPECT_EQ(Content().AttributesAt(0).horizontalShift, 0);
    EXPECT_EQ(Content().AttributesAt(2).horizontalShift, 0);
    EXPECT_EQ(TopState(), CStateTextManualKern::kStateId);
    // Its node moved with it.
    EXPECT_NEAR(Node(1).x, b.x + 30, 1);
    // A single undo gives back the saved XML, so the horizontal and vertical shifts belong to one
    // step.
    ASSERT_TRUE(TRAUndo(document));
    EXPECT_EQ(Saved(), before);
}

TEST_F(TextCharacterStates, EscapeAndTinyDragsLeaveTheTextAlone) {
    const std::string before = Saved();
    const POINT c = Node(2);
    // Within the press's grace the drag is a click.
    Drag(c, POINT{c.x + 2, c.y});
    // Escape in the middle of a drag.
    Mouse(L"down", c);
    // 40 pixels is well past the press's grace, so this is a real drag when Escape arrives.
    Mouse(L"move", POINT{c.x + 40, c.y}, {L"left"});
    EXPECT_EQ(TopState(), CStateTextMoveLetter::kStateId);
    ASSERT_EQ(ViewConsoleVerbs::RunKey(view, {L"escape"}), L"");
    EXPECT_EQ(TopState(), CStateTextManualKern::kStateId);
    // The button is still down after Escape. Its release reaches the node state and must neither
    // commit the drag nor disturb the selection made by the press.
    Mouse(L"up", POINT{c.x + 40, c.y});
    EXPECT_EQ(Saved(), before);
    EXPECT_EQ(Steps(), 0u);
    EXPECT_EQ(Selection(), (TextSelection{3, 2}));
}

TEST_F(TextCharacterStates, ManyCharactersShowTheirOutlinesOnlyAfterTheMoveTimer) {
    // A marquee over the nodes of "bc" selects them.
    const POINT b = Node(1), c = Node(2);
    // The drag starts 3 pixels left of and 8 below the node of "b", off any node, so it draws a
    // marquee; it ends just past "c" on the other side.
    Drag(POINT{b.x - 3, b.y + 8}, POINT{c.x + 3, c.y - 8});
    EXPECT_EQ(Selection(), (TextSelection{3, 1}));
    EXPECT_EQ(Steps(), 0u);
    // Two characters are selected and the limit is now one, so the outlines wait for the timer.
    // The press on "b" keeps both selected because "b" is already among them.
    QZPrefs::LiveMoveCharacterLimit.SetValue(1);
    Mouse(L"down", b);
    Mouse(L"move", POINT{b.x + 20, b.y}, {L"left"});
    EXPECT_FALSE(CStateTextMoveLetter::IsPreviewShown());
    ASSERT_TRUE(view->IsViewTimerRunning(CStateTextMoveLetter::kMoveTimerId));
    // The timer is fired by hand, so the test does not wait for real time.
    view->OnViewTimer(CStateTextMoveLetter::kMoveTimerId);
    EXPECT_TRUE(CStateTextMoveLetter::IsPreviewShown());
    // Within the limit the outlines show at once.
    Mouse(L"up", POINT{b.x + 20, b.y});
    QZPrefs::LiveMoveCharacterLimit.SetValue(2);
    // The first drag moved the node by 20 pixels, so its place is read again before the next
    // press.
    const POINT moved = Node(1);
    Mouse(L"down", moved);
    Mouse(L"move", POINT{moved.x + 40, moved.y}, {L"left"});
    EXPECT_TRUE(CStateTextMoveLetter::IsPreviewShown());
    EXPECT_FALSE(view->IsViewTimerRunning(CStateTextMoveLetter::kMoveTimerId));
    Mouse(L"up", POINT{moved.x + 40, moved.y});
    // Position 2 is "c", which was never pressed itself: it followed "b" in both drags, 20 + 40 =
    // 60 pixels.
    EXPECT_NEAR(Content().AttributesAt(2).horizontalShift, DocUnits::ToPoints(Units(60)), 0.01);
    EXPECT_EQ(Steps(), 2u);
}

TEST_F(TextCharacterStates, NudgesAndClicksOffTheNodes) {
    document->SetNudgeOffset(int(DocUnits::FromPoints(2)));
    Drag(Node(3), Node(3));
    // The nudge goes through the state machine, so the state on top has to pass it on to the
    // selected character; the offset of 2 points shows up as the baseline shift.
    view->GetStateMachine().SendStateMessage(ToolDrawState::kNudgeLeft + 2, 0, 0, nullptr);  // up
    EXPECT_NEAR(Content().AttributesAt(3).baselineShift, 2, 0.001);
    EXPECT_EQ(Steps(), 1u);
    // A click on nothing empties the character selection; one on another object leaves.
    Drag(POINT{600, 400}, POINT{600, 400});
    EXPECT_TRUE(Selection().Empty());
    // The frame covers device (500, 300) to (700, 500), so the point (600, 400), empty a moment
    // ago, now hits an object.
    const WNodeHandle other = CreateNewText(*document, Model().GetActiveLayer(), OBJ_PARAGRAPH_TEXT,
                                            DocumentRect{view->DeviceToDocument(500, 300).x, view->DeviceToDocument(500, 300).y,
                                                         view->DeviceToDocument(700, 500).x, view->DeviceToDocument(700, 500).y});
    // With the first text selected again, finding the other one selected afterwards can be put
    // down to the click.
    Model().ReplaceSelection({text});
    Drag(POINT{600, 400}, POINT{600, 400});
    EXPECT_NE(TopState(), CStateTextManualKern::kStateId);
    EXPECT_EQ(TextEditSession::Current(), nullptr);
    EXPECT_EQ(Model().GetFirstSelected(), other);
    // Without one selected text there are no characters to edit.
    Model().DeselectAll();
    EXPECT_EQ(RunTool(view, {L"characters"}), L"select one text to edit its characters");
}

TEST_F(TextCharacterStates, SpacingMarkersStretchLetterAndWordSpacing) {
    const std::string before = Saved();
    const std::optional<TextExtents> wide = GetTextExtents(*Model().GetData(text));
    ASSERT_TRUE(wide);
    const double width = wide->logical.right - wide->logical.left;
    const DocumentRect box = *ObjectBounds(Model(), text);
    // Dragged by half the box's width: the line grows by half.
    const POINT letters = Marker(kSpacingMarkerLetters);
    Mouse(L"down", letters);
    EXPECT_EQ(TopState(), CStateTextSpacing::kStateId);
    // A short move comes before a release much further away, and the width checked below matches
    // the release point, not the last move.
    Mouse(L"move", POINT{letters.x + 10, letters.y}, {L"left"});
    Mouse(L"up", POINT{LONG(letters.x + std::lround(box.Width() / 2 / Units(1))), letters.y});
    EXPECT_EQ(TopState(), CStateTextManualKern::kStateId);
    EXPECT_EQ(Steps(), 1u);
    EXPECT_GT(Content().base.charSpacing, 0);
    const std::optional<TextExtents> wider = GetTextExtents(*Model().GetData(text));
    // Half the box's width is rounded to whole pixels for the drag, hence the tolerance of one
    // percent of the width.
    EXPECT_NEAR(wider->logical.right - wider->logical.left, 1.5 * width, width / 100);
    // Half a percent or less changes nothing.
    Drag(Marker(kSpacingMarkerLetters), Marker(kSpacingMarkerLetters));
    // Still one step: a press and release on the same point is a ratio of 1, which logs nothing.
    EXPECT_EQ(Steps(), 1u);
    ASSERT_TRUE(TRAUndo(document));
    EXPECT_EQ(Saved(), before);
    // With Shift the word spacing, which a text without spaces does not have.
    QvoWin32::SetKeyDown(VK_SHIFT, true);
    const POINT words = Marker(kSpacingMarkerLetters);
    Drag(words, POINT{words.x + 100, words.y});
    QvoWin32::SetKeyDown(VK_SHIFT, false);
    EXPECT_EQ(Saved(), before);
}

TEST_F(TextCharacterStates, TheLineSpacingMarkerOfParagraphText) {
    // The characters tool is left before the text is swapped, as its session still belongs to the
    // artistic text from SetUp.
    RunTool(view, {L"pick"});
    text = MakeText(OBJ_PARAGRAPH_TEXT, L"one\ntwo\nthree");
    ASSERT_EQ(RunTool(view, {L"characters"}), L"");
    const POINT lines = Marker(kSpacingMarkerLines);
    const DocumentRect box = *ObjectBounds(Model(), text);
    // The bottom dragged down by the box's height: the frame and the line spacing double.
    Drag(lines, POINT{lines.x, LONG(lines.y + std::lround(box.Height() / Units(1)))});
    EXPECT_EQ(Steps(), 1u);
    EXPECT_NEAR(Content().ParagraphAt(2).lineSpacing, 200, 1);
    EXPECT_NEAR(Model().GetData(text)->geometry.h, 2 * box.Height(), Units(2));
    // A drag of paragraph characters moves them up and down only.
    Drag(Node(4), Node(4));
    // Position 4 is the "t" of "two", after "one" and its line break. The drag goes 30 pixels
    // right and 20 up, and only the 20 is kept.
    const POINT t = Node(4);
    Drag(t, POINT{t.x + 30, t.y - 20});
    EXPECT_EQ(Content().AttributesAt(4).horizontalShift, 0);
    EXPECT_NEAR(Content().AttributesAt(4).baselineShift, DocUnits::ToPoints(Units(20)), 0.01);
}

TEST_F(TextCharacterStates, TheSpacingHandlesOfOnCanvasEditing) {
    RunTool(view, {L"pick"});
    Model().ReplaceSelection({text});
    ASSERT_EQ(RunTool(view, {L"text"}), L"");
    ASSERT_NE(TextEditSession::Current(), nullptr);
    EXPECT_EQ(TopState(), CStateTextEdit::kStateId);
    const std::string before = Saved();
    const POINT letters = Marker(kSpacingMarkerLetters);
    // The handle is dragged during on-canvas editing, so the drag state must give way to
    // CStateTextEdit again and not to the node state.
    Drag(letters, POINT{letters.x + 60, letters.y});
    EXPECT_GT(Content().base.charSpacing, 0);
    EXPECT_EQ(TopState(), CStateTextEdit::kStateId);
    ASSERT_TRUE(TRAUndo(document));
    EXPECT_EQ(Saved(), before);
    // The line-spacing handle: an artistic text of one line grows its line spacing.
    const POINT lines = Marker(kSpacingMarkerLines);
    // Down by 40 pixels stretches the box at its bottom, which raises the line spacing even though
    // there is no second line to move.
    Drag(lines, POINT{lines.x, lines.y + 40});
    EXPECT_GT(Content().ParagraphAt(0).lineSpacing, 100);
}

// Undo, redo and delete are sent as state messages, not called on the document as in the other
// tests, so the state on top gets to handle them. It has to stay on top as long as its text
// exists, and to keep a delete from removing that text.
TEST_F(TextCharacterStates, UndoKeepsTheCharactersEditedWhileTheTextStays) {
    Drag(Node(0), Node(0));
    view->GetStateMachine().SendStateMessage(ToolDrawState::kNudgeLeft + 1, 0, 0, nullptr);
    ASSERT_EQ(Steps(), 1u);
    // Delete would take the text from under its characters.
    view->GetStateMachine().SendStateMessage(EditCommand::kDelete, 0, 0, nullptr);
    EXPECT_TRUE(Model().GetData(text));
    view->GetStateMachine().SendStateMessage(EditCommand::kUndo, 0, 0, nullptr);
    EXPECT_EQ(Content().AttributesAt(0).horizontalShift, 0);
    EXPECT_EQ(TopState(), CStateTextManualKern::kStateId);
    view->GetStateMachine().SendStateMessage(EditCommand::kRedo, 0, 0, nullptr);
    EXPECT_GT(Content().AttributesAt(0).horizontalShift, 0);
    EXPECT_EQ(TopState(), CStateTextManualKern::kStateId);
    // A double click on the empty page opens the text options.
    const int shown = LastOptionsDialogShowing().count;
    Mouse(L"down", POINT{300, 450});
    Mouse(L"up", POINT{300, 450});
    // The double click is sent to the view directly, after the full first click that comes before
    // it in real input.
    view->DispatchViewMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, int64_t(MAKELPARAM(300, 450)));
    EXPECT_EQ(LastOptionsDialogShowing().count, shown + 1);
    EXPECT_EQ(LastOptionsDialogShowing().page, 19);
}
