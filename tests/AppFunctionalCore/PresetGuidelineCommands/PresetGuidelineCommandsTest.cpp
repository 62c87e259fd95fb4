#include <gtest/gtest.h>

#include <limits>

#include "AppFrameWork/QZApp/OptionalDocumentTest.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFunctionalCore/PresetGuidelineCommands/PresetGuidelineCommands.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"
#include "platform/DocEngine/UnitLiterals.h"
#include "snapping/Guidelines/QZSupportPresetGuidelines.h"

namespace {

using namespace unit_literals;

class PresetGuidelineCommandsTest : public OptionalDocumentTest {
protected:
    void SetUp() override {
        OptionalDocumentTest::SetUp();
        OpenDocument();
        model = document->GetDrawModel();
    }

    // A guideline in the guides layer, as the user draws it or as a preset marks it.
    WNodeHandle Guideline(double y, bool preset, bool locked = false) {
        TRANSACTION* t = TRACreateTransaction(document, 1, L"Guideline");
        NodeData data;
        data.objectType = OBJ_GUIDELINE;
        data.geometry.y = y;
        if (preset) SetGuidelineFlags(data, kGuidelinePresetFlag);
        if (locked) data.flags |= NODE_LOCKED;
        const WNodeHandle node = model->CreateNode(GuidesLayerOf(*model), data);
        TRALogTransaction(t);
        return node;
    }

    struct Counts {
        int preset = 0, user = 0;
    };
    Counts Guidelines() const {
        Counts counts;
        for (WNodeHandle n = model->GetRoot(); n; n = model->GetNextInTree(n, model->GetRoot())) {
            const NodeData* data = model->GetData(n);
            if (!data || data->objectType != OBJ_GUIDELINE) continue;
            ++(IsPresetGuideline(*data) ? counts.preset : counts.user);
        }
        return counts;
    }

    CDrawModel* model = nullptr;
};

TEST_F(PresetGuidelineCommandsTest, ASecondPresetReplacesTheFirstAndLeavesTheUsersGuidelines) {
    Guideline(1_in, false);
    Guideline(2_in, true, /*locked=*/true);  // an earlier preset's, locked: goes all the same
    PGINFO margins;
    margins.left = margins.right = margins.top = margins.bottom = 0.5_in;
    CDrawPresetGuidelines::Apply(margins, document, true);
    EXPECT_EQ(Guidelines().preset, 4);
    EXPECT_EQ(Guidelines().user, 1);

    PGINFO columns;
    columns.columns = 3;  // two inner edges, no gutter: one guide each
    CDrawPresetGuidelines::Apply(columns, document, true);
    EXPECT_EQ(Guidelines().preset, 2);
    EXPECT_EQ(Guidelines().user, 1);

    // Each application is one step: undo gives back the margins, then the
    // locked earlier preset guideline.
    ASSERT_TRUE(TRAUndo(document));
    EXPECT_EQ(Guidelines().preset, 4);
    ASSERT_TRUE(TRAUndo(document));
    EXPECT_EQ(Guidelines().preset, 1);
    EXPECT_EQ(Guidelines().user, 1);
}

TEST_F(PresetGuidelineCommandsTest, UnloggedTheChangesJoinTheOpenStep) {
    Guideline(1_in, true);
    TRANSACTION* outer = TRACreateTransaction(document, TransactionKind::kPageSetup);
    PGINFO rows;
    rows.rows = 2, rows.rowGutter = 0.25_in;  // both sides of one gutter
    CDrawPresetGuidelines::Apply(rows, document, false);
    TRALogTransaction(outer);
    EXPECT_EQ(Guidelines().preset, 2);
    ASSERT_TRUE(TRAUndo(document));
    EXPECT_EQ(Guidelines().preset, 1);
}

TEST_F(PresetGuidelineCommandsTest, TheOptionsDialogsHookAppliesToTheActiveDocument) {
    PGINFO description;
    description.left = 0;
    QZSupportPresetGuidelines().ApplyPreset(&description);
    QZSupportPresetGuidelines().ApplyPreset(&description);
    EXPECT_EQ(Guidelines().preset, 1);
    QZSupportPresetGuidelines().ApplyPreset(nullptr);  // nothing to apply
    EXPECT_EQ(Guidelines().preset, 1);
}

TEST_F(PresetGuidelineCommandsTest, ADescriptionOutOfBoundsMakesNothing) {
    PGINFO huge;
    huge.columns = CPresetGuidelines::kMaxDivisions + 1;
    EXPECT_FALSE(CDrawPresetGuidelines().ApplyPresetGuidelines(huge, document));
    PGINFO notFinite;
    notFinite.left = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(CDrawPresetGuidelines().ApplyPresetGuidelines(notFinite, document));
    EXPECT_EQ(Guidelines().preset, 0);
}

}  // namespace
