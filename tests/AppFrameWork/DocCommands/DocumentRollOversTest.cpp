/*
 * Checks the roll-over, contents-editing and place-inside commands by running them on a blank
 * document and comparing what they leave behind. Both test suites share one fixture, which builds
 * shapes and containers through logged transactions and puts them in the selection the commands
 * work on. State is compared as canonical XML of the whole document, so a refused command must
 * leave the text unchanged and an undo must bring back the earlier text exactly. Because undo is
 * counted in steps, the order and number of commands before each undo matter.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "AppFrameWork/DocCommands/DocumentEdits.h"
#include "AppFrameWork/DocCommands/DocumentRollOvers.h"
#include "AppFrameWork/DocCommands/EditContentsLevels.h"
#include "AppFrameWork/DocCommands/PlaceInsideTarget.h"
#include "DocEngine/ObjectTraits.h"
#include "AppFrameWork/QZApp/DocsTestFixture.h"
#include "DocEngine/Containers.h"
#include "DocEngine/DocFileIO.h"
#include "DocEngine/EditContents.h"
#include "DocEngine/ObjectBounds.h"
#include "DocEngine/RollOvers.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"
#include "tests/platform/DocEngine/UnitLiterals.h"

using namespace unit_literals;

namespace {

class RollOverTest : public DocsTest {
public:
    // The base set-up runs first, since app is used right after it. Clearing the history last
    // means undo can only reach steps made by the test itself. If the document is null, the fatal
    // assertion ends the set-up and the test body does not run.
    void SetUp() override {
        DocsTest::SetUp();
        document = app->CreateBlankDocument();
        ASSERT_NE(document, nullptr);
        model = document->GetDrawModel();
        manager = document->GetTransactionMgr();
        manager->ClearHistory();
    }
    // Each call logs its own transaction, so one undo takes back one added object. A null parent
    // means the active layer. The object is one inch square with its corner at x, y, and the
    // selection is left for the caller to set.
    WNodeHandle Add(ObjectType type, double x, double y, WNodeHandle parent = WNodeHandle()) {
        TRANSACTION* t = TRACreateTransaction(document, TransactionKind::kObjectCreate);
        NodeData data;
        data.objectType = type;
        data.geometry = {};
        data.geometry.x = x;
        data.geometry.y = y;
        data.geometry.w = 1_in;
        data.geometry.h = 1_in;
        data.fill.kind = FILL_UNIFORM;
        const WNodeHandle made = model->CreateNode(parent.IsNull() ? model->GetActiveLayer() : parent, data);
        TRALogTransaction(t);
        return made;
    }
    // A container of a frame and one shape, selected.
    WNodeHandle AddContainer(WNodeHandle parent = WNodeHandle()) {
        // The group and its two children are logged as three transactions, so a single undo takes
        // back only the ellipse. The order of the Add calls matters: the rectangle becomes child
        // 0, which the tests use as the frame, and the ellipse child 1, the contents.
        TRANSACTION* t = TRACreateTransaction(document, TransactionKind::kObjectCreate);
        NodeData data;
        data.treeType = TREE_GROUP;
        data.objectType = OBJ_GROUP;
        // This property is what sets a container apart from a plain group; a group made without it
        // is refused as a place-inside target further down.
        data.properties.edit()[kContainerProperty] = L"1";
        const WNodeHandle container = model->CreateNode(parent.IsNull() ? model->GetActiveLayer() : parent, data);
        TRALogTransaction(t);
        Add(OBJ_RECTANGLE, 0, 0, container);
        Add(OBJ_ELLIPSE, 0, 0, container);
        model->ReplaceSelection({container});
        return container;
    }
    std::string Xml() const { return DocumentToCanonicalXml(document); }
    // Reads the flag of the node itself, so a visible child of a hidden group still counts as not
    // hidden.
    bool Hidden(const WNodeHandle& node) const { return model->GetData(node)->flags & NODE_HIDDEN; }

    WQZDoc* document = nullptr;
    CDrawModel* model = nullptr;
    CTransactionMgr* manager = nullptr;
};

// Follows one roll-over through creation, editing, undo, redo and a save and reload. The snapshots
// mark fixed points in the history: before is ahead of Create, made is just after it, and saved is
// the state after all five commands have been redone.
TEST_F(RollOverTest, MadeEditedFinishedAndUndoneExactly) {
    const WNodeHandle shape = Add(OBJ_RECTANGLE, 1_in, 1_in);
    const std::string before = Xml();
    model->ReplaceSelection({shape});
    ASSERT_TRUE(DocumentRollOvers::Create(*document));
    const WNodeHandle rollover = model->GetFirstSelected();
    ASSERT_TRUE(RO_IsRollOver(*model, rollover));
    EXPECT_EQ(RO_GetActive_MouseState(*model, rollover), RO_STATE_NORMAL);
    // The states are numbered 1 normal, 2 over and 3 down, and each has its own contents group
    // under the roll-over. Only the active state's group is visible; the other two carry the
    // hidden flag.
    const WNodeHandle normal = RO_GetContents(*model, rollover, 1), over = RO_GetContents(*model, rollover, 2),
                      down = RO_GetContents(*model, rollover, 3);
    ASSERT_TRUE(normal && over && down);
    EXPECT_FALSE(Hidden(normal));
    EXPECT_TRUE(Hidden(over) && Hidden(down));
    EXPECT_EQ(ObjectDrawnBounds(*model, over), ObjectDrawnBounds(*model, normal));  // copies in place
    // The string ids follow the state numbers: 31242 for normal, 31243 for over and 31244 for
    // down, that is 31241 plus the state.
    EXPECT_EQ(DocumentRollOvers::MouseStateStringId(*model, rollover), 31242);
    EXPECT_FALSE(DocumentRollOvers::CanCreate(*document));  // a roll-over is no contents for another
    const std::string made = Xml();

    ASSERT_TRUE(DocumentRollOvers::StartEdit(*document));
    EXPECT_EQ(DocumentRollOvers::EditedRollOver(*model), rollover);
    ASSERT_EQ(model->GetSelection().size(), 1u);  // the normal state's shape, loose in the roll-over
    EXPECT_EQ(model->GetParent(model->GetFirstSelected()), rollover);
    ASSERT_TRUE(DocumentRollOvers::SetActiveState(*document, RO_STATE_OVER));
    // With a null handle the roll-over being edited is the one asked about, so this works only
    // between StartEdit and FinishEdit.
    EXPECT_EQ(DocumentRollOvers::MouseStateStringId(*model, WNodeHandle()), 31243);
    EXPECT_TRUE(Hidden(RO_GetContents(*model, rollover, RO_STATE_NORMAL)));
    ASSERT_TRUE(DocumentRollOvers::DeleteActiveState(*document));  // the over state emptied
    ASSERT_TRUE(DocumentRollOvers::FinishEdit(*document));
    EXPECT_FALSE(DocumentRollOvers::EditedRollOver(*model));
    EXPECT_EQ(GetEditContentsLevel(*model), -1);
    // Over was the active state when it was emptied, yet the finished roll-over shows normal
    // again, so no roll-over is left displaying a state without contents.
    EXPECT_EQ(RO_GetActive_MouseState(*model, rollover), RO_STATE_NORMAL);
    EXPECT_FALSE(RO_GetContents(*model, rollover, RO_STATE_OVER));
    EXPECT_FALSE(Hidden(RO_GetContents(*model, rollover, RO_STATE_NORMAL)));

    // Each command is one step; undo gives back every state exactly.
    for (int step = 0; step < 4; ++step) ASSERT_TRUE(TRAUndo(document));
    // The four steps are StartEdit, SetActiveState, DeleteActiveState and FinishEdit. The next
    // undo takes back Create, which is why the redo loop runs five times.
    EXPECT_EQ(Xml(), made);
    ASSERT_TRUE(TRAUndo(document));
    EXPECT_EQ(Xml(), before);
    for (int step = 0; step < 5; ++step) ASSERT_TRUE(TRARedo(document));
    EXPECT_FALSE(DocumentRollOvers::EditedRollOver(*model));

    // The marks survive the native file.
    const std::filesystem::path file = std::filesystem::path(testing::TempDir()) / "rollover-roundtrip.pxa";
    // Taken after the redo, so the file has to carry a roll-over whose over state is missing.
    // Reading into a fresh blank document makes sure that the match comes from the file alone.
    const std::string saved = Xml();
    ASSERT_EQ(WIOSaveTuzmarFile(document, QvoString(file.wstring())), WIO_OK);
    WQZDoc* reread = app->CreateBlankDocument();
    ASSERT_EQ(WIOReadTuzmarFile(reread, QvoString(file.wstring())), WIO_OK);
    EXPECT_EQ(DocumentToCanonicalXml(reread), saved);
    std::filesystem::remove(file);
}

TEST_F(RollOverTest, StateTextIsCutAndExtractGivesTheStatesBack) {
    const WNodeHandle shape = Add(OBJ_ELLIPSE, 1_in, 1_in);
    model->ReplaceSelection({shape});
    ASSERT_TRUE(DocumentRollOvers::Create(*document));
    const WNodeHandle rollover = model->GetFirstSelected();
    ASSERT_TRUE(DocumentRollOvers::SetStateText(*document, RO_STATE_DOWN, QvoString(std::wstring(300, L'x'))));
    // 300 characters go in and 259 come back: the text is shortened and the command still
    // succeeds.
    EXPECT_EQ(std::wstring(RO_GetStateText(*model, rollover, RO_STATE_DOWN).c_str()), std::wstring(259, L'x'));
    EXPECT_FALSE(DocumentRollOvers::DeleteActiveState(*document));  // the normal state stays
    // A node that is not a roll-over has no state string, which is reported as -1.
    EXPECT_EQ(DocumentRollOvers::MouseStateStringId(*model, shape), -1);

    const std::string made = Xml();
    const WNodeHandle other = Add(OBJ_RECTANGLE, 4_in, 1_in);
    const std::string withOther = Xml();
    for (const std::vector<WNodeHandle>& selection : {std::vector<WNodeHandle>{}, {rollover, other}}) {
        model->ReplaceSelection(selection);
        EXPECT_FALSE(DocumentRollOvers::Extract(*document));  // none or two selected: no step
        // The selection differs from the one at the time of the snapshot, so this comparison also
        // relies on the XML not depending on the selection.
        EXPECT_EQ(Xml(), withOther);
    }
    // One undo is enough only because the refused extractions recorded no step; otherwise the
    // rectangle would stay and the last comparison with made would fail.
    ASSERT_TRUE(TRAUndo(document));  // the other rectangle goes
    model->ReplaceSelection({rollover});
    ASSERT_TRUE(DocumentRollOvers::Extract(*document));
    EXPECT_FALSE(model->Contains(rollover));
    // One object comes back for each of the three states. The over and down groups were hidden
    // inside the roll-over, so extraction has to clear that flag as well as move them to the
    // layer.
    EXPECT_EQ(model->GetSelection().size(), 3u);
    for (const WNodeHandle& node : model->GetSelection()) {
        EXPECT_FALSE(Hidden(node));
        EXPECT_EQ(model->GetParent(node), model->GetActiveLayer());
    }
    ASSERT_TRUE(TRAUndo(document));
    EXPECT_EQ(Xml(), made);
}

TEST_F(RollOverTest, MarksOutsideTheirRangesAreNoMarks) {
    model->ReplaceSelection({Add(OBJ_RECTANGLE, 0, 0)});
    ASSERT_TRUE(DocumentRollOvers::Create(*document));
    const WNodeHandle rollover = model->GetFirstSelected();
    // Valid marks are a single digit from 1 to 3. "4" and "-1" fall outside the range, while "1x"
    // and "12" begin with a valid digit and would pass if only the first character were read.
    for (const wchar_t* value : {L"4", L"1x", L"", L"-1", L"12"}) {
        model->BeginChanges();
        model->ModifyData(rollover, [&](NodeData& d) { d.properties.edit()[kRollOverProperty] = value; });
        model->EndChanges();
        EXPECT_EQ(RO_GetActive_MouseState(*model, rollover), RO_STATE_NONE) << QvoString(value).ToUtf8();
    }
}

// Switching needs no StartEdit. Asking for the state already shown returns false, so callers must
// not take false to mean that the roll-over is broken.
TEST_F(RollOverTest, SwitchingStatesOutsideEditing) {
    model->ReplaceSelection({Add(OBJ_RECTANGLE, 0, 0)});
    ASSERT_TRUE(DocumentRollOvers::Create(*document));
    const WNodeHandle rollover = model->GetFirstSelected();
    EXPECT_FALSE(DocumentRollOvers::SetActiveState(*document, RO_STATE_NORMAL));  // already shown
    ASSERT_TRUE(DocumentRollOvers::SetActiveState(*document, RO_STATE_DOWN));
    EXPECT_TRUE(Hidden(RO_GetContents(*model, rollover, RO_STATE_NORMAL)));
    EXPECT_FALSE(Hidden(RO_GetContents(*model, rollover, RO_STATE_DOWN)));
    EXPECT_EQ(DocumentRollOvers::MouseStateStringId(*model, rollover), 31244);
}

TEST_F(RollOverTest, DuplicatingAStateFillsTheNextFreeOne) {
    model->ReplaceSelection({Add(OBJ_RECTANGLE, 0, 0)});
    ASSERT_TRUE(DocumentRollOvers::Create(*document));
    const WNodeHandle rollover = model->GetFirstSelected();
    EXPECT_FALSE(DocumentRollOvers::DuplicateActiveState(*document));  // every state has its group
    ASSERT_TRUE(DocumentRollOvers::StartEdit(*document));
    // Emptying over leaves exactly one free state, and after FinishEdit normal is active. The
    // duplicate must therefore be a copy of normal placed in over.
    ASSERT_TRUE(DocumentRollOvers::SetActiveState(*document, RO_STATE_OVER));
    ASSERT_TRUE(DocumentRollOvers::DeleteActiveState(*document));
    ASSERT_TRUE(DocumentRollOvers::FinishEdit(*document));
    const std::string emptied = Xml();
    const size_t before = manager->GetUndoNames().size();
    ASSERT_TRUE(DocumentRollOvers::DuplicateActiveState(*document));  // outside editing: one step, no level left
    // The whole duplication has to appear as one undo entry, whatever steps it takes inside, so
    // that the single undo below restores the emptied roll-over.
    EXPECT_EQ(manager->GetUndoNames().size(), before + 1);
    EXPECT_EQ(manager->GetUndoType(), TransactionKind::kRollOverDuplicateState);
    EXPECT_EQ(GetEditContentsLevel(*model), -1);
    const WNodeHandle over = RO_GetContents(*model, rollover, RO_STATE_OVER);
    ASSERT_TRUE(over);
    // The copy fills over but normal stays active, so the new group must start hidden.
    EXPECT_TRUE(Hidden(over));
    EXPECT_EQ(ObjectDrawnBounds(*model, over), ObjectDrawnBounds(*model, RO_GetContents(*model, rollover, 1)));
    ASSERT_TRUE(TRAUndo(document));
    EXPECT_EQ(Xml(), emptied);
}

using EditContentsLevelsTest = RollOverTest;

TEST_F(EditContentsLevelsTest, SixLevelsAtMost) {
    WNodeHandle parent;
    // Levels count from 0, and -1 means that nothing is being edited. The loop therefore opens
    // kMaxEditContentsLevel + 1 nested containers, each created inside the one before.
    for (int level = 0; level <= kMaxEditContentsLevel; ++level) {
        parent = AddContainer(parent);
        ASSERT_TRUE(EditContentsLevels::StartEditContents(*document)) << level;
        EXPECT_EQ(GetEditContentsLevel(*model), level);
    }
    // The new container is selected and could be opened anywhere else, so the refusal below can
    // only come from the depth.
    AddContainer(parent);
    const std::string six = Xml();
    EXPECT_FALSE(EditContentsLevels::StartEditContents(*document));
    EXPECT_EQ(Xml(), six);
    ASSERT_TRUE(EditContentsLevels::FinishEditContents(*document));
    EXPECT_EQ(GetEditContentsLevel(*model), kMaxEditContentsLevel - 1);
    ASSERT_TRUE(TRAUndo(document));
    EXPECT_EQ(Xml(), six);
    ASSERT_TRUE(EditContentsLevels::FinishAllEditContents(*document));
    EXPECT_EQ(GetEditContentsLevel(*model), -1);
    EXPECT_FALSE(EditContentsLevels::FinishEditContents(*document));
}

// StartEditContents accepts either the container itself or a few objects that share it as parent.
// Three children resolve to their container and five are refused; the case of four is not settled
// here.
TEST_F(EditContentsLevelsTest, WhatTheSelectionNames) {
    const WNodeHandle container = AddContainer();
    const std::vector<WNodeHandle> inside = model->GetChildren(container);
    const WNodeHandle third = Add(OBJ_ELLIPSE, 0, 0, container), fourth = Add(OBJ_ELLIPSE, 0, 0, container);
    const WNodeHandle fifth = Add(OBJ_ELLIPSE, 0, 0, container);
    const WNodeHandle plain = Add(OBJ_RECTANGLE, 3_in, 0);
    struct Case {
        const char* name;
        std::vector<WNodeHandle> selection;
        bool opens;
    };
    const Case cases[] = {
        {"nothing", {}, false},
        {"a plain shape", {plain}, false},
        {"the container", {container}, true},
        {"three inside: their container", {inside[0], inside[1], third}, true},
        {"five inside: refused", {inside[0], inside[1], third, fourth, fifth}, false},
        {"two not in one container", {inside[0], plain}, false},
    };
    for (const Case& c : cases) {
        model->ReplaceSelection(c.selection);
        const std::string before = Xml();
        EXPECT_EQ(EditContentsLevels::StartEditContents(*document), c.opens) << c.name;
        if (!c.opens) {
            EXPECT_EQ(Xml(), before) << c.name;
            continue;
        }
        EXPECT_EQ(EditContentsStack(*model), std::vector<WNodeHandle>{container}) << c.name;
        EXPECT_EQ(model->GetSelection(), std::vector<WNodeHandle>{container}) << c.name;
        // Closes the container again, so that each case starts with no level open.
        ASSERT_TRUE(TRAUndo(document));
    }
}

// Checks both results of the target search: the code returned and the handle written to out. The
// hit node is passed in directly, so the positions of the objects do not decide what is hit.
TEST_F(EditContentsLevelsTest, PlaceInsideTargets) {
    using namespace PlaceInsideResult;
    const WNodeHandle container = AddContainer();
    const WNodeHandle frame = model->GetChildren(container)[0], contents = model->GetChildren(container)[1];
    const WNodeHandle locked = AddContainer();
    TRANSACTION* t = TRACreateTransaction(document, TransactionKind::kObjectProperties);
    // The flag is set on the container while the case below hits its frame, so the lock has to be
    // found on the parent of the hit object.
    model->ModifyData(locked, [](NodeData& d) { d.flags |= NODE_LOCKED; });
    const WNodeHandle plain = Add(OBJ_RECTANGLE, 3_in, 0), mirrored = Add(OBJ_ELLIPSE, 5_in, 0);
    model->ModifyData(mirrored, [](NodeData& d) { d.properties.edit()[ObjectTraits::kSymmetry] = L"1"; });
    const WNodeHandle lens = Add(OBJ_ELLIPSE, 7_in, 0);
    model->ModifyData(lens, [](NodeData& d) { d.properties.edit()[ObjectTraits::kLens] = L"1"; });
    TRALogTransaction(t);
    const WNodeHandle shape = Add(OBJ_RECTANGLE, 9_in, 0), other = Add(OBJ_RECTANGLE, 11_in, 0);
    model->ReplaceSelection({shape, other});
    // Grouping puts shape inside an ordinary group, and a hit on it is then refused although a
    // loose rectangle is a valid target.
    ASSERT_TRUE(DocumentEdits::Group(*document));
    struct Case {
        const char* name;
        WNodeHandle hit;
        std::vector<WNodeHandle> objects;
        bool refuseSymmetry;
        int result;
        WNodeHandle target;
    };
    // Some cases differ in one input only. A lens may go into a plain shape but not into a
    // container, and the mirrored ellipse is refused only when refuseSymmetry is set.
    const Case cases[] = {
        {"nothing under the pointer", {}, {plain}, false, kNothingHit, {}},
        {"a closed shape", plain, {lens}, false, kTarget, plain},
        {"a container's frame", frame, {plain}, false, kTarget, container},
        {"a container's contents", contents, {plain}, false, kTarget, container},
        {"a locked container", model->GetChildren(locked)[0], {plain}, false, kRefused, {}},
        {"one of the objects", plain, {plain}, false, kRefused, {}},
        {"symmetry refused", mirrored, {plain}, true, kRefused, {}},
        {"symmetry allowed", mirrored, {plain}, false, kTarget, mirrored},
        {"a lens into a container group", frame, {lens}, false, kRefused, {}},
        {"a group of plain shapes", shape, {plain}, false, kRefused, {}},
    };
    for (const Case& c : cases) {
        // Starting from a real handle shows that a refusal or a miss resets out to null instead of
        // leaving the old value.
        WNodeHandle out = plain;
        EXPECT_EQ(GetPlaceInsideTarget(*model, out, c.hit, c.objects, c.refuseSymmetry), c.result) << c.name;
        EXPECT_EQ(out, c.target) << c.name;
    }
}

}  // namespace
