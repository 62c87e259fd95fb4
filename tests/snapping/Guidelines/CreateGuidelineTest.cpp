/*
 * Checks that a guideline description becomes a guideline node in a real document.
 * AddGuidelineFromInfo takes the record, creates the node as one undo step, and writes its handle
 * back into the record. The tests then look at the model, the selection and the undo list.
 */
#include <gtest/gtest.h>

#include <limits>

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/TransactionMgr.h"
#include "snapping/Guidelines/CreateGuideline.h"

namespace {

class CreateGuidelineTest : public ::testing::Test {
protected:
    void SetUp() override {
        document.OnNewDocument();
        model = document.GetDrawModel();
    }
    // Counts undo names, so an unchanged count means that nothing was logged.
    size_t Steps() const { return document.GetTransactionMgr()->GetUndoNames().size(); }

    CDrawlibDoc document;
    CDrawModel* model = nullptr;
};

TEST_F(CreateGuidelineTest, AGuidelineFromADescriptionIsOneSelectedStepWhoseNodeTheDescriptionReceives) {
    GuidelineRecord record;
    // Equal runs in x and y give the 45 degrees expected below.
    record.start = {0, 0};
    record.end = {100, 100};
    ASSERT_TRUE(AddGuidelineFromInfo(&document, record));
    ASSERT_FALSE(record.node.IsNull());
    const NodeData* data = model->GetData(record.node);
    EXPECT_EQ(data->objectType, OBJ_GUIDELINE);
    EXPECT_DOUBLE_EQ(data->geometry.angle, 45);
    EXPECT_TRUE(model->IsSelected(record.node));
    EXPECT_EQ(Steps(), 1u);
    ASSERT_TRUE(TRAUndo(&document));
    EXPECT_FALSE(CDrawModel::IsAlive(record.node));
}

TEST_F(CreateGuidelineTest, TheDescriptionMayAskToLeaveNothingSelected) {
    GuidelineRecord record;
    // No points are set here; orientation 1 alone yields a guideline at 90 degrees.
    record.orientation = 1;
    record.unpickAfterAdding = 1;
    ASSERT_TRUE(AddGuidelineFromInfo(&document, record));
    EXPECT_DOUBLE_EQ(model->GetData(record.node)->geometry.angle, 90);
    EXPECT_EQ(model->GetSelectionCount(), 0);
}

TEST_F(CreateGuidelineTest, PointsThatAreNotFiniteMakeNoGuideline) {
    GuidelineRecord record;
    // One coordinate that is not a number is enough: no node is made, the handle stays null and no
    // undo step is logged.
    record.end.x = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(AddGuidelineFromInfo(&document, record));
    EXPECT_TRUE(record.node.IsNull());
    EXPECT_EQ(Steps(), 0u);
}

}  // namespace
