/*
 * Drives QZSupportPresetGuidelines, both without a document and over an open one, and compares
 * what GetGuidelines lists with the guideline nodes and commands that went in. The first fixture
 * builds nodes directly in the draw model, so the listing, the ruler origin and the temporary
 * transaction are tested apart from the commands. The second starts from an open document with its
 * origin at zero and goes through DoGuidelineCommand, ReplaceGuideline and ApplyPreset, reading
 * the outcome back through the same listing. Ruler origin, undo history and guidelines all belong
 * to the document, so each step sees what earlier ones left.
 */
#include <gtest/gtest.h>

#include "AppFrameWork/QZApp/OptionalDocumentTest.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFrameWork/QZView/WQZView.h"
#include "AppFrameWork/Rulers/DocumentRulerOrigin.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/ObjectTraits.h"
#include "DocEngine/PresetGuidelines.h"
#include "DocEngine/TransactionMgr.h"
#include "platform/DocEngine/UnitLiterals.h"
#include "snapping/Guidelines/QZSupportPresetGuidelines.h"

namespace {

using namespace unit_literals;

class QZSupportPresetGuidelinesTest : public OptionalDocumentTest {
protected:
    // Creates the node inside a transaction of its own and logs it, so each call can nest in a
    // transaction that is already open. The angle is in whole degrees here, while the listing
    // reports millionths. Flags are written only when nonzero, so a plain guideline carries no
    // flag data at all.
    WNodeHandle Guideline(double x, double y, double angle, bool locked = false, std::uint32_t flags = 0,
                          bool symmetry = false) {
        CDrawModel* model = document->GetDrawModel();
        TRANSACTION* t = TRACreateTransaction(document, 1, L"Guideline");
        NodeData data;
        data.objectType = OBJ_GUIDELINE;
        data.geometry.x = x, data.geometry.y = y, data.geometry.angle = angle;
        if (locked) data.flags |= NODE_LOCKED;
        if (flags) SetGuidelineFlags(data, flags);
        if (symmetry) data.properties.edit()[ObjectTraits::kSymmetry] = L"mirror";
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
    // With the origin at zero the listed positions equal the page coordinates, so 1_in comes back
    // as exactly kInternalUnitsPerInch.
    QZRulers::SetRulerOrigin(document, {0, 0});
    // The kind follows the stored angle: 0 gives 1, 90 gives 2 and other angles give 4. The 180
    // degree line lies flat too, yet it is expected as kind 4 with its angle kept, as 180 *
    // 1000000.
    const WNodeHandle horizontal = Guideline(0, 1_in, 0), vertical = Guideline(0.5_in, 0, 90),
                      slanted = Guideline(0, 0, 180);
    Guideline(10, 10, 0, true);
    document->GetDrawModel()->Select(vertical);
    const auto listed = hooks.GetGuidelines();
    // Four guidelines were made, but the locked one is left out. The rest come in the order they
    // were created, which the indices below rely on.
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

TEST_F(QZSupportPresetGuidelinesTest, PointsCountFromTheRulerOriginAndSymmetryLinesAreLeftOut) {
    OpenDocument();
    QZRulers::SetRulerOrigin(document, {1_in, 2_in});
    const WNodeHandle vertical = Guideline(3_in, 0, 90, false, 2 | kGuidelinePresetFlag);
    const WNodeHandle horizontal = Guideline(0, 3_in, 0, false, kGuidelinePresetFlag);
    Guideline(0, 0, 45, false, 0, true);  // a symmetry line
    const auto listed = hooks.GetGuidelines();
    ASSERT_EQ(listed.size(), 2u);
    const Settings::GUIDELINE& v = listed[0].guideline;
    EXPECT_EQ(v.node, vertical);
    // The origin is subtracted from the stored point: x is 3 - 1 = 2 inches and y is 0 - 2 = -2
    // inches.
    EXPECT_EQ(v.x1, 2 * kInternalUnitsPerInch);
    EXPECT_EQ(v.y1, -2 * kInternalUnitsPerInch);
    EXPECT_EQ(v.position, 2 * kInternalUnitsPerInch);  // x from the origin
    // The stored flags are 2 | kGuidelinePresetFlag. Bit 2 is reported as 1, and the preset flag
    // adds nothing to it.
    EXPECT_EQ(v.flag, 1);
    const Settings::GUIDELINE& h = listed[1].guideline;
    EXPECT_EQ(h.node, horizontal);
    EXPECT_EQ(h.position, kInternalUnitsPerInch);  // y from the origin
    // The second point lies one inch along the line from the first, which gives a horizontal
    // guideline its direction.
    EXPECT_EQ(h.x2 - h.x1, kInternalUnitsPerInch);
    EXPECT_EQ(h.flag, 0);  // only bit 2 shows
}

TEST_F(QZSupportPresetGuidelinesTest, TheTemporaryTransactionKeepsOrGivesBackThePagesChanges) {
    OpenDocument();
    CTransactionMgr* manager = document->GetTransactionMgr();
    ASSERT_TRUE(hooks.BeginTempTransaction());
    // Guideline logs its own transaction inside the temporary one. Ending with false must still
    // take the node away, so the inner log is not final until the outer transaction is kept.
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

namespace {

class GuidelineCommandsTest : public OptionalDocumentTest {
protected:
    void SetUp() override {
        OptionalDocumentTest::SetUp();
        OpenDocument();
        QZRulers::SetRulerOrigin(document, {0, 0});
    }
    // Describes a guideline as a command receives it, with the angle in millionths of a degree. No
    // node is filled in, so delete and replace have to find their target by the other fields. Only
    // the coordinate that fits the kind is set: x1 for kind 2, y1 for kind 1.
    Settings::GUIDELINE Described(int kind, int position, int angle = 0) {
        Settings::GUIDELINE g;
        g.kind = kind, g.position = position, g.angle = angle;
        g.x1 = kind == 2 ? position : 0, g.y1 = kind == 1 ? position : 0;
        return g;
    }
    size_t Count() { return hooks.GetGuidelines().size(); }
    QZSupportPresetGuidelines hooks;
};

TEST_F(GuidelineCommandsTest, ThePagesCommandsAddDeleteAndReplace) {
    // Counts are taken relative to the start, so guidelines the document may already have do not
    // disturb them.
    const size_t start = Count();
    hooks.DoGuidelineCommand(Settings::GuidelineAdd, Described(1, 1000));
    hooks.DoGuidelineCommand(Settings::GuidelineAdd, Described(2, 2000, 90000000));
    hooks.DoGuidelineCommand(Settings::GuidelineAdd, Described(4, 0, 30000000));
    hooks.DoGuidelineCommand(Settings::GuidelineAdd, Described(3, 0));  // no such kind
    ASSERT_EQ(Count(), start + 3);
    const auto listed = hooks.GetGuidelines();
    EXPECT_EQ(listed[start + 2].guideline.angle, 30000000);

    hooks.ReplaceGuideline(Described(2, 2000, 90000000), Described(2, 3000, 90000000));
    int verticalAt3000 = 0;
    // Each comparison adds 0 or 1, so the sum is the number of matches. Exactly one shows that the
    // old line was moved and not joined by a second.
    for (const auto& g : hooks.GetGuidelines()) verticalAt3000 += g.guideline.kind == 2 && g.guideline.position == 3000;
    EXPECT_EQ(verticalAt3000, 1);
    EXPECT_EQ(Count(), start + 3);

    hooks.DoGuidelineCommand(Settings::GuidelineDelete, Described(1, 1000));
    EXPECT_EQ(Count(), start + 2);
    // The description has angle 0 while the guideline has 30000000, so the kind alone decides what
    // is deleted.
    hooks.DoGuidelineCommand(Settings::GuidelinesDeleteOfKind, Described(4, 0));
    EXPECT_EQ(Count(), start + 1);
    hooks.DoGuidelineCommand(Settings::GuidelinesHide, {});
    EXPECT_FALSE(document->GetGuidelinesVisible());
    hooks.DoGuidelineCommand(Settings::GuidelinesShow, {});
    EXPECT_TRUE(document->GetGuidelinesVisible());
    hooks.DoGuidelineCommand(Settings::GuidelinesDeleteAll, {});
    EXPECT_EQ(Count(), 0u);
    // A single undo brings back all that the last command removed, from 0 to start + 1, and leaves
    // the two earlier deletions in place.
    ASSERT_TRUE(TRAUndo(document));  // each deletion one step
    EXPECT_EQ(Count(), start + 1);
}

TEST_F(GuidelineCommandsTest, APresetAppliedTwiceLeavesOneSetAndTheUsersGuideline) {
    hooks.DoGuidelineCommand(Settings::GuidelineAdd, Described(1, 1000));
    PGINFO margins;
    margins.left = margins.right = margins.top = margins.bottom = kInternalUnitsPerInch;
    hooks.ApplyPreset(&margins);
    const size_t once = Count();
    hooks.ApplyPreset(&margins);
    // The second call replaces the first call's margin lines, so the count stays at 4 + 1 and does
    // not grow to 9. The guideline at 1000 was added by a command and survives both calls.
    EXPECT_EQ(Count(), once);
    EXPECT_EQ(once, 5u);  // four margins and the user's own
}

}  // namespace
