/*
 * Runs the copy-style state with its properties command: the click picks a source, and the chosen
 * properties go onto the selected objects as one undo step. The choice is either the fill alone or
 * the bits of a dialog, which these tests answer ahead of time through AnswerQueue. The bits live
 * in WCopyStyleDS::DialogFlags(), shared by the dialog, the state and the tests. So the order is
 * always the same: select, set the bits, queue the answer, start the mode, then click. Further
 * tests cover the dialog's own data source, text properties, and the ways the mode ends.
 */
#include <gtest/gtest.h>

#include "Binding/DataSourceAccess.h"
#include "DocEngine/DocFileIO.h"
#include "Framework/Answers.h"
#include "Framework/Events/EventBroadcaster.h"
#include "StateMachine/States/CStateCopyStyle.h"
#include "StateMachine/States/CopyProperties.h"
#include "StatesViewTest.h"
#include "ToolBase/StateMachineFunctions.h"
#include "ToolBase/ToolDataSourceBase.h"

namespace {

using namespace CopyPropertyBits;
using Framework::Answer;
using Framework::AnswerKind;
using Framework::AnswerQueue;

// A red rectangle with a thick blue outline to copy from, and two plain
// ellipses selected to copy onto.
class CopyStyleTest : public StatesViewTest {
protected:
    void SetUp() override {
        StatesViewTest::SetUp();
        source = Add(OBJ_RECTANGLE, RECT{20, 20, 100, 80}, 0xFF0000);
        TRANSACTION* t = TRACreateTransaction(document, 1, L"Outline");
        model->ModifyData(source, [](NodeData& d) { d.outline = Outline::Solid(5000, 0x0000FF); });
        TRALogTransaction(t);
        // The tests tell copied outline parts from kept ones by these values, so there is no point
        // in going on without them.
        ASSERT_EQ(model->GetData(source)->outline, Outline::Solid(5000, 0x0000FF));
        first = Add(OBJ_ELLIPSE, RECT{150, 20, 200, 70});
        second = Add(OBJ_ELLIPSE, RECT{150, 120, 200, 170});
        model->ReplaceSelection({first, second});
        // Copies by value, so they keep the ellipses' first state whatever the tests do to the
        // nodes.
        before = {*model->GetData(first), *model->GetData(second)};
        // The bits and the queue are static and outlive a test, so both are reset here and again
        // in TearDown. A leftover answer would otherwise reply to the dialog of a later test.
        WCopyStyleDS::DialogFlags() = 0;
        AnswerQueue::Clear();
    }
    void TearDown() override {
        AnswerQueue::Clear();
        WCopyStyleDS::DialogFlags() = 0;
        StatesViewTest::TearDown();
    }
    // With `lParam` 1 the mode starts at once and copies the fill alone; with 0 it asks the dialog
    // first, so an answer must already be in the queue.
    void Start(int64_t lParam) {
        view->GetStateMachine().PushState(CStateCopyStyle::kStateId, CStateCopyStyle::kCopyProperties, lParam,
                                          CStateCopyStyle::kCopyProperties);
    }
    void Click(POINT p) {
        Send(WM_LBUTTONDOWN, MK_LBUTTON, p);
        Send(WM_LBUTTONUP, 0, p);
    }
    // A reference to the model's own data; a test that needs the old values after a change has to
    // copy them first.
    const NodeData& Data(const WNodeHandle& node) { return *model->GetData(node); }

