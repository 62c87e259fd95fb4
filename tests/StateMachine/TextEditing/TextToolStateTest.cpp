/*
 * Runs the text tool through scripted mouse, key and character input and checks the resulting
 * texts, selections, undo steps and states. The fixture chooses the tool; a click or drag then
 * opens an edit session, input goes to that session, and escape closes it and returns to the tool.
 * Helpers that follow the current session serve while editing, and node handles taken from it
 * still reach the text afterwards. A new text must receive a character before escape if a test
 * needs it later, because an empty one is deleted.
 */
#include <gtest/gtest.h>

#include "AppFrameWork/QZView/ViewConsoleVerbs.h"
#include "DocEngine/DrawModel.h"
#include "StateMachine/States/DrawStateFactories.h"
#include "StateMachine/States/TextStates.h"
#include "StateMachine/TextEditing/OnCanvasEditSession.h"
#include "StateMachine/TextEditing/InternalTextFormat.h"
#include "StateMachine/TextEditing/TextAttributeSource.h"
#include "StateMachine/TextEditing/TextCaretFeedback.h"
#include "StateMachine/TextEditing/TextClipboard.h"
#include "StateMachine/TextEditing/TextStatesViewTest.h"
#include "ToolBase/StateFactoryRegistry.h"
#include "ToolBase/StateMachineFunctions.h"
#include "Tools/ToolStateRegistration.h"
#include "Win32/Messages.h"
#include "DocEngine/TransactionMgr.h"
#include "platform/DocEngine/SampleDrawing.h"

namespace {

using ViewConsoleVerbs::RunChars;
using ViewConsoleVerbs::RunKey;
using ViewConsoleVerbs::RunMouse;
using ViewConsoleVerbs::RunTool;

class TextToolTest : public TextStatesViewTest {
protected:
    void SetUp() override {
        TextStatesViewTest::SetUp();
        ASSERT_EQ(RunTool(view, {L"text"}), L"");
    }
    CDrawModel& Model() { return *document->GetDrawModel(); }
    // The move reports the left button as held, so the tool sees a real drag between press and
    // release.
    void Drag(int x0, int y0, int x1, int y1) {
        ASSERT_EQ(RunMouse(view, {L"down", std::to_wstring(x0), std::to_wstring(y0)}), L"");
        ASSERT_EQ(RunMouse(view, {L"move", std::to_wstring(x1), std::to_wstring(y1), L"left"}), L"");
        ASSERT_EQ(RunMouse(view, {L"up", std::to_wstring(x1), std::to_wstring(y1)}), L"");
    }
    // A drag of zero length, so the tool also gets a move at the same point before the release.
    void Click(int x, int y) { Drag(x, y, x, y); }
    const NodeData* Edited() {
        const TextEditSession* session = TextEditSession::Current();
        return session ? Model().GetData(session->Frame()) : nullptr;
    }
    QvoString EditedText() {
        const TextEditSession* session = TextEditSession::Current();
        // The marker keeps "no session" apart from a session whose text is empty.
        return session && session->Content() ? session->Content()->text : QvoString(L"<none>");
    }
    // Device pixels for `units` document units along x at the view's zoom.
    int Pixels(double units) {
        // Measures 100 pixels instead of one to lose less to rounding. If they covered 50000
        // units, 25000 units would give 25000 * 100 / 50000 = 50 pixels.
        const DocumentPoint a = view->DeviceToDocument(0, 0), b = view->DeviceToDocument(100, 0);
        return int(std::lround(units * 100 / (b.x - a.x)));
    }
};

}  // namespace

TEST_F(TextToolTest, AClickMakesArtisticTextAndEditsIt) {
    Click(200, 200);
    EXPECT_EQ(TopState(), CStateTextEdit::kStateId);
    ASSERT_NE(Edited(), nullptr);
    EXPECT_EQ(Edited()->objectType, OBJ_ARTISTIC_TEXT);
    // The text's origin is the clicked point itself, within one document unit.
    const DocumentPoint at = view->DeviceToDocument(200, 200);
    EXPECT_NEAR(Edited()->geometry.x, at.x, 1);
    EXPECT_NEAR(Edited()->geometry.y, at.y, 1);
    EXPECT_TRUE(IsCurrentEditTextFrame(document));
    ASSERT_EQ(RunChars(view, {L"Hi"}), L"");
    EXPECT_EQ(EditedText(), L"Hi");
}

