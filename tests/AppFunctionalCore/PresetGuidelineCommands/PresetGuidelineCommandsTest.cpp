/*
 * Checks how preset guidelines are laid out, replaced, undone and laid out again after a page
 * set-up. A flag on the node tells preset guidelines from the user's own, and the tests count both
 * kinds across the drawing. Applying a description also keeps it with the document, from where a
 * page set-up takes it up again, so the reading of damaged descriptions is tested too.
 */
#include <gtest/gtest.h>

#include <algorithm>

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
        // Opened first, because the model is taken from the document.
        OpenDocument();
        model = document->GetDrawModel();
    }

    // A guideline in the guides layer, as the user draws it or as a preset marks it.
    WNodeHandle Guideline(double y, bool preset, bool locked = false) {
        // Each guideline is a step of its own, so the tests can undo an application without losing
        // the guidelines made before it.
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
        // Walks the whole tree and not just the guides layer, so a preset guideline left anywhere
        // in it would be counted.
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
    // One guideline for each margin. The locked one is gone, or the count would be 5.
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
    // Two rows have one inner edge, and its gutter gives two guidelines; the earlier preset one
    // has been replaced.
    EXPECT_EQ(Guidelines().preset, 2);
    // A single undo takes back the removal and the new guidelines together, since both belong to
    // the outer step.
    ASSERT_TRUE(TRAUndo(document));
    EXPECT_EQ(Guidelines().preset, 1);
}

TEST_F(PresetGuidelineCommandsTest, TheOptionsDialogsHookAppliesToTheActiveDocument) {
    PGINFO description;
    // Zero is a real margin and makes a guideline at the page edge; a margin that is not set holds
    // -1 and makes none.
    description.left = 0;
    QZSupportPresetGuidelines().ApplyPreset(&description);
    QZSupportPresetGuidelines().ApplyPreset(&description);
    // The second application replaced the guideline of the first instead of adding to it.
    EXPECT_EQ(Guidelines().preset, 1);
    QZSupportPresetGuidelines().ApplyPreset(nullptr);  // nothing to apply
    EXPECT_EQ(Guidelines().preset, 1);
}

TEST_F(PresetGuidelineCommandsTest, ADescriptionOutOfBoundsMakesNothing) {
    PGINFO huge;
    // One more than the highest number of divisions allowed.
    huge.columns = CPresetGuidelines::kMaxDivisions + 1;
    EXPECT_FALSE(CDrawPresetGuidelines().ApplyPresetGuidelines(huge, document));
    PGINFO notFinite;
    notFinite.left = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(CDrawPresetGuidelines().ApplyPresetGuidelines(notFinite, document));
    // A refused description must not leave some of its guidelines behind.
    EXPECT_EQ(Guidelines().preset, 0);
}

// The x of each vertical preset guideline, in order.
std::vector<double> VerticalPresets(const CDrawModel& model) {
    std::vector<double> xs;
    for (WNodeHandle n = model.GetRoot(); n; n = model.GetNextInTree(n, model.GetRoot()))
        if (const NodeData* data = model.GetData(n); data && IsPresetGuideline(*data) && data->geometry.angle == 90)
            xs.push_back(data->geometry.x);
    // Sorted so that with two margins the first entry is the left one and the last the right one,
    // whatever their order in the tree.
    std::sort(xs.begin(), xs.end());
    return xs;
}

TEST_F(PresetGuidelineCommandsTest, APageSetUpLaysTheDocumentsPresetGuidelinesOutAgain) {
    PGINFO margins;
    margins.left = margins.right = 1_in;
    CDrawPresetGuidelines::Apply(margins, document, true);
    PGINFO kept;
    ASSERT_TRUE(GetDocumentPresetGuidelines(document, kept));
    EXPECT_EQ(kept.left, 1_in);
    // The margins that were not set come back as unset, not as zero.
    EXPECT_EQ(kept.top, -1);
    const std::vector<double> before = VerticalPresets(*model);
    ASSERT_EQ(before.size(), 2u);

    // A page set-up that changes nothing the guidelines follow makes no step
    // of theirs.
    TRANSACTION* same = TRACreateTransaction(document, TransactionKind::kPageSetup);
    // Sets the size the page already has.
    model->SetPageSize(model->GetRoot(), model->GetPageSize(model->GetRoot()));
    TRALogTransaction(same);
    EXPECT_NE(document->GetTransactionMgr()->GetUndoNames().front(), QvoString(L"Preset Guidelines"));

    PageProperties wider = model->GetPageSize(model->GetRoot());
    wider.width += 2_in;
    TRANSACTION* setup = TRACreateTransaction(document, TransactionKind::kPageSetup);
    ASSERT_TRUE(model->SetPageSize(model->GetRoot(), wider));
    // The new layout follows the logged set-up as a separate step, which is why two undos are
    // needed below.
    TRALogTransaction(setup);
    const std::vector<double> after = VerticalPresets(*model);
    ASSERT_EQ(after.size(), 2u);
    // Distances are compared, not positions, so it does not matter where the page's origin lies.
    // With 1 inch margins the distance is the width less 2 inches, and it grows by the 2 inches
    // added to the width.
    EXPECT_NEAR(after[1] - after[0], before[1] - before[0] + 2_in, 1);  // the right margin follows the edge
    EXPECT_EQ(document->GetTransactionMgr()->GetUndoNames().front(), QvoString(L"Preset Guidelines"));
    ASSERT_TRUE(TRAUndo(document));  // the guidelines, then the set-up
    ASSERT_TRUE(TRAUndo(document));
    EXPECT_EQ(VerticalPresets(*model), before);
}

TEST_F(PresetGuidelineCommandsTest, AKeptDescriptionThatIsNoValidOneIsIgnored) {
    PGINFO none;
    EXPECT_FALSE(GetDocumentPresetGuidelines(document, none));  // nothing applied yet
    // A valid text has eight numbers. These are empty, too short or too long, or have a fraction
    // or 1001 in fifth place, a negative number in seventh, a nan, or a letter stuck to a number.
    for (const wchar_t* stored : {L"", L"1 2 3", L"1 2 3 4 5 6 7 8 9", L"1 2 3 4 2.5 0 0 0", L"1 2 3 4 1001 0 0 0",
                                  L"1 2 3 4 0 0 -1 0", L"nan 2 3 4 0 0 0 0", L"1 2 3 4x 0 0 0 0"}) {
        TRANSACTION* t = TRACreateTransaction(document, 1, L"Damaged");
        // Written straight to the root's properties, where the description is kept, because
        // applying a preset would refuse such values.
        model->ModifyData(model->GetRoot(), [&](NodeData& d) { d.properties.edit()[L"presetGuidelines"] = stored; });
        TRALogTransaction(t);
        PGINFO read;
        EXPECT_FALSE(GetDocumentPresetGuidelines(document, read)) << QvoString(stored).ToUtf8();
    }
}

}  // namespace
