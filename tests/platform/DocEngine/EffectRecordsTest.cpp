// Effect settings kept on objects and link groups: what is set reads back,
// an undo restores the state before, and the native file keeps them.
#include <gtest/gtest.h>

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DocFileIO.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/EffectRecords.h"
#include "DocEngine/ObjectTraits.h"
#include "DocEngine/TransactionMgr.h"
#include "SampleDrawing.h"

namespace {

// The link's kind tells which effect a group belongs to. The readers check it: GetContourData
// refuses a group made with Blend.
NodeData LinkGroup(LinkRecord::Kind kind) {
    NodeData data;
    data.treeType = TREE_LINK_GROUP;
    data.objectType = OBJ_GROUP;
    data.geometry.link.edit().kind = kind;
    return data;
}

// Every record set on a rectangle (lens, transformations, envelope,
// distortions, bitmap and OLE values) and on three link groups.
struct Effects {
    KBN_LENS lens;
    std::vector<DistortionRecord> distortions{{2, 6}, {3, 0}};
    // The flags are two separate bits, 20 in all, and both must come back.
    CONTOURDATA contour{25400, 7, 4 | 16};
    BlendData blend{12, 45.5, true, 2};
    ExtrudeData extrude{30, 2, 1, 3, true};
    Effects() {
        // The kind must not be 0, which means no lens: LNS_CopyLensFromSpNode would then find
        // nothing to read.
        lens.kind = 1, lens.subKind = 8, lens.rate = 250, lens.frozen = true;
        lens.color1 = MakeCmykColorSpec(0, 100, 0, 0), lens.color2 = MakeRgbColorSpec(0x102030);
        lens.viewpointOn = true, lens.viewpointX = -12700, lens.viewpointY = 254000, lens.face = false;
        lens.outlineMode = 2, lens.fillMode = 1;
    }
    // Writes only into the NodeData it is given. Nothing reaches a drawing until the caller hands
    // the data to SetData inside a transaction.
    void Apply(NodeData& shape, NodeData& contourGroup, NodeData& blendGroup, NodeData& extrudeGroup) const {
        LNS_SetLens(shape, lens);
        // The envelope must be in this list for its mode to count: ENVGetEnvelopeMode reports none
        // on a shape without that transformation, even after a mode was set.
        TRFSetTransfos(shape, {TRF_ENVELOPE, TRF_DISTORTION, TRF_PERSPECTIVE});
        ENVSetEnvelopeMode(shape, 3);
        DSTSetDistortions(shape, distortions);
        SetBitmapColorMask(shape, true);
        SetOleTypeName(shape, L"Sheet.8");
        SetContourData(contourGroup, contour);
        SetBlendData(blendGroup, blend);
        SetExtrudeData(extrudeGroup, extrude);
    }
    // Serves for the model and for the file read back, so both are held to the same values. A
    // failing ASSERT leaves only this function, and the calling test goes on.
    void Expect(const NodeData& shape, const NodeData& contourGroup, const NodeData& blendGroup, const NodeData& extrudeGroup) const {
        KBN_LENS readLens;
        ASSERT_TRUE(LNS_CopyLensFromSpNode(shape, readLens));
        EXPECT_EQ(readLens, lens);
        EXPECT_EQ(TRFGetTransfos(shape), (std::vector<int>{TRF_ENVELOPE, TRF_DISTORTION, TRF_PERSPECTIVE}));
        EXPECT_TRUE(TRFHasTransfo(shape, TRF_ENVELOPE));
        // Only the end of the list matters here: the envelope comes first of three and the
        // perspective last, so the answer is false for the one and true for the other.
        EXPECT_FALSE(TRFHasNonLinearAsLast(shape, TRF_ENVELOPE));
        EXPECT_TRUE(TRFHasNonLinearAsLast(shape, TRF_PERSPECTIVE));
        EXPECT_EQ(ENVGetEnvelopeMode(shape), 3);
        EXPECT_EQ(DSTGetDistortions(shape), distortions);
        EXPECT_TRUE(HasBitmapColorMask(shape));
        EXPECT_EQ(GetOleTypeName(shape), L"Sheet.8");
        CONTOURDATA c;
        ASSERT_TRUE(GetContourData(contourGroup, c));
        EXPECT_EQ(c.offset, contour.offset);
        EXPECT_EQ(c.steps, contour.steps);
        EXPECT_EQ(c.flags, contour.flags);
        BlendData b;
        ASSERT_TRUE(GetBlendData(blendGroup, b));
        EXPECT_EQ(b.steps, blend.steps);
        EXPECT_EQ(b.rotation, blend.rotation);
        EXPECT_EQ(b.usesPath, blend.usesPath);
        EXPECT_EQ(b.colorType, blend.colorType);
        ExtrudeData e;
        ASSERT_TRUE(GetExtrudeData(extrudeGroup, e));
        EXPECT_EQ(e.depth, extrude.depth);
        EXPECT_EQ(e.vanishing, extrude.vanishing);
        EXPECT_EQ(e.bevel, extrude.bevel);
    }
};

}  // namespace