// Below a quarter inch in either direction a drag is a click; from it on,
// each way, a paragraph frame of the dragged size.
TEST_F(TextToolTest, DragThresholdsDecideBetweenArtisticAndParagraphText) {
    // The threshold is fixed in document units, so its pixel size depends on the zoom. Rounding
    // shifts it by at most half a pixel, which leaves quarter - 2 surely below and quarter + 1
    // surely above. The first two cases fall short in one direction only, and that is enough for a
    // click; the last drags left and up, where only the size counts.
    const int quarter = Pixels(CStateDrawText::kFrameMinimum);
    struct Case {
        int dx, dy;
        ObjectType type;
    } cases[] = {{quarter - 2, 200, OBJ_ARTISTIC_TEXT}, {200, quarter - 2, OBJ_ARTISTIC_TEXT},
                 {quarter + 1, quarter + 1, OBJ_PARAGRAPH_TEXT}, {-200, -150, OBJ_PARAGRAPH_TEXT}};
    int x = 300;
    for (const Case& c : cases) {
        Drag(x, 300, x + c.dx, 300 + c.dy);
        ASSERT_NE(Edited(), nullptr);
        EXPECT_EQ(Edited()->objectType, c.type) << c.dx << "," << c.dy;
        if (c.type == OBJ_PARAGRAPH_TEXT) {
            const DocumentPoint a = view->DeviceToDocument(x, 300), b = view->DeviceToDocument(x + c.dx, 300 + c.dy);
            // The absolute values are for the drag to the left and up, whose differences change
            // sign.
            EXPECT_NEAR(Edited()->geometry.w, std::abs(b.x - a.x), 1);
            EXPECT_NEAR(Edited()->geometry.h, std::abs(b.y - a.y), 1);
            EXPECT_EQ(TopState(), CStateTextEditBulkText::kStateId);
        }
        // Keeps the new text from being deleted by the escape, which then hands control back to
        // the tool for the next drag.
        ASSERT_EQ(RunChars(view, {L"x"}), L"");
        ASSERT_EQ(RunKey(view, {L"escape"}), L"");
        EXPECT_EQ(TopState(), CStateDrawText::kStateId);
        x += 10;
    }
}

TEST_F(TextToolTest, LeavingAnEmptyNewTextDeletesIt) {
    Click(200, 200);
    // The handle is kept because the session is gone after the escape; it can still be asked
    // whether its node lives.
    const WNodeHandle made = TextEditSession::Current()->Frame();
    ASSERT_EQ(RunKey(view, {L"escape"}), L"");
    EXPECT_FALSE(made.IsAlive());
    EXPECT_EQ(TextEditSession::Current(), nullptr);
}

// Every edit is one step: undoing each in turn gives back each earlier
// text, during editing and after it, and redoing gives them again.
TEST_F(TextToolTest, EachEditUndoesAndRedoesDuringAndAfterEditing) {
    Click(200, 200);
    const WNodeHandle text = TextEditSession::Current()->Frame();
    // Returns a copy, so the entries in states are snapshots that later edits leave alone.
    auto current = [&] { return Model().GetData(text)->geometry.text.get(); };
    std::vector<TextContent> states{current()};
    for (const wchar_t* ch : {L"a", L"b"}) {
        ASSERT_EQ(RunChars(view, {ch}), L"");
        states.push_back(current());
    }
    // Moving the caret is no step and gets no entry. The backspace then removes the "a" in front
    // of it, so the five states read "", "a", "ab", "b" and "cb".
    ASSERT_EQ(RunKey(view, {L"left"}), L"");
    ASSERT_EQ(RunKey(view, {L"backspace"}), L"");
    states.push_back(current());
    ASSERT_EQ(RunChars(view, {L"c"}), L"");
    states.push_back(current());
    EXPECT_EQ(Model().GetData(text)->geometry.text.get().text, L"cb");
    // During editing, with the editing keys.
    for (size_t i = states.size() - 1; i-- > 1;) {
        ASSERT_EQ(RunKey(view, {L"z", L"ctrl"}), L"");
        EXPECT_EQ(current(), states[i]) << "undo to state " << i;
    }
    for (size_t i = 2; i < states.size(); ++i) {
        ASSERT_EQ(RunKey(view, {L"y", L"ctrl"}), L"");
        EXPECT_EQ(current(), states[i]) << "redo to state " << i;
    }
    // After editing, from the document's list: the same steps, once each.
    ASSERT_EQ(RunKey(view, {L"escape"}), L"");
    // Leaving the editing must add no step of its own, so the first undo here already gives state
    // 3.
    for (size_t i = states.size() - 1; i-- > 1;) {
        ASSERT_TRUE(TRAUndo(document));
        EXPECT_EQ(current(), states[i]) << "undo after editing to state " << i;
    }
    // The fourth undo takes back the first typed letter; the next one takes back the text object
    // itself.
    ASSERT_TRUE(TRAUndo(document));
    EXPECT_EQ(current(), states[0]);
    ASSERT_TRUE(TRAUndo(document)) << "the creation";
    EXPECT_FALSE(text.IsAlive());
}