    WNodeHandle source, first, second;
    std::vector<NodeData> before;
};

TEST_F(CopyStyleTest, TheFillAloneIsCopiedOntoTheSelectionAsOneStepAndUndoneExactly) {
    const std::string xml = DocumentToCanonicalXml(document);
    const size_t steps = UndoNames().size();
    Start(1);  // the fill alone: no dialog
    ASSERT_EQ(Top(), CStateCopyStyle::kStateId);
    Click(POINT{60, 50});
    EXPECT_NE(Top(), CStateCopyStyle::kStateId);
    for (const WNodeHandle& node : {first, second}) {
        EXPECT_EQ(Data(node).fill, Data(source).fill);
        // before[0] serves for both ellipses, since they were made alike and have the same
        // outline.
        EXPECT_EQ(Data(node).outline, before[0].outline);
    }
    EXPECT_EQ(Data(source).fill, Fill::Uniform(0xFF0000));
    ASSERT_EQ(UndoNames().size(), steps + 1);
    EXPECT_EQ(UndoNames().front(), QvoString(L"Copy Properties"));
    document->OnUndo();
    EXPECT_EQ(Data(first).fill, before[0].fill);
    EXPECT_EQ(Data(second).fill, before[1].fill);
    EXPECT_EQ(Data(first).outline, before[0].outline);
    // Compares the whole document, so a leftover on any object, the source included, would show.
    EXPECT_EQ(DocumentToCanonicalXml(document), xml);
}

// One showing of the dialog: `flags` and `answer` are set up before the mode starts, `picks` and
// `flagsAfter` are checked once it has been answered.
struct DialogCase {
    const char* name;
    uint16_t flags;        // the choice the dialog starts with
    AnswerKind answer;
    bool picks;            // the dialog was confirmed: the mode picks
    uint16_t flagsAfter;   // the choice kept for next time
};

// OK counts only when something that can be offered is chosen. With no bits, or with kText alone
// while ellipses are selected, OK acts like a cancel and the mode does not stay. The kept choice
// is not trimmed to what was offered: kText is still there afterwards.
TEST_F(CopyStyleTest, TheDialogConfirmsOnlyAChoiceAndACancelKeepsTheOldOne) {
    const DialogCase cases[] = {
        {"nothing chosen", 0, AnswerKind::Ok, false, 0},
        {"fill and outline colour", kFill | kOutlineColor, AnswerKind::Ok, true, kFill | kOutlineColor},
        {"cancelled", kOutlinePen, AnswerKind::Cancel, false, kOutlinePen},
        // Text properties are not there for ellipses: the choice is empty for this dialog.
        {"text without text", kText, AnswerKind::Ok, false, kText},
    };
    for (const DialogCase& c : cases) {
        SCOPED_TRACE(c.name);
        WCopyStyleDS::DialogFlags() = c.flags;
        // Must come before Start, which shows the dialog and takes the answer within the call.
        AnswerQueue::Push(Answer{c.answer, {}});
        Start(0);
        EXPECT_EQ(Top() == CStateCopyStyle::kStateId, c.picks);
        EXPECT_EQ(WCopyStyleDS::DialogFlags(), c.flagsAfter);
        if (c.picks) {
            Click(POINT{60, 50});
            EXPECT_EQ(Data(first).fill, Fill::Uniform(0xFF0000));
            // The colour bit takes the source's blue but leaves its width of 5000 behind, which
            // shows that colour and pen are copied separately.
            EXPECT_EQ(Data(first).outline.color, Data(source).outline.color);
            EXPECT_NE(Data(first).outline.color, before[0].outline.color);
            EXPECT_EQ(Data(first).outline.width, before[0].outline.width);  // the pen was not chosen
            // Puts the ellipses back, so the rows after this one start from the same document.
            document->OnUndo();
        }
    }
}

TEST_F(CopyStyleTest, TheDialogSourceSetsTheChoiceBitsAndEnablesOk) {
    WCopyStyleDS dialog;
    dialog.RunPostConstruct();
    const std::pair<const wchar_t*, uint16_t> boxes[] = {
        {L"HasOutlineColor", kOutlineColor}, {L"HasOutlinePen", kOutlinePen}, {L"HasFill", kFill},
        {L"HasTextProperties", kText}};
    for (const auto& [name, bit] : boxes) {
        SCOPED_TRACE(QvoString(name).ToUtf8());
        // Each pass ends by clearing its box, so the next starts with an empty choice and the
        // button off. That is also why the flags can be compared with the single bit.
        EXPECT_EQ(Binding::GetProperty(dialog, L"OKButtonEnabled").value, L"0");
        Binding::SetProperty(dialog, name, L"1");
        EXPECT_EQ(WCopyStyleDS::DialogFlags(), bit);
        EXPECT_EQ(Binding::GetProperty(dialog, L"OKButtonEnabled").value, L"1");
        // Setting a box must also report the button as changed, and as the last entry, or a bound
        // dialog would not learn that OK is now enabled.
        EXPECT_EQ(dialog.GetPropertyChangeLog().back(), QvoString(L"OKButtonEnabled"));
        Binding::SetProperty(dialog, name, L"0");
    }
    // The last pass cleared its box, so the command is invoked here with no bit set, past the
    // disabled button.
    Binding::InvokeCommand(dialog, L"OnOKPress");
    EXPECT_FALSE(dialog.WasOKPressed());  // nothing chosen: OK does nothing
}

// A paragraph text to copy text properties from (under the device point
// (60, 150)), and a two-paragraph text with a run of its own to copy onto.
class CopyTextPropertiesTest : public CopyStyleTest {
protected:
    void SetUp() override {
        CopyStyleTest::SetUp();
        // One paragraph with no runs, so its base attributes and paragraphs[0] are all there is to
        // copy. The box's middle is the pick point (60, 150).
        textSource = AddText(RECT{20, 120, 100, 180}, [](TextContent& t) {
            t.text = L"Title";
            t.base.font = L"DejaVu Serif";
            t.base.size = 30;
            t.base.bold = true;
            t.paragraphs = {ParagraphAttributes{.alignment = ParagraphAttributes::AlignCenter, .spaceAfter = 6}};
        });
        text = AddText(RECT{250, 20, 350, 80}, [](TextContent& t) {
            // Starts out different from the source in both respects, with an italic run and a
            // right-aligned first paragraph, so a copy that left either alone would fail the
            // checks.
            t.text = L"ab\ncd";
            t.runs = {TextRun{1, CharAttributes{.italic = true}}};
            t.paragraphs = {ParagraphAttributes{.alignment = ParagraphAttributes::AlignRight}, ParagraphAttributes{}};
        });
    }
    // `fill` is a plain function pointer, so only lambdas without captures can be passed. The text
    // is written in a step after the one that adds the object, so callers must count undo steps
    // only after this has run.
    WNodeHandle AddText(RECT device, void (*fill)(TextContent&)) {
        const WNodeHandle node = Add(OBJ_PARAGRAPH_TEXT, device);
        TRANSACTION* t = TRACreateTransaction(document, 1, L"Text");
        model->ModifyData(node, [&](NodeData& d) { fill(d.geometry.text.edit()); });
        TRALogTransaction(t);
        return node;
    }
    // A step of its own that adds `data` to the layer.
    WNodeHandle AddNode(NodeData data) {
        TRANSACTION* t = TRACreateTransaction(document, 1, L"Add");
        const WNodeHandle node = model->CreateNode(model->GetActiveLayer(), data);
        TRALogTransaction(t);
        return node;
    }
    const TextContent& Text(const WNodeHandle& node) { return Data(node).geometry.text.get(); }

