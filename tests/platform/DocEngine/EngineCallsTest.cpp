/*
 * Runs the engine's free functions and the node handles' own queries against one small drawing and
 * checks their answers. The fixture's constructor builds that drawing on a new document, and since
 * GoogleTest makes a new fixture for each test, no change made in one test reaches another. The
 * whole build is logged as a single transaction, so it forms the bottom undo step. Tests that call
 * Undo rely on this: what an Undo takes back depends on how many steps the test itself has put on
 * top of the build.
 */
#include <gtest/gtest.h>

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/LinkCalls.h"
#include "DocEngine/ObjectCalls.h"
#include "DocEngine/PageFunctions.h"
#include "DocEngine/TransformCalls.h"
#include "SampleDrawing.h"
#include "DocEngine/TreeFunctions.h"

namespace {

class EngineCallsTest : public ::testing::Test {
protected:
    EngineCallsTest() {
        document.OnNewDocument();
        TRANSACTION* t = TRACreateTransaction(&document, 1, L"Build");
        // Creation order matters: a new node goes after its existing siblings, so the tests can
        // expect member as the first child of the group and subgroup as the last.
        group = model().CreateNode(model().GetActiveLayer(), SampleDrawing::Object(OBJ_GROUP));
        NodeData inner = SampleDrawing::Rectangle(0, 0, 10, 10);
        inner.name = L"Inner box";
        inner.matrix = MATRIX::Rotation(30);
        member = model().CreateNode(group, inner);
        subgroup = model().CreateNode(group, SampleDrawing::Object(OBJ_GROUP));
        model().CreateNode(subgroup, SampleDrawing::Rectangle(20, 0, 5, 5));
        NodeData master = SampleDrawing::Rectangle(100, 0, 5, 5);
        // A default outline is set explicitly, because ObjectQuestions expects this object's pen
        // to report no outline.
        master.outline = Outline();
        loose = model().CreateNode(model().GetActiveLayer(), master);
        NodeData clone = SampleDrawing::Rectangle(200, 0, 5, 5);
        // A clone refers to its master by object identifier, so the master has to be in the model
        // before this line can read its identifier.
        clone.geometry.cloneOf = model().GetData(loose)->objectId;
        clone.outline.style.edit().scaleWithObject = true;
        cloneNode = model().CreateNode(model().GetActiveLayer(), clone);
        page2 = model().InsertPage(1, L"Wide");
        model().SetPageSize(page2, PageProperties{300, 100, true});
        TRALogTransaction(t);
    }
    CDrawModel& model() { return *document.GetDrawModel(); }