TEST_F(TextToolTest, AnUndoThatTakesTheTextAwayEndsTheEditing) {
    Click(200, 200);
    ASSERT_EQ(RunChars(view, {L"a"}), L"");
    ASSERT_EQ(RunKey(view, {L"z", L"ctrl"}), L"");
    // The first undo removed the "a"; this one removes the text's creation, and with its frame
    // gone the session cannot go on.
    ASSERT_EQ(RunKey(view, {L"z", L"ctrl"}), L"");
    EXPECT_EQ(TopState(), CStateDrawText::kStateId);
    EXPECT_EQ(TextEditSession::Current(), nullptr);
}

// The pointer places the caret and drags a selection; a click outside the
// text ends its editing and makes the next text there.
TEST_F(TextToolTest, ThePointerPlacesTheCaretAndSelects) {
    Click(200, 200);
    ASSERT_EQ(RunChars(view, {L"abcdef"}), L"");
    const WNodeHandle text = TextEditSession::Current()->Frame();
    // The last two arguments are caret and anchor. Equal values give a plain caret, here before
    // the first and after the last letter.
    const TextCaretShapes start = CaretShapesOf(Model(), text, 0, 0), end = CaretShapesOf(Model(), text, 6, 6);
    ASSERT_EQ(start.caret.size(), 2u);
    ASSERT_EQ(end.caret.size(), 2u);
    EXPECT_GT(end.caret[0].x, start.caret[0].x);
    EXPECT_GT(start.caret[1].y, start.caret[0].y) << "the caret runs up its line";
    // Drag over the text from its start to its end.
    const DocumentPoint middle{start.caret[0].x, (start.caret[0].y + start.caret[1].y) / 2};
    auto device = [&](DocumentPoint p) { return view->GetZoom().DocumentToDevice(p); };
    // Half the caret's height keeps both points well inside the line, and the extra unit in x puts
    // each just past its caret position.
    const DevicePoint from = device({middle.x + 1, middle.y}), to = device({end.caret[0].x + 1, middle.y});
    Drag(from.x, from.y, to.x, to.y);
    // The caret is at 6, where the drag ended, and the anchor stays at 0, where it began.
    EXPECT_EQ(TextEditSession::Current()->Selection(), (TextSelection{6, 0}));
    EXPECT_EQ(CaretShapesOf(Model(), text, 6, 0).selection.size(), 1u) << "one box over one line";
    // Typing replaces the selection, which covers the whole text, so only the "X" remains.
    ASSERT_EQ(RunChars(view, {L"X"}), L"");
    EXPECT_EQ(EditedText(), L"X");
    Click(600, 500);
    ASSERT_NE(TextEditSession::Current(), nullptr);
    EXPECT_NE(TextEditSession::Current()->Frame(), text) << "a new text at the click";
    EXPECT_EQ(Model().GetData(text)->geometry.text.get().text, L"X");
}