// The readers answer false or empty for an object that carries no such record, for a group of
// another effect and for a null handle, so callers can ask without checking the type first.
TEST(EffectRecordsTest, PlainObjectsHaveNone) {
    NodeData shape;
    shape.objectType = OBJ_RECTANGLE;
    KBN_LENS lens;
    EXPECT_FALSE(LNS_CopyLensFromSpNode(shape, lens));
    EXPECT_TRUE(TRFGetTransfos(shape).empty());
    EXPECT_FALSE(ENVGetEnvelopeMode(shape));
    EXPECT_FALSE(OLEClientIsNode3D(shape));
    CONTOURDATA contour;
    EXPECT_FALSE(GetContourData(shape, contour)) << "not a contour group";
    EXPECT_FALSE(GetContourData(LinkGroup(LinkRecord::Blend), contour)) << "a group of another effect";
    ENVSetEnvelopeMode(shape, 2);
    EXPECT_FALSE(ENVGetEnvelopeMode(shape)) << "a mode without an envelope transformation";
    LNS_SetLens(shape, lens);  // kind 0: no lens
    EXPECT_FALSE(LNS_CopyLensFromSpNode(shape, lens));
    EXPECT_FALSE(GetLensFlag(WNodeHandle()));
}

TEST(EffectRecordsTest, UndoRestoresAndTheFileKeepsThem) {
    CDrawlibDoc document;
    ASSERT_TRUE(document.OnNewDocument());
    CDrawModel& model = *document.GetDrawModel();
    NodeData shape;
    shape.objectType = OBJ_RECTANGLE;
    TRANSACTION* t = TRACreateTransaction(&document, 1, L"Objects");
    // The order shape, contour, blend, extrude is used throughout: `data`, the arguments of Apply
    // and Expect, and the children read from the file all go by these four positions.
    const WNodeHandle nodes[] = {model.CreateNode(model.GetActiveLayer(), shape),
                                 model.CreateNode(model.GetActiveLayer(), LinkGroup(LinkRecord::Contour)),
                                 model.CreateNode(model.GetActiveLayer(), LinkGroup(LinkRecord::Blend)),
                                 model.CreateNode(model.GetActiveLayer(), LinkGroup(LinkRecord::Extrude))};
    // Logged apart from the effects, so that the one undo at the end removes the effects and
    // leaves the four nodes.
    ASSERT_TRUE(TRALogTransaction(t));
    const Effects effects;
    NodeData data[4];
    // The data is copied out, changed and handed back through SetData, which puts the change into
    // the history.
    for (int i = 0; i < 4; ++i) data[i] = *model.GetData(nodes[i]);
    // Taken before Apply changes the copy, to compare with the node after the undo.
    const NodeData blendBefore = data[2];
    effects.Apply(data[0], data[1], data[2], data[3]);
    t = TRACreateTransaction(&document, 1, L"Effects");
    for (int i = 0; i < 4; ++i) model.SetData(nodes[i], data[i]);
    ASSERT_TRUE(TRALogTransaction(t));
    effects.Expect(*model.GetData(nodes[0]), *model.GetData(nodes[1]), *model.GetData(nodes[2]), *model.GetData(nodes[3]));

    SampleDrawing::TempFolder folder;
    const QvoString path = folder.File("effects.pxa");
    ASSERT_EQ(WIOSaveTuzmarFile(&document, path), WIO_OK) << WIOGetLastErrorText().ToUtf8();
    // A second document shows that the values come from the file and not from the model that was
    // saved.
    CDrawlibDoc opened;
    ASSERT_EQ(WIOReadTuzmarFile(&opened, path), WIO_OK) << WIOGetLastErrorText().ToUtf8();
    const CDrawModel& read = *opened.GetDrawModel();
    const std::vector<WNodeHandle> objects = read.GetChildren(read.GetActiveLayer());
    // Stops the test here if a node is missing, since the next line reads four entries.
    ASSERT_EQ(objects.size(), 4u);
    effects.Expect(*read.GetData(objects[0]), *read.GetData(objects[1]), *read.GetData(objects[2]), *read.GetData(objects[3]));

    // Comes after the save, so the file holds the effects while the open drawing goes back to the
    // state before them.
    document.GetTransactionMgr()->Undo();
    KBN_LENS lens;
    EXPECT_FALSE(LNS_CopyLensFromSpNode(*model.GetData(nodes[0]), lens));
    EXPECT_TRUE(TRFGetTransfos(*model.GetData(nodes[0])).empty());
    // Compares the whole NodeData, so the group must still be a blend group and have lost just
    // what Apply had set.
    EXPECT_EQ(*model.GetData(nodes[2]), blendBefore) << "the blend group as it was made";
}
