/*
 * Checks CreateArrowheadFromSelection on a live document: which selection yields an arrowhead, how
 * its outline is scaled, and that adding one is a single undo step. SetUp builds five objects in a
 * logged transaction and then empties the history, so undo checks see just the call under test.
 * The tests pick objects by their index in the shared list, call the function and compare its
 * result, a running number from 1 or -1 for none, with the document's arrowheads. Replies to the
 * dialog must be queued in the static AnswerQueue beforehand.
 */
#include <gtest/gtest.h>

#include "AppFrameWork/DocServices/CreateArrowhead.h"
#include "Curves/Bounds.h"
#include "DocEngine/Arrowheads.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/ObjectPath.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"
#include "Framework/Answers.h"

namespace {

using Framework::Answer;
using Framework::AnswerKind;
using Framework::AnswerQueue;

class CreateArrowheadTest : public ::testing::Test {
protected:
    void SetUp() override {
        AnswerQueue::Clear();
        document.OnNewDocument();
        model = document.GetDrawModel();
        TRANSACTION* setup = TRACreateTransaction(&document, TransactionKind::kObjectCreate);
        const WNodeHandle layer = model->GetActiveLayer();
        for (ObjectType type : {OBJ_RECTANGLE, OBJ_ARTISTIC_TEXT, OBJ_PARAGRAPH_TEXT, OBJ_GUIDELINE}) {
            NodeData data;
            data.objectType = type;
            data.geometry.x = 100, data.geometry.y = 200, data.geometry.w = 40, data.geometry.h = 20;
            // The push order gives the indexes the tests use, so a further object type belongs at
            // the end, after the group.
            objects.push_back(model->CreateNode(layer, data));
        }
        NodeData group;
        group.treeType = TREE_GROUP;
        group.objectType = OBJ_GROUP;
        objects.push_back(model->CreateNode(layer, group));
        ASSERT_TRUE(TRALogTransaction(setup));
        document.GetTransactionMgr()->ClearHistory();
    }
    void TearDown() override { AnswerQueue::Clear(); }

    CDrawlibDoc document;
    CDrawModel* model = nullptr;
    std::vector<WNodeHandle> objects;  // rectangle, artistic text, paragraph text, guideline, group
};

TEST_F(CreateArrowheadTest, TheFirstSelectedShapeBecomesTheNextArrowheadAsOneStep) {
    model->ReplaceSelection({objects[0]});
    EXPECT_EQ(CreateArrowheadFromSelection(&document, true), 1);
    EXPECT_EQ(CreateArrowheadFromSelection(&document, true), 2);
    const std::vector<Arrowhead> arrowheads = ARRGetArrowheads(&document);
    ASSERT_EQ(arrowheads.size(), 2u);
    // Tip at the origin, halfway up; three widths tall; the line stops at the left end.
    const Math::Rect box = Curves::Bounds(PathFromNodes(arrowheads[0].path));
    EXPECT_NEAR(box.right, 0, 1e-9);
    EXPECT_NEAR(box.top, 1.5, 1e-9);
    EXPECT_NEAR(box.bottom, -1.5, 1e-9);
    // The height of 20 units becomes 3 line widths, a factor of 0.15, so the width of 40 units
    // becomes 40 * 0.15 = 6.
    EXPECT_NEAR(arrowheads[0].length, 6, 1e-9);
    EXPECT_EQ(arrowheads[1].name, QvoString(L"Arrowhead 2"));
    // Two calls added two arrowheads and one undo leaves one, so each call logged a transaction of
    // its own.
    ASSERT_TRUE(TRAUndo(&document));
    EXPECT_EQ(ARRGetNumberOfArrowheads(&document), 1);
    ASSERT_TRUE(TRARedo(&document));
    EXPECT_EQ(ARRGetNumberOfArrowheads(&document), 2);
}

TEST_F(CreateArrowheadTest, ObjectsWithoutAShapeOfTheirOwnMakeNone) {
    // The last row puts a usable rectangle second: the first selected object decides, and the
    // function does not search on for a shape.
    const std::pair<const char*, std::vector<WNodeHandle>> cases[] = {
        {"nothing selected", {}},
        {"artistic text", {objects[1]}},
        {"paragraph text", {objects[2]}},
        {"guideline", {objects[3]}},
        {"group", {objects[4]}},
        {"a rectangle after a text", {objects[1], objects[0]}},
    };
    for (const auto& [name, selection] : cases) {
        SCOPED_TRACE(name);
        model->ReplaceSelection(selection);
        EXPECT_EQ(CreateArrowheadFromSelection(&document, true), -1);
        EXPECT_EQ(ARRGetNumberOfArrowheads(&document), 0);
        EXPECT_FALSE(document.GetTransactionMgr()->CanUndo());
    }
}

TEST_F(CreateArrowheadTest, WithoutAddingDirectlyTheDialogDecides) {
    model->ReplaceSelection({objects[0]});
    // With no answer queued the dialog gives the same result as the explicit Cancel below.
    EXPECT_EQ(CreateArrowheadFromSelection(&document, false), -1);
    AnswerQueue::Push(Answer{AnswerKind::Cancel, {}});
    EXPECT_EQ(CreateArrowheadFromSelection(&document, false), -1);
    EXPECT_EQ(ARRGetNumberOfArrowheads(&document), 0);
    AnswerQueue::Push(Answer{AnswerKind::Ok, {}});
    EXPECT_EQ(CreateArrowheadFromSelection(&document, false), 1);
}

}  // namespace