// A copy keeps the formatting for a paste in this process; a cut, or a
// record of the wrong size, process or token, pastes the plain text.
TEST_F(TextToolTest, CopyAndPasteKeepFormattingOnlyForThisProcesssLastCopy) {
    Click(200, 200);
    ASSERT_EQ(RunChars(view, {L"ab"}), L"");
    const WNodeHandle source = TextEditSession::Current()->Frame();
    // Works on a copy of the node's data; the model itself changes only through the session's Edit
    // below.
    NodeData bold = *Model().GetData(source);
    // Two runs of one character each: "a" stays plain and "b" becomes bold.
    bold.geometry.text.edit().runs = {{1, CharAttributes{}}, {1, [] { CharAttributes a; a.bold = true; return a; }()}};
    ASSERT_TRUE(TextEditSession::Current()->Edit(L"Bold", [&](TextContent& c, TextSelection&) {
        c = bold.geometry.text.get();
        return true;
    }));
    ASSERT_EQ(RunKey(view, {L"a", L"ctrl"}), L"");
    ASSERT_EQ(RunKey(view, {L"c", L"ctrl"}), L"");
    const std::shared_ptr<const QvoClip::DataObject> copied = QvoClip::GetClipboardDataObject();
    ASSERT_NE(copied, nullptr);
    // The bytes are copied out, so the record can still be altered and tested after the clipboard
    // has moved on.
    const QvoClip::Bytes record = *copied->GetData(InternalTextClipboardFormat());
    ASSERT_EQ(record.size(), kInternalTextRecordSize);
    // The same clipboard object also carries the plain text, which is what remains when the record
    // is refused.
    EXPECT_EQ(QvoClip::ReadUtf16Text(*copied->GetData(QvoClip::formats::UnicodeText())), L"ab");

    ASSERT_EQ(RunKey(view, {L"escape"}), L"");
    Click(200, 400);
    ASSERT_EQ(RunKey(view, {L"v", L"ctrl"}), L"");
    EXPECT_EQ(EditedText(), L"ab");
    EXPECT_FALSE(Edited()->geometry.text.get().AttributesAt(0).bold);
    EXPECT_TRUE(Edited()->geometry.text.get().AttributesAt(1).bold) << "the formatting came along";

    QvoClip::Bytes shortRecord(record.begin(), record.end() - 1), otherProcess = record, otherToken = record;
    // Flipping one bit of byte 0 and of byte 12 spoils the process and the token, each in its own
    // copy, while the size stays right.
    otherProcess[0] ^= 1, otherToken[12] ^= 1;
    for (const QvoClip::Bytes& block : {shortRecord, otherProcess, otherToken}) EXPECT_FALSE(PieceOfRecord(block));
    // The untouched record is still accepted, so the refusals above come from the altered bytes
    // alone.
    EXPECT_TRUE(PieceOfRecord(record));

    // After the paste the caret is behind "ab", so Shift+Left selects the bold "b" and the cut
    // leaves "a".
    ASSERT_EQ(RunKey(view, {L"left", L"shift"}), L"");
    ASSERT_EQ(RunKey(view, {L"x", L"ctrl"}), L"");
    EXPECT_EQ(EditedText(), L"a");
    ASSERT_EQ(RunKey(view, {L"insert", L"shift"}), L"");
    EXPECT_EQ(EditedText(), L"ab");
    // The "b" was bold when it was cut and comes back plain.
    EXPECT_FALSE(Edited()->geometry.text.get().AttributesAt(1).bold) << "a cut pastes plain text";
}

// Bold reaches the selected characters only, as one step that undoes to
// an equal text.
TEST_F(TextToolTest, BoldChangesTheSelectionAsOneStep) {
    Click(200, 200);
    ASSERT_EQ(RunChars(view, {L"The quick fox"}), L"");
    ASSERT_EQ(RunKey(view, {L"home"}), L"");
    ASSERT_EQ(RunKey(view, {L"right", L"ctrl"}), L"");
    // Home puts the caret at 0, Ctrl+Right takes it to 4 at the start of "quick", and Shift
    // extends from there over the word.
    ASSERT_EQ(RunKey(view, {L"right", L"ctrl", L"shift"}), L"");
    // A copy for comparison after the undo, whereas after below refers to the live content.
    const TextContent before = Edited()->geometry.text.get();
    WTxtAttributeDS attributes;
    EXPECT_EQ(attributes.GetBold(), 0);
    attributes.SetBold(1);
    EXPECT_EQ(attributes.GetBold(), 1);
    const TextContent& after = Edited()->geometry.text.get();
    // Indexes 4 to 8 are "quick"; the space at 9 has to stay plain.
    for (size_t i = 0; i < after.text.length(); ++i) EXPECT_EQ(after.AttributesAt(i).bold, i >= 4 && i < 9) << i;
    attributes.SetBold(1);  // nothing more to change: no step
    // A single undo must reach the unbolded text. A step logged by the repeated SetBold would use
    // it up and leave the word bold.
    ASSERT_EQ(RunKey(view, {L"z", L"ctrl"}), L"");
    EXPECT_EQ(Edited()->geometry.text.get(), before);
    ASSERT_EQ(RunKey(view, {L"y", L"ctrl"}), L"");
    EXPECT_EQ(Edited()->geometry.text.get().AttributesAt(4).bold, true);
}

