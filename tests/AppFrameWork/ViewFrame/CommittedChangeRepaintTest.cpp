/*
 * Checks what follows when a document change is logged or undone: both frames showing the document
 * get the changed area marked for redrawing, and the macro recorder is told which nodes were
 * touched. The fixture shows one document in two frames of equal size, so a box placed through the
 * first view falls on the same device pixels in the second. The repaint test paints both views to
 * empty their update areas, makes the change, then reads what Windows still holds as pending.
 */
#include <gtest/gtest.h>

#include "../QZView/WindowPixels.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/IDrawMacroRecorder.h"
#include "FramedViewTest.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"
#include "Win32/Paint.h"

namespace {

// Hears the history's notices only; writes no statements.
class StepRecorder : public IDrawMacroRecorder {
public:
    void BeginStatement() override {}
    void MethodName(const QvoString&) override {}
    void BeginArgumentList() override {}
    void StringArgument(const QvoString&) override {}
    void BoolArgument(bool) override {}
    void VariableArgument(const QvoString&) override {}
    void CreateStructure(const QvoString&, const QvoString&, const QvoString&) override {}
    void AssignMember(const QvoString&, const QvoString&, const QvoString&) override {}
    void EndStatement() override {}
    void DocumentTargeted(CDrawlibDoc*) override {}
    void DocumentActivated(CDrawlibDoc*) override {}
    void StatementCompleted(CDrawlibDoc*) override {}
    // Keeps a copy of each notice in the order heard, so a test can examine it after the call that
    // sent it has returned.
    void ChangeCommitted(CDrawlibDoc* document, const CommittedChange& change) override {
        heard.push_back({document, change});
    }

    std::vector<std::pair<CDrawlibDoc*, CommittedChange>> heard;
};

// One document in two frames: the view of the fixture and a second one.
class CommittedChangeTest : public FramedViewTest {
protected:
    void SetUp() override {
        FramedViewTest::SetUp();
        second = std::make_unique<CViewFrameMgr>();
        // Same order as for the first frame: bind the document, create the window, size it, then
        // create the view. The equal size lets one set of device numbers serve both views.
        second->SetDocumentBinding(QvoUtils::Any(document));
        ASSERT_TRUE(second->CreateItemIn(parent));
        second->MoveWindow(0, 0, 400, 300);
        secondView = second->CreateView();
        ASSERT_NE(secondView, nullptr);
        app->SetMacroRecorder(&recorder);
    }
    void TearDown() override {
        // The application was given a plain pointer to a fixture member, so it is cleared before
        // anything is torn down. The second frame goes next, because the base class destroys the
        // parent window that holds it.
        app->SetMacroRecorder(nullptr);
        second.reset();
        FramedViewTest::TearDown();
    }
    // A rectangle over the device box as the first view maps it, made as one step.
    WNodeHandle AddBoxOver(RECT device) {
        CDrawModel* model = document->GetDrawModel();
        // The step is opened before the node is created and logged afterwards, so the creation
        // belongs to it and a single undo removes the box.
        TRANSACTION* step = TRACreateTransaction(document, TransactionKind::kObjectCreate, L"Box");
        const WNodeHandle node = model->CreateNode(model->GetActiveLayer(), BoxOver(device, 0xFFFFFF));
        TRALogTransaction(step);
        return node;
    }
    static RECT UpdateOf(WQZView* shown) {
        RECT update{};
        // GetUpdateRect returns zero when nothing is pending, so a view that was never marked
        // fails here.
        EXPECT_TRUE(::GetUpdateRect(shown->GetViewHandle(), &update, FALSE));
        return update;
    }
    static void PaintAll(WQZView* shown) { SnapshotPixels(shown->GetViewHandle()); }

    std::unique_ptr<CViewFrameMgr> second;
    WQZView* secondView = nullptr;
    StepRecorder recorder;
};

TEST_F(CommittedChangeTest, AStepRepaintsTheSameAreaInEveryViewOfTheDocument) {
    PaintAll(view);
    PaintAll(secondView);
    AddBoxOver({40, 40, 80, 80});
    for (WQZView* shown : {view, secondView}) {
        SCOPED_TRACE(shown == view ? "first view" : "second view");
        const RECT update = UpdateOf(shown);
        EXPECT_LE(update.left, 40);
        EXPECT_LE(update.top, 40);
        // The right edge of a RECT is exclusive: 81 means column 80 is included, where the outline
        // can spill past the box.
        EXPECT_GE(update.right, 81);
        EXPECT_GE(update.bottom, 81);
        EXPECT_LT(update.right, 100) << "only the box is redrawn";
    }

    // Undone (from no view at all), the box's area is redrawn in both again.
    PaintAll(view);
    // Without these paints, the area pending from the creation could pass the checks even if the
    // undo marked nothing.
    PaintAll(secondView);
    ASSERT_TRUE(TRAUndo(document));
    EXPECT_EQ(UpdateOf(view).left, UpdateOf(secondView).left);
    EXPECT_LT(UpdateOf(secondView).right, 100);
}

TEST_F(CommittedChangeTest, AnUndoTellsTheRecorderWhichNodesItTouched) {
    const WNodeHandle box = AddBoxOver({40, 40, 80, 80});
    ASSERT_TRUE(TRAUndo(document));
    ASSERT_EQ(recorder.heard.size(), 2u);
    // Entry 0 is the notice for the logged box, entry 1 the one for its undo.
    const auto& [undoneIn, undone] = recorder.heard[1];
    EXPECT_EQ(undoneIn, document);
    EXPECT_EQ(undone.kind, CommittedChange::Undone);
    EXPECT_EQ(undone.name, QvoString(L"Box"));
    ASSERT_EQ(undone.nodes.size(), 1u);
    EXPECT_EQ(undone.nodes[0].node, box);
    EXPECT_TRUE(undone.nodes[0].before.has_value()) << "where the box lay";
    EXPECT_FALSE(undone.nodes[0].after.has_value()) << "it is gone";
}

}  // namespace