    CDrawlibDoc document;
    WNodeHandle group, member, subgroup, loose, cloneNode, page2;
};

TEST_F(EngineCallsTest, TreeWalksAndSelectionModes) {
    EXPECT_EQ(TRMFirstChild(group), member);
    EXPECT_EQ(TRMLastChild(group), subgroup);
    EXPECT_EQ(TRMPrevNode(subgroup), member);
    EXPECT_EQ(TRMParent(member, 1), group);
    EXPECT_EQ(TRMGetNumChildren(group), 2);
    EXPECT_TRUE(TRMIsObjInGroup(member));
    EXPECT_FALSE(TRMIsObjInGroup(group));
    model().Select(group);
    // Mode 0 looks only at the node's own selection, so a member of a selected group does not
    // count.
    EXPECT_FALSE(TRMNodeSelected(member, 0));
    EXPECT_TRUE(TRMNodeSelected(member, 3));  // through its selected group
    EXPECT_TRUE(TRMNodeSelected(group, 0));
}

TEST_F(EngineCallsTest, ObjectQuestions) {
    EXPECT_EQ(OBJGetObjectType(group), OBJ_GROUP);
    EXPECT_EQ(OBJGetObjectType(WNodeHandle()), OBJ_NONE);
    EXPECT_EQ(OBJGetTreeNodeType(model().GetActiveLayer()), TREE_LAYER);
    EXPECT_EQ(OBJGetTreeNodeType(model().GetRoot()), TREE_DOCUMENT);
    EXPECT_TRUE(OBJIsGroup(group));
    // With 0 only the direct children count: member and subgroup. With 1 the rectangle inside
    // subgroup is added, which gives 3.
    EXPECT_EQ(OBJGetNumObjects(&document, group, 0), 2);
    EXPECT_EQ(OBJGetNumObjects(&document, group, 1), 3);
    // Six characters hold the first five of "Inner box" and the terminating zero.
    wchar_t name[6];
    EXPECT_TRUE(OBJ_GetNodeName(member, name, 6));
    EXPECT_STREQ(name, L"Inner");  // cut to the buffer, terminated
    EXPECT_NEAR(OBJGetRotationAngle(member), 30, 1e-9);
    ASSERT_TRUE(OBJGetObjectCentre(loose));
    // The box starts at x = 100 and is 5 wide, so its centre is 100 + 5 / 2 = 102.5.
    EXPECT_DOUBLE_EQ(OBJGetObjectCentre(loose)->x, 102.5);
    EXPECT_EQ(OBJGetSubObjectFillHandle(loose)->GetKBNType(), FILL_UNIFORM);
    EXPECT_EQ(OBJGetSubObjectPenCopy(loose)->GetKBNType() & 0xF, WOutlineHandle::kNoOutline);
    EXPECT_EQ(OBJGetSubObjectPenCopy(cloneNode)->GetKBNType(), WOutlineHandle::kScalesWithObject);
    EXPECT_EQ(OBJGetSubObjectFillHandle(group), nullptr);
}

TEST_F(EngineCallsTest, PagesHaveTheirOwnSizes) {
    EXPECT_EQ(PAGE_GetNode(&document, kPageDesktop), model().GetMasterPage());
    EXPECT_EQ(PAGE_GetPageNums(&document, member), 1);
    EXPECT_EQ(PAGE_GetPageNums(&document, page2), 2);
    EXPECT_EQ(PAGE_GetPaperSize(&document, page2).width, 300);
    EXPECT_EQ(PAGE_GetPaperOrientation(&document, page2), 2);
    // Any node on a page can be asked about; member lies on page 1, which keeps the size of a new
    // document.
    EXPECT_EQ(PAGE_GetPaperSize(&document, member).width, DocUnits::FromInches(8.5));
    EXPECT_EQ(PAGE_GetPaperOrientation(&document, member), 1);
    // The size is part of the undo step that set it.
    document.GetTransactionMgr()->Undo();
    // The step undone is the fixture's build, which also inserted page 2, so only the first page
    // is left.
    EXPECT_EQ(PAGE_GetNumPages(&document), 1);
}

TEST_F(EngineCallsTest, ClonesKnowTheirMaster) {
    EXPECT_TRUE(LNKIsClone(&document, cloneNode));
    EXPECT_FALSE(LNKIsClone(&document, loose));
    EXPECT_TRUE(LNKIsCloneMaster(&document, loose));
    EXPECT_EQ(LNKGetCloneDependents(&document, loose), std::vector<WNodeHandle>{cloneNode});
}

TEST_F(EngineCallsTest, DeletingAndTransformingAreUndoSteps) {
    // After this call and the deletion below, the undo stack holds build, transform, delete. The
    // first Undo brings the node back under the same handle, and the second returns its matrix to
    // the identity.
    ASSERT_TRUE(TRFApplyMatrix(&document, loose, MATRIX::Translation(5, 0)));
    EXPECT_EQ(TRFGetLinearTransfos(loose), MATRIX::Translation(5, 0));
    ASSERT_TRUE(OBJDeleteObject(&document, loose));
    EXPECT_FALSE(model().Contains(loose));
    // A layer is refused as an object to delete. The refusal must leave no undo step, or the next
    // Undo would not restore the deleted box.
    EXPECT_FALSE(OBJDeleteObject(&document, model().GetActiveLayer()));
    document.GetTransactionMgr()->Undo();
    EXPECT_TRUE(model().Contains(loose));
    document.GetTransactionMgr()->Undo();
    EXPECT_EQ(TRFGetLinearTransfos(loose), MATRIX());
}

}  // namespace

namespace {

TEST_F(EngineCallsTest, HandlesAnswerForTheirNodes) {
    EXPECT_EQ(group.GetBelow(), member) << "the node below a group is its bottom child";
    EXPECT_EQ(member.GetAbove(), group) << "the node above is the parent";
    EXPECT_EQ(member.GetNext(), subgroup);
    EXPECT_TRUE(member.IsNormalObject());
    EXPECT_FALSE(model().GetActiveLayer().IsNormalObject());
    EXPECT_TRUE(model().GetActiveLayer().IsStructuralObject());
    EXPECT_TRUE(page2.IsPage());
    // A new document's master page has the guides layer as its first child, so no set-up is needed
    // to get one.
    const WNodeHandle guides = model().GetFirstChild(model().GetMasterPage());
    EXPECT_TRUE(guides.IsMasterLayer());
    EXPECT_TRUE(guides.IsLayerGuides());
    EXPECT_TRUE(guides.IsLayerSpecial());
    EXPECT_FALSE(model().GetActiveLayer().IsLayerSpecial());
    EXPECT_TRUE(cloneNode.GetIsCloned());
    EXPECT_FALSE(member.GetNodeSelected());
    model().Select(member);
    EXPECT_TRUE(member.GetNodeSelected());
    double left, bottom, right, top;
    ASSERT_TRUE(loose.GetObjectBBox(left, bottom, right, top));
    EXPECT_DOUBLE_EQ(left, 100);
    EXPECT_DOUBLE_EQ(right, 105);
    // A null handle has no box, and the call reports this by its result instead of failing.
    EXPECT_FALSE(WNodeHandle().GetObjectBBox(left, bottom, right, top));
}

}  // namespace