TEST_F(TextToolTest, AClickOnATextEditsItAtThePointWithoutMakingAnother) {
    Click(200, 200);
    ASSERT_EQ(RunChars(view, {L"abcdef"}), L"");
    const WNodeHandle text = TextEditSession::Current()->Frame();
    // Taken while editing, to know where on the page the caret between "c" and "d" stands once the
    // session is closed.
    const TextCaretShapes third = CaretShapesOf(Model(), text, 3, 3);
    ASSERT_EQ(RunKey(view, {L"escape"}), L"");
    // Compared again after the click: an unchanged number of outlines shows that no second text
    // was made.
    const size_t objects = Model().GetData(Model().GetActiveLayer()) ? view->GetObjectOutlines().size() : 0;
    const DevicePoint at =
        view->GetZoom().DocumentToDevice({third.caret[0].x, (third.caret[0].y + third.caret[1].y) / 2});
    Click(at.x, at.y);
    ASSERT_NE(TextEditSession::Current(), nullptr);
    EXPECT_EQ(TextEditSession::Current()->Frame(), text);
    // The point was rounded to whole pixels, so a neighbouring position is accepted too.
    EXPECT_NEAR(double(TextEditSession::Current()->Selection().caret), 3, 1);
    EXPECT_EQ(view->GetObjectOutlines().size(), objects);
}

TEST_F(TextToolTest, AccentShortcutsAccentTheNextLetter) {
    // The key lines are sent first, each as a key name with its modifiers, and then the
    // characters. A pending accent survives a backspace, as the third case shows, and is used up
    // by the next character whether or not it has an accented form.
    struct Case {
        std::vector<std::vector<QvoString>> keys;  // key lines before the characters
        const wchar_t* typed;
        const wchar_t* text;
    } cases[] = {
        {{{L"quote", L"ctrl"}}, L"e", L"é"},
        {{{L"quote", L"ctrl"}}, L"xe", L"xe"},  // a letter without an accent ends it
        {{{L"quote", L"ctrl"}, {L"backspace"}}, L"e", L"é"},
        {{{L"semicolon", L"ctrl", L"shift"}}, L"Y", L"\u0178"},
        {{{L"backquote", L"ctrl", L"shift"}}, L"n", L"ñ"},
        {{{L"backquote", L"ctrl"}}, L"a", L"à"},
        {{{L"comma", L"ctrl"}}, L"c", L"ç"},
        {{{L"6", L"ctrl", L"shift"}}, L"o", L"ô"},
        {{{L"2", L"ctrl", L"shift"}}, L"A", L"Å"},
        {{{L"quote", L"ctrl"}, {L"left"}}, L"e", L"e"},  // an arrow drops the accent
        {{{L"slash", L"ctrl"}}, L"e", L"e"},
        {{{L"quote"}}, L"e", L"e"},  // without Ctrl no shortcut
    };
    int y = 100;
    for (const Case& c : cases) {
        // Each case gets its own fresh text 30 pixels lower, from y = 130 down to 460.
        Click(200, y += 30);
        for (const auto& key : c.keys) ASSERT_EQ(RunKey(view, key), L"");
        ASSERT_EQ(RunChars(view, {c.typed}), L"");
        EXPECT_EQ(EditedText(), c.text) << QvoString(c.typed).ToUtf8();
        ASSERT_EQ(RunKey(view, {L"escape"}), L"");
    }
}

TEST_F(TextToolTest, ASurrogatePairTypesOneCharacter) {
    Click(200, 200);
    // In UTF-16 this character is the pair D83D DE00, and both halves have to end up as one
    // character between "a" and "b".
    ASSERT_EQ(RunChars(view, {L"a\U0001F600b"}), L"");
    EXPECT_EQ(EditedText(), L"a\U0001F600b");
    ASSERT_EQ(RunKey(view, {L"left"}), L"");
    // From between the character and "b", one backspace must take the whole pair; half a pair left
    // over would make the result differ from "ab".
    ASSERT_EQ(RunKey(view, {L"backspace"}), L"");
    EXPECT_EQ(EditedText(), L"ab");
}

