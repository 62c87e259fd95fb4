/*
 * Checks the container, effect, text and formatting commands by running each on a small drawing
 * and reading the result back from the model. Most tests build objects with the fixture's Add, set
 * the selection the command works from, call it, then compare parents, children, drawn bounds and
 * undo steps. Refused calls are tested beside accepted ones and must report failure through their
 * return value. The document, model, transaction manager and view come from the base fixture and
 * are shared by the helpers and the tests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "AppFrameWork/Commands/CradletCommands.h"
#include "AppFrameWork/Commands/DockerCommands.h"
#include "AppFrameWork/Commands/FittedTextGlyph.h"
#include "AppFrameWork/Commands/TextCommandObject.h"
#include "AppFrameWork/DocCommands/DocumentContainers.h"
#include "AppFrameWork/QZApp/ActiveViewObjectsTest.h"
#include "DocEngine/Containers.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/ObjectBounds.h"
#include "DocEngine/TransactionMgr.h"
#include "StateMachine/TextEditing/OnCanvasEditSession.h"
#include "TransientDraw/ObjectMgr.h"
#include "datasources/Preferences/CradletPreferences.h"
#include "platform/DocEngine/SampleDrawing.h"
#include "platform/DocEngine/UnitLiterals.h"

using namespace unit_literals;

namespace {

class CommandObjectsTest : public ActiveViewObjectsTest {
protected:
    // Adds a one inch square on the row y = 0, so a test places its boxes by x alone. Boxes at 0
    // and 0.25_in overlap, while one at 3_in stands apart from both.
    WNodeHandle AddBox(double x) { return Add(SampleDrawing::Rectangle(x, 0, 1_in, 1_in)); }
};

using DropAction = IQZCradletCommands::EDropAction;

// Covers how a stored number is narrowed on reading. For a container with contents 0 and 2 are
// kept and anything else reads as 1, so 5 gives 1; for an empty one 7 gives 2.
TEST_F(CommandObjectsTest, StoredDropActionsReadAsTheThreeChoices) {
    CDrawCradletCommands commands;
    struct Case {
        bool empty, symmetry;
        int stored, read;
    } cases[] = {
        {true, false, 1, 2}, {true, false, 0, 0},  {true, true, 7, 2},   // empty: any choice but 0 is 2
        {false, false, 2, 2}, {false, true, 1, 1}, {false, false, 5, 1}, {false, false, 0, 0},
    };
    // The preferences belong to the whole process, so their values are kept here and put back at
    // the end. The index order matters: 0 and 1 are the ordinary containers, 2 and 3 the symmetry
    // ones, the empty case first in each pair.
    const int saved[] = {QZPrefs::CradletDropActionEmptyContainer.GetValue(), QZPrefs::CradletDropAction.GetValue(),
                         QZPrefs::SymmetryDropActionEmptyContainer.GetValue(), QZPrefs::SymmetryDropAction.GetValue()};
    for (const Case& c : cases) {
        commands.SetDefaultDropAction(c.empty, DropAction(c.stored), c.symmetry);
        EXPECT_EQ(commands.GetDefaultDropAction(c.empty, c.symmetry), c.read) << c.stored;
    }
    // The loop uses EXPECT and not ASSERT, so a failing row still reaches these four lines and
    // later tests find the preferences as they were.
    QZPrefs::CradletDropActionEmptyContainer = DropAction(saved[0]);
    QZPrefs::CradletDropAction = DropAction(saved[1]);
    QZPrefs::SymmetryDropActionEmptyContainer = DropAction(saved[2]);
    QZPrefs::SymmetryDropAction = DropAction(saved[3]);
}

TEST_F(CommandObjectsTest, ObjectsGoIntoTheContainerTheyAreDroppedOn) {
    CDrawCradletCommands commands;
    // Handles are made before any container exists, so each box starts outside one and its drop
    // action is 0.
    const WNodeHandle frame = AddBox(0), inside = AddBox(0.25_in), other = AddBox(3_in);
    EXPECT_EQ(commands.GetDropAction(document, frame), 0);  // no container yet
    WNodeHandle target;
    // The null target handle gives -3, and the step count checked further down shows that asking
    // recorded nothing.
    EXPECT_EQ(commands.GetPlaceInsideTarget(document, target, nullptr, {inside}, false), -3);

    // Without a target the first selected object takes them.
    model->ReplaceSelection({frame});
    // The null target makes the command fall back on the selection. The frame is wrapped in a new
    // container that takes its place as a parent, which is why the container is then found through
    // GetParent(frame).
    commands.PlaceInside(document, {inside}, nullptr);
    const WNodeHandle container = model->GetParent(frame);
    ASSERT_TRUE(IsContainer(*model, container));
    // The frame is the first child and the contents follow it. Other tests in this suite compare
    // whole child lists and rely on this order.
    EXPECT_EQ(model->GetChildren(container), (std::vector<WNodeHandle>{frame, inside}));
    EXPECT_EQ(Steps(), 1u);
    // The container now holds more than its frame, so it answers with the default for containers
    // that are not empty.
    EXPECT_EQ(commands.GetDropAction(document, container), commands.GetDefaultDropAction(false, false));

    // The selection dropped on the frame goes into the container holding it.
    model->ReplaceSelection({other});
    // The box is both selection and target here. The refusal must leave no step behind, since the
    // count after the next placement is exactly 2.
    EXPECT_FALSE(commands.PlaceSelectionInside(document, other));  // not into itself
    ASSERT_TRUE(commands.PlaceSelectionInside(document, container));
    EXPECT_EQ(model->GetParent(other), container);
    EXPECT_EQ(Steps(), 2u);

    // An editing session is opened on the selected container and can be finished once. The second
    // finish finds no session and returns false, as does starting without a document.
    model->ReplaceSelection({container});
    ASSERT_TRUE(commands.StartEditContents(document));
    EXPECT_TRUE(commands.FinishEditContents(document));
    EXPECT_FALSE(commands.FinishEditContents(document));  // none open
    EXPECT_FALSE(commands.StartEditContents(nullptr));
}

// A control object is reported for a single selected object, or for a shadow selected together
// with the object it hangs on. Every other selection in the table gives a null handle.
TEST_F(CommandObjectsTest, TheEffectControlIsTheObjectOrTheControlOfTheSelectedEffect) {
    CDrawDockerCommands commands;
    const WNodeHandle plain = AddBox(0), control = AddBox(2_in);
    NodeData group = SampleDrawing::Object(OBJ_GROUP);
    group.treeType = TREE_LINK_GROUP;
    group.geometry.link.edit().kind = LinkRecord::DropShadow;
    // The link refers to its control by object id and not by handle, so the control has to be in
    // the model before the group is filled in.
    group.geometry.link.edit().controls = {model->GetData(control)->objectId};
    const WNodeHandle shadow = Add(group);
    const WNodeHandle part = Add(SampleDrawing::Rectangle(0, 0, 1, 1), shadow);
    // The same data is reused with only the kind changed, so the blend differs from the shadow in
    // nothing else. The shadow already added must keep its own kind, because the table expects a
    // control for one and none for the other.
    group.geometry.link.edit().kind = LinkRecord::Blend;
    const WNodeHandle blend = Add(group);
    struct Case {
        const char* what;
        std::vector<WNodeHandle> selection;
        WNodeHandle control;
    } cases[] = {
        {"one object", {plain}, plain},
        {"a part of an effect", {part}, WNodeHandle()},
        {"an object and its shadow", {shadow, control}, control},
        {"a blend is no such effect", {blend, control}, WNodeHandle()},
        {"two plain objects", {plain, control}, WNodeHandle()},
        {"nothing", {}, WNodeHandle()},
    };
    // Each row replaces the whole selection, so the rows do not depend on their order.
    for (const Case& c : cases) {
        model->ReplaceSelection(c.selection);
        EXPECT_EQ(commands.GetEffectControlObject(document), c.control) << c.what;
    }
    EXPECT_EQ(commands.OnSymbolsChanged(document, 1003, nullptr), 0);
}

// The return value counts characters without the terminator: "field 7" is five letters, a space
// and a digit, so 7.
TEST_F(CommandObjectsTest, FormattingIntoTheBufferCutsWhatDoesNotFit) {
    wchar_t buffer[kFormatBufferSize];
    EXPECT_EQ(FormatToBuffer4096(buffer, L"%ls %d", L"field", 7), 7);
    EXPECT_EQ(std::wstring(buffer), L"field 7");
    const std::wstring longer(5000, L'x');
    // One place is kept for the terminator, so the 5000 characters are cut to kFormatBufferSize -
    // 1 and that cut length is returned, not the length the full text would have had.
    EXPECT_EQ(FormatToBuffer4096(buffer, L"%ls", longer.c_str()), int(kFormatBufferSize - 1));
    EXPECT_EQ(std::wstring(buffer), longer.substr(0, kFormatBufferSize - 1));
    // A null format returns -1 and also empties the buffer, which still held the cut text of the
    // call before.
    EXPECT_EQ(FormatToBuffer4096(buffer, nullptr), -1);
    EXPECT_EQ(buffer[0], L'\0');
}

// Of the even codes 0 to 8 a paragraph frame accepts just 2 and 6; artistic text and plain boxes
// accept none of them.
TEST_F(CommandObjectsTest, ParagraphFramesTakeTheirHorizontalCodesOnly) {
    CDrawTextCommands commands;
    NodeData paragraph = SampleDrawing::Object(OBJ_PARAGRAPH_TEXT);
    paragraph.geometry.text.edit().text = L"frame";
    paragraph.geometry.w = paragraph.geometry.h = 1_in;
    const WNodeHandle frame = Add(paragraph);
    // Copied from the paragraph with only the type changed, so a refusal can come from the object
    // type alone and not from its text or size.
    NodeData artistic = paragraph;
    artistic.objectType = OBJ_ARTISTIC_TEXT;
    const WNodeHandle text = Add(artistic), box = AddBox(0);
    for (const int code : {0, 2, 4, 6, 8}) {
        EXPECT_EQ(commands.AcceptsParagraphFrameCode(document, &frame, code), code == 2 || code == 6) << code;
        EXPECT_FALSE(commands.AcceptsParagraphFrameCode(document, &text, code));
        EXPECT_FALSE(commands.AcceptsParagraphFrameCode(document, &box, code));
    }
    // Code 2 is one the frame accepts, so these two refusals are due to the null document and the
    // null handle pointer.
    EXPECT_FALSE(commands.AcceptsParagraphFrameCode(nullptr, &frame, 2));
    EXPECT_FALSE(commands.AcceptsParagraphFrameCode(document, nullptr, 2));
}

TEST_F(CommandObjectsTest, NewTextsNeedAPlaceAndEditingEndsOnlyForItsText) {
    CDrawTextCommands commands;
    const double nan = std::nan("");
    // A zero width, a NaN height and a NaN position are each refused with a null handle. The step
    // count of 0 afterwards shows that they are turned away before anything is recorded.
    EXPECT_TRUE(commands.CreateParagraphText(document, 0, 0, 0, 1_in).IsNull());
    EXPECT_TRUE(commands.CreateParagraphText(document, 0, 0, 1_in, nan).IsNull());
    EXPECT_TRUE(commands.CreateArtisticText(document, nan, 0).IsNull());
    EXPECT_EQ(Steps(), 0u);
    const WNodeHandle frame = commands.CreateParagraphText(document, 1_in, 1_in, 2_in, 1_in);
    ASSERT_FALSE(frame.IsNull());
    const Geometry& g = model->GetData(frame)->geometry;
    // Only the magnitudes are compared, so the test holds whichever sign the stored width and
    // height carry.
    EXPECT_EQ(std::abs(g.w), 2_in);
    EXPECT_EQ(std::abs(g.h), 1_in);
    // A new text becomes the whole selection, replacing what was selected before.
    EXPECT_EQ(model->GetSelection(), std::vector<WNodeHandle>{frame});
    const WNodeHandle text = commands.CreateArtisticText(document, 1_in, 3_in);
    ASSERT_FALSE(text.IsNull());

    ASSERT_EQ(commands.BeginOnscreenEditing(document, text, 0), 1);
    EXPECT_TRUE(IsCurrentEditTextFrame(document, &text));
    // The frame is a real text but not the one being edited, so the call returns 0 and the session
    // stays open. The next call, with the right text, can therefore still return 1.
    EXPECT_EQ(commands.EndOnscreenEditing(&frame), 0);
    EXPECT_EQ(commands.EndOnscreenEditing(&text), 1);
    EXPECT_FALSE(IsCurrentEditTextFrame(document));
    EXPECT_EQ(commands.EndOnscreenEditing(nullptr), 0);
    // Editing needs a text object, so a plain box returns 0.
    EXPECT_EQ(commands.BeginOnscreenEditing(document, AddBox(0), 0), 0);
    EXPECT_FALSE(commands.IsTextDragAndDropActive());
}

}  // namespace

namespace {

// Follows a container through its life: made from a closed outline, filled, refilled, undone and
// dissolved.
TEST_F(CommandObjectsTest, ContainerFramesAreMadeTakenBackAndRefilledInOneStepEach) {
    CDrawCradletCommands commands;
    const WNodeHandle frame = AddBox(0), old = AddBox(0.25_in), fresh = AddBox(0.5_in);
    NodeData line = SampleDrawing::Object(OBJ_CURVE);
    // Two nodes joined by one line make an open path, which cannot enclose contents and so cannot
    // become a frame.
    line.geometry.path = std::vector<CurveNode>{{0, 0, CurveNode::Move}, {1_in, 0, CurveNode::Line}};
    EXPECT_FALSE(commands.CreateEmptyFrame(document, Add(line)));  // no closed outline
    ASSERT_TRUE(commands.CreateEmptyFrame(document, frame));
    const WNodeHandle container = model->GetParent(frame);
    EXPECT_EQ(model->GetChildren(container), std::vector<WNodeHandle>{frame});
    EXPECT_FALSE(commands.CreateEmptyFrame(document, frame));  // a frame already
    // A container whose only child is its frame counts as empty, so the first argument of the
    // expected default is true here.
    EXPECT_EQ(commands.GetDropAction(document, container), commands.GetDefaultDropAction(true, false));

    model->ReplaceSelection({old});
    ASSERT_TRUE(DocumentContainers::PlaceInside(*document, container));
    model->ReplaceSelection({fresh});
    // Clearing the history after the setup leaves the replacement as the sole entry, so the name
    // list can be compared as a whole.
    manager->ClearHistory();
    // The selected box takes the place of the old contents, and the old box is deleted from the
    // model rather than released onto the layer.
    ASSERT_TRUE(commands.ReplaceContents(document, container));
    EXPECT_EQ(manager->GetUndoNames(), std::vector<QvoString>{L"Replace Contents"});
    EXPECT_FALSE(model->Contains(old));
    EXPECT_EQ(model->GetChildren(container), (std::vector<WNodeHandle>{frame, fresh}));
    // One undo reverses both halves, the deletion and the insertion, and the old handle is valid
    // again.
    ASSERT_TRUE(manager->Undo());
    EXPECT_EQ(model->GetChildren(container), (std::vector<WNodeHandle>{frame, old}));

    // Taking the container back loses nothing: frame and contents stay where they are drawn.
    const std::optional<Math::Rect> oldBox = ObjectDrawnBounds(*model, old);
    // Dissolving removes the container node but moves its children to the active layer. The drawn
    // bounds were read beforehand, as they must be equal once the parent has changed.
    ASSERT_TRUE(commands.RemoveFrames(document, container));
    EXPECT_FALSE(model->Contains(container));
    EXPECT_EQ(model->GetParent(frame), model->GetActiveLayer());
    EXPECT_EQ(model->GetParent(old), model->GetActiveLayer());
    EXPECT_EQ(ObjectDrawnBounds(*model, old), oldBox);
    EXPECT_FALSE(commands.RemoveFrames(document, frame));  // no container
    EXPECT_FALSE(commands.ReplaceContents(document, frame));
}

}  // namespace

namespace {

// A text fitted to a curve from (0, 0) to (2 in, 0), starting 1 in along it.
struct FittedText {
    WNodeHandle text, curve;
};
// Builds the pair inside one BeginChanges and EndChanges bracket. The curve comes first because
// the text stores the curve's object id, which exists only after CreateNode.
FittedText AddFittedText(CDrawModel& model) {
    NodeData curve = SampleDrawing::Object(OBJ_CURVE);
    curve.geometry.path = std::vector<CurveNode>{{0, 0, CurveNode::Move}, {2_in, 0, CurveNode::Line}};
    model.BeginChanges();
    FittedText made;
    made.curve = model.CreateNode(model.GetActiveLayer(), curve);
    NodeData text = SampleDrawing::Object(OBJ_ARTISTIC_TEXT);
    text.geometry.text.edit().text = L"along";
    text.geometry.text.edit().pathObject = model.GetData(made.curve)->objectId;
    text.geometry.text.edit().pathOffset = 1_in;
    made.text = model.CreateNode(model.GetActiveLayer(), text);
    model.EndChanges();
    return made;
}

// The glyph is followed through the number of transient objects in each view: showing it adds one,
// and showing it in a second view takes it away from the first.
TEST_F(CommandObjectsTest, TheFittedTextGlyphShowsAtTheTextsStartInOneViewAtATime) {
    CDrawTextCommands commands;
    const FittedText first = AddFittedText(*model), second = AddFittedText(*model);
    const auto feedback = view->GetTransientObjectMgr();
    model->ReplaceSelection({first.text, second.text});
    const int withTwo = feedback->GetObjectCount();  // the selection's own feedback
    EXPECT_FALSE(commands.ShowFittedTextGlyph(view));  // two fitted texts
    EXPECT_EQ(feedback->GetObjectCount(), withTwo);
    EXPECT_FALSE(commands.IsPointOverFittedTextGlyph({0, 0}));

    model->ReplaceSelection({first.text});
    // Counted again after the selection has changed, because selecting draws feedback of its own
    // and would otherwise be mistaken for the glyph.
    const int before = feedback->GetObjectCount();
    ASSERT_TRUE(commands.ShowFittedTextGlyph(view));
    EXPECT_EQ(feedback->GetObjectCount(), before + 1);
    // Hit testing works in device coordinates, so the document point 1 inch along the curve is
    // converted with this view's zoom. A point 20 device units to the right is already outside the
    // glyph.
    const DevicePoint start = view->GetZoom().DocumentToDevice({1_in, 0});
    EXPECT_TRUE(commands.IsPointOverFittedTextGlyph(start));
    EXPECT_FALSE(commands.IsPointOverFittedTextGlyph({start.x + 20, start.y}));

    // Another view takes it.
    WQZDoc* other = app->CreateBlankDocument();
    ASSERT_NE(other, nullptr);
    WQZView* otherView = other->GetFirstQZView();
    other->GetDrawModel()->ReplaceSelection({AddFittedText(*other->GetDrawModel()).text});
    const int otherBefore = otherView->GetTransientObjectMgr()->GetObjectCount();
    ASSERT_TRUE(commands.ShowFittedTextGlyph(otherView));
    // The first view is back at its count without the glyph although nobody hid it there; showing
    // it in the other view did that.
    EXPECT_EQ(feedback->GetObjectCount(), before);
    EXPECT_EQ(otherView->GetTransientObjectMgr()->GetObjectCount(), otherBefore + 1);
    EXPECT_TRUE(commands.HideFittedTextGlyph(otherView));
    EXPECT_EQ(otherView->GetTransientObjectMgr()->GetObjectCount(), otherBefore);
    // The glyph had left this view and was then hidden in the other, so there is nothing to hide
    // and the call returns false.
    EXPECT_FALSE(commands.HideFittedTextGlyph(view));
    commands.SetFittedTextGlyphHot(true);  // no glyph: nothing
}

// The offset is held within the curve, which is 2 inches long: -5 starts at 0 and 9_in starts at
// the far end, x = 2_in.
TEST_F(CommandObjectsTest, TheFittedTextStartIsMeasuredAlongThePath) {
    CDrawModel& model = *this->model;
    const FittedText fitted = AddFittedText(model);
    struct Case {
        double offset, x;
    } cases[] = {{1_in, 1_in}, {0, 0}, {-5, 0}, {9_in, 2_in}};
    for (const Case& c : cases) {
        model.BeginChanges();
        // Model data is edited inside the change bracket, and the start is computed only after the
        // bracket is closed.
        model.ModifyData(fitted.text, [&](NodeData& d) { d.geometry.text.edit().pathOffset = c.offset; });
        model.EndChanges();
        const auto start = FittedTextStart(model, fitted.text, fitted.curve);
        ASSERT_TRUE(start.has_value());
        EXPECT_NEAR(start->x, c.x, 1e-6) << c.offset;
        EXPECT_NEAR(start->y, 0, 1e-6);
    }
    // Without a curve there is no path to measure along, so the result is empty rather than a
    // default point.
    EXPECT_FALSE(FittedTextStart(model, fitted.text, WNodeHandle()).has_value());
}

}  // namespace

namespace {

// A copy gives the target its own duplicates of the contents, drawn at the same place as the
// originals and not moved along to the target.
TEST_F(CommandObjectsTest, CopyingAFrameCopiesItsContentsWhereTheyAreDrawn) {
    CDrawCradletCommands commands;
    const WNodeHandle sourceFrame = AddBox(0), content = AddBox(0.5_in), target = AddBox(3_in), emptyFrame = AddBox(6_in);
    model->ReplaceSelection({content});
    ASSERT_TRUE(DocumentContainers::PlaceInside(*document, sourceFrame));
    const WNodeHandle source = model->GetParent(sourceFrame);
    ASSERT_TRUE(commands.CreateEmptyFrame(document, emptyFrame));
    const WNodeHandle empty = model->GetParent(emptyFrame);
    manager->ClearHistory();

    // The target is passed before the source. It is a plain box at first, so the command has to
    // turn it into a container too.
    ASSERT_TRUE(commands.CopyFrame(document, target, source));
    const WNodeHandle filled = model->GetParent(target);
    ASSERT_TRUE(IsContainer(*model, filled));
    const std::vector<WNodeHandle> members = model->GetChildren(filled);
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(members[0], target);
    // The second member must be a new object, not the source's own. Its drawn bounds equal the
    // original's even though the target lies 3 inches away.
    EXPECT_NE(members[1], content);
    EXPECT_EQ(ObjectDrawnBounds(*model, members[1]), ObjectDrawnBounds(*model, content));
    EXPECT_EQ(model->GetChildren(source), (std::vector<WNodeHandle>{sourceFrame, content}));
    EXPECT_EQ(manager->GetUndoNames(), std::vector<QvoString>{L"Copy Contents"});
    // Undo also takes back the container made for the target, which returns to the active layer.
    ASSERT_TRUE(manager->Undo());
    EXPECT_EQ(model->GetParent(target), model->GetActiveLayer());

    const WNodeHandle other = AddBox(8_in);
    ASSERT_TRUE(commands.CopyFrame(document, other, empty));  // an empty frame makes one
    EXPECT_EQ(model->GetChildren(model->GetParent(other)), std::vector<WNodeHandle>{other});
    // The box named as source lies in a container but is not one itself, so there is nothing to
    // copy. Copying a container onto itself is refused as well.
    EXPECT_FALSE(commands.CopyFrame(document, target, content));  // no container to copy
    EXPECT_FALSE(commands.CopyFrame(document, source, source));
}

}  // namespace
