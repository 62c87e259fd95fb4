#include <gtest/gtest.h>

#include "AppFrameWork/QZApp/OptionalDocumentTest.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFrameWork/QZView/WQZView.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/TransactionMgr.h"
#include "platform/DocEngine/UnitLiterals.h"
#include "snapping/Guidelines/QZSupportPresetGuidelines.h"

namespace {

using namespace unit_literals;

class QZSupportPresetGuidelinesTest : public OptionalDocumentTest {
protected:
    WNodeHandle Guideline(double x, double y, double angle, bool locked = false) {
        CDrawModel* model = document->GetDrawModel();
        TRANSACTION* t = TRACreateTransaction(document, 1, L"Guideline");
        NodeData data;
        data.objectType = OBJ_GUIDELINE;
        data.geometry.x = x, data.geometry.y = y, data.geometry.angle = angle;
        if (locked) data.flags |= NODE_LOCKED;
        const WNodeHandle node = model->CreateNode(model->GetActiveLayer(), data);
        TRALogTransaction(t);
        return node;
    }

    QZSupportPresetGuidelines hooks;
};

TEST_F(QZSupportPresetGuidelinesTest, WithoutADocumentThereIsNothingToListOrOpen) {
    EXPECT_TRUE(hooks.GetGuidelines().empty());
    EXPECT_FALSE(hooks.BeginTempTransaction());
    hooks.EndTempTransaction(true);  // nothing to close
}

TEST_F(QZSupportPresetGuidelinesTest, ListsTheUnlockedGuidelinesWithTheirKind) {
    OpenDocument();
    const WNodeHandle horizontal = Guideline(0, 1_in, 0), vertical = Guideline(0.5_in, 0, 90),
                      slanted = Guideline(0, 0, 180);
    Guideline(10, 10, 0, true);
    document->GetDrawModel()->Select(vertical);
    const auto listed = hooks.GetGuidelines();
    ASSERT_EQ(listed.size(), 3u);
    EXPECT_EQ(listed[0].guideline.node, horizontal);
    EXPECT_EQ(listed[0].guideline.kind, 1);
    EXPECT_EQ(listed[0].guideline.position, kInternalUnitsPerInch);  // an inch up, in internal units
    EXPECT_EQ(listed[1].guideline.node, vertical);
    EXPECT_EQ(listed[1].guideline.kind, 2);
    EXPECT_EQ(listed[1].guideline.position, kInternalUnitsPerInch / 2);
    EXPECT_TRUE(listed[1].selected);
    EXPECT_FALSE(listed[0].selected);
    EXPECT_EQ(listed[2].guideline.node, slanted);
    EXPECT_EQ(listed[2].guideline.kind, 4);
    EXPECT_EQ(listed[2].guideline.angle, 180000000);
}

TEST_F(QZSupportPresetGuidelinesTest, TheTemporaryTransactionKeepsOrGivesBackThePagesChanges) {
    OpenDocument();
    CTransactionMgr* manager = document->GetTransactionMgr();
    ASSERT_TRUE(hooks.BeginTempTransaction());
    Guideline(0, 10, 0);
    hooks.EndTempTransaction(false);
    EXPECT_TRUE(hooks.GetGuidelines().empty());
    EXPECT_FALSE(manager->IsOpen());

    ASSERT_TRUE(hooks.BeginTempTransaction());
    Guideline(0, 10, 0);
    hooks.EndTempTransaction(true);
    EXPECT_EQ(hooks.GetGuidelines().size(), 1u);
    EXPECT_FALSE(manager->IsOpen());
    EXPECT_TRUE(manager->CanUndo());
}

}  // namespace