TEST_F(TextToolTest, UpAndDownMoveByLine) {
    Click(200, 200);
    // The lines start at 0, 7 and 14 and the text is 16 long, so typing leaves the caret two
    // letters into the last line. Going up keeps that x: 14 + 2 becomes 7 + 2 = 9, then 2.
    ASSERT_EQ(RunChars(view, {L"abcdef\rabcdef\rab"}), L"");
    struct Case {
        const wchar_t* key;
        bool shift;
        size_t caret, anchor;
    } cases[] = {
        {L"up", false, 9, 9},      // from the end of "ab" to the same x above
        {L"up", false, 2, 2},      // and again
        {L"up", false, 0, 0},      // the first line: the text's start
        {L"down", false, 7, 7},    // at x 0 on the second line
        {L"down", true, 14, 7},    // Shift extends
        {L"down", true, 16, 7},    // the last line: the text's end
    };
    // Each case goes on from the selection the one before it left, so their order is part of the
    // test.
    for (const Case& c : cases) {
        ASSERT_EQ(RunKey(view, c.shift ? std::vector<QvoString>{c.key, L"shift"} : std::vector<QvoString>{c.key}), L"");
        EXPECT_EQ(TextEditSession::Current()->Selection(), (TextSelection{c.caret, c.anchor})) << QvoString(c.key).ToUtf8();
    }
}

TEST_F(TextToolTest, ChoosingTheToolWithOneTextSelectedEditsItAtOnce) {
    Click(200, 200);
    ASSERT_EQ(RunChars(view, {L"abc"}), L"");
    const WNodeHandle text = TextEditSession::Current()->Frame();
    // Changing the tool ends the editing and leaves the text as the one selected object, which the
    // next choice of the text tool relies on.
    ASSERT_EQ(RunTool(view, {L"pick"}), L"");
    EXPECT_EQ(TextEditSession::Current(), nullptr);
    ASSERT_EQ(Model().GetSelectionCount(), 1);
    ASSERT_EQ(RunTool(view, {L"text"}), L"");
    ASSERT_NE(TextEditSession::Current(), nullptr);
    EXPECT_EQ(TextEditSession::Current()->Frame(), text);
    EXPECT_EQ(TextEditSession::Current()->Selection(), (TextSelection{3, 3})) << "the caret at its end";
}

TEST_F(TextToolTest, ADoubleClickSelectsTheWord) {
    Click(200, 200);
    ASSERT_EQ(RunChars(view, {L"The quick fox"}), L"");
    const WNodeHandle text = TextEditSession::Current()->Frame();
    struct Case {
        size_t inside;
        // Words are given as caret and anchor, end first: "quick" covers 4 to 9 and gives {9, 4}.
        // An index of 4, right at a word's start, belongs to that word and not to the space before
        // it.
        TextSelection word;
    } cases[] = {{6, {9, 4}}, {4, {9, 4}}, {1, {3, 0}}, {12, {13, 10}}};
    for (const Case& c : cases) {
        TextEditSession::Current()->SetSelection({c.inside, c.inside});
        // The message carries the point (0, 0), away from the text; the word is expected around
        // the caret set just before.
        view->DispatchViewMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, 0);
        EXPECT_EQ(TextEditSession::Current()->Selection(), c.word) << c.inside;
        // The double click must stay in the same text instead of starting a new one.
        EXPECT_EQ(TextEditSession::Current()->Frame(), text);
    }
}

// The text tool lets only text be selected: select-all takes the texts, and
// deselecting what it refuses keeps them.
TEST_F(TextToolTest, SelectionActionsKeepWhatTheTextToolAccepts) {
    CDrawModel& model = Model();
    // The three nodes are created as one bracketed change, before anything is selected.
    model.BeginChanges();
    const WNodeHandle layer = model.GetActiveLayer();
    const WNodeHandle rectangle = model.CreateNode(layer, SampleDrawing::Rectangle(0, 0, 10, 10));
    const WNodeHandle artistic = model.CreateNode(layer, SampleDrawing::Object(OBJ_ARTISTIC_TEXT));
    const WNodeHandle paragraph = model.CreateNode(layer, SampleDrawing::Object(OBJ_PARAGRAPH_TEXT));
    model.EndChanges();
    WSelectionInfo& info = *document->GetSelectionInfo();
    info.SelectAllAccepted();
    // Of the three objects the rectangle is left out, as the active tool refuses it.
    EXPECT_EQ(model.GetSelectionCount(), 2);
    EXPECT_TRUE(model.IsSelected(artistic) && model.IsSelected(paragraph));
    // Selecting through the model bypasses the tool's choice and adds to the selection, which
    // gives the next call something to refuse.
    model.SelectMany({rectangle});
    EXPECT_EQ(model.GetSelectionCount(), 3);
    info.DeselectNotAccepted();
    EXPECT_FALSE(model.IsSelected(rectangle));
    EXPECT_EQ(model.GetSelectionCount(), 2);
}