    WNodeHandle textSource, text;
};

TEST_F(CopyTextPropertiesTest, TheSourcesTextAttributesGoOntoTextsOnlyAsOneStepUndoneExactly) {
    // The text has to come first: with a shape first the dialog does not offer text properties, as
    // the next test shows.
    model->ReplaceSelection({text, first});
    // A copy, as Data refers to the model, where the pick could change it.
    const NodeData ellipse = Data(first);
    const std::string before = DocumentToCanonicalXml(document);
    const size_t steps = UndoNames().size();
    WCopyStyleDS::DialogFlags() = kText;
    AnswerQueue::Push(Answer{AnswerKind::Ok, {}});
    Start(0);
    ASSERT_EQ(Top(), CStateCopyStyle::kStateId);
    Click(POINT{60, 150});
    EXPECT_EQ(Text(text).text, QvoString(L"ab\ncd"));
    // In "ab\ncd" index 0 is the a and index 3 the c, so both paragraphs are checked, and the old
    // run must not survive in either.
    for (size_t i : {0u, 3u}) EXPECT_EQ(Text(text).AttributesAt(i), Text(textSource).base);
    for (size_t i : {0u, 1u}) EXPECT_EQ(Text(text).ParagraphAt(i), Text(textSource).paragraphs[0]);
    EXPECT_EQ(Data(first), ellipse);  // no text: nothing to take
    ASSERT_EQ(UndoNames().size(), steps + 1);
    document->OnUndo();
    EXPECT_EQ(DocumentToCanonicalXml(document), before);
}

TEST_F(CopyTextPropertiesTest, TextPropertiesAreOfferedOnlyForATextWithNothingMadeFromItSelected) {
    NodeData cloneData = Data(text);
    // What makes this second text a clone is the id it points to; otherwise its data equals the
    // text's.
    cloneData.geometry.cloneOf = Data(text).objectId;
    const WNodeHandle clone = AddNode(cloneData);
    NodeData stepData = Data(first);
    const WNodeHandle step = AddNode(stepData);
    NodeData groupData;
    groupData.treeType = TREE_LINK_GROUP;
    groupData.objectType = OBJ_GROUP;
    // A contour whose control is the text and whose made objects are the ellipse `step`. The id is
    // read from the node that was added, not from stepData, which was copied from `first`.
    groupData.geometry.link.edit() = LinkRecord{LinkRecord::Contour, {Data(text).objectId}, {Data(step).objectId}, {}};
    AddNode(groupData);
    struct Case {
        const char* name;
        std::vector<WNodeHandle> selection;
        bool offered;
    };
    // The first selected object decides whether text is offered, and then nothing else selected
    // may derive from it. An unrelated ellipse beside the text is fine, while the ellipse `step`
    // is refused only because the contour's record lists it.
    const Case cases[] = {
        {"a text with a shape", {text, second}, true},
        {"a shape first", {second, text}, false},
        {"nothing selected", {}, false},
        {"a text with its clone", {text, clone}, false},
        {"a text with what its effect made", {text, step}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        model->ReplaceSelection(c.selection);
        // Text alone is chosen: without text the choice is empty, and not confirmed.
        WCopyStyleDS::DialogFlags() = kText;
        AnswerQueue::Push(Answer{AnswerKind::Ok, {}});
        Start(0);
        EXPECT_EQ(Top() == CStateCopyStyle::kStateId, c.offered);
        EXPECT_EQ(WCopyStyleDS::DialogFlags(), kText);  // kept for next time
        // An offered case leaves the mode waiting for a pick; it is ended here so that the next
        // case starts outside it.
        if (c.offered) view->DispatchViewMessage(WM_KEYDOWN, VK_ESCAPE, 1);
    }
}

TEST_F(CopyStyleTest, PlainEnterCancelsEscapeEndsAndEmptySpaceKeepsTheMode) {
    // Entered with SM_ENTER instead of the properties command, the state has nothing to copy and
    // ends itself at once.
    view->GetStateMachine().PushState(CStateCopyStyle::kStateId, 0, 0, SM_ENTER);
    EXPECT_NE(Top(), CStateCopyStyle::kStateId);
    Start(1);
    Click(POINT{350, 250});  // nothing there
    EXPECT_EQ(Top(), CStateCopyStyle::kStateId);
    // A key other than Escape must leave the mode running.
    view->DispatchViewMessage(WM_CHAR, 'a', 1);
    EXPECT_EQ(Top(), CStateCopyStyle::kStateId);
    view->DispatchViewMessage(WM_KEYDOWN, VK_ESCAPE, 1);
    EXPECT_NE(Top(), CStateCopyStyle::kStateId);
    EXPECT_EQ(Data(first).fill, before[0].fill);
}

}  // namespace

namespace {

// Counts one event of the application.
class EventCount {
public:
    // Listens from here until destroyed. The delegate holds this object's address, so it must stay
    // in one place while it listens.
    explicit EventCount(const wchar_t* name) : m_name(name) {
        IAppEventBroadcaster::GetInstance().AddListener<>(m_name, QvoUtils::Delegate<void()>::FromMember(this, &EventCount::On));
    }
    // Needs the same name and an equal delegate to find the listener; left registered, it would
    // call into a destroyed object at the next event.
    ~EventCount() {
        IAppEventBroadcaster::GetInstance().RemoveListener<>(m_name, QvoUtils::Delegate<void()>::FromMember(this, &EventCount::On));
    }
    int heard = 0;

private:
    void On() { ++heard; }
    QvoString m_name;
};

TEST_F(CopyStyleTest, TheModeMarksThePickAndANoToTheQuestionEndsIt) {
    // Made before Start, or the begin event would be missed.
    EventCount begun(L"BeginCopyStyle"), ended(L"EndCopyStyle");
    Start(1);
    EXPECT_TRUE(WToolDataSourceBase::IsInPickingMode());
    EXPECT_EQ(begun.heard, 1);
    // Yes comes first because it keeps the mode, which the No then ends; the other way round there
    // would be no mode left to ask.
    for (AnswerKind answer : {AnswerKind::Yes, AnswerKind::No}) {
        AnswerQueue::Push(Answer{answer, {}});
        SMDispatchMessage(CStateCopyStyle::kConfirmCancel, 1, 0);  // a command reaches the state
        EXPECT_EQ(Top() == CStateCopyStyle::kStateId, answer == AnswerKind::Yes);
    }
    EXPECT_FALSE(WToolDataSourceBase::IsInPickingMode());
    // One end event for both answers: the Yes must not have sent one.
    EXPECT_EQ(ended.heard, 1);
    EXPECT_EQ(Data(first), before[0]);
}

}  // namespace
