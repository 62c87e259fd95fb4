/*
 * Runs the bitmap effect services against a small document and checks what they read from it, what
 * they write to it and what undo can take back. A test selects nodes, binds a services object to
 * the document, then begins a transaction, commits a grey result raster and ends the transaction
 * with or without keeping it. The fixture's model, selection and undo history are shared by all of
 * these steps, so selection has to come before binding, and the history is emptied before undo
 * entries are counted. Other tests cover which effects a selection admits, source images and their
 * alpha, colour masks, the mode without a node, and styles for stacked effects.
 */
#include <gtest/gtest.h>

#include "../../platform/DocEngine/EngineTest.h"
#include "../../platform/DocEngine/SampleDrawing.h"
#include "DocEngine/ApplicationStyleManager.h"
#include "DocEngine/BitmapEffectSteps.h"
#include "DocEngine/BitmapMask.h"
#include "DocEngine/ConvertToBitmap.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/ObjectWorldBounds.h"
#include "DocEngine/EffectRecords.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"
#include "dockers/BitmapEffects/WBitmapFXServices.h"
#include "find/BitmapEffects/BitmapEffectStyleCallbacks.h"

namespace {

using Services = std::unique_ptr<WBitmapFXServices, void (*)(WBitmapFXServices*)>;

// A 2 x 1 bitmap (red, half-transparent blue), an RGB rectangle, a CMYK
// ellipse and a group of RGB shapes.
class WBitmapFXServicesTest : public EngineTest {
protected:
    // Nodes are created inside a transaction that is then logged, and the history is cleared
    // afterwards. Without the clearing, the undo counts in the tests would include the creation of
    // these objects.
    void SetUp() override {
        EngineTest::SetUp();
        // Pixels are packed as red, green, blue, alpha from the high byte down, so 0x0000ff80 is
        // blue with alpha 0x80. The box is the pixel count times 254000 / 72 document units on
        // each side.
        TRANSACTION* add = TRACreateTransaction(&document, TransactionKind::kObjectCreate);
        // 72 dots per inch
        bitmap = model->CreateNode(model->GetActiveLayer(),
                                   SampleDrawing::Bitmap(2 * 254000 / 72.0, 254000 / 72.0, {0xff0000ff, 0x0000ff80}));
        rgbBox = model->CreateNode(model->GetActiveLayer(), SampleDrawing::Rectangle(0, 0, 10, 10));
        // The ellipse reuses rectangle data and changes the type and the fill. The CMYK fill is
        // what the tests rely on to have effects refused.
        NodeData cmyk = SampleDrawing::Rectangle(0, 0, 5, 5);
        cmyk.objectType = OBJ_ELLIPSE;
        cmyk.fill = Fill::Uniform(MakeCmykColorSpec(0, 100, 0, 0));
        cmykEllipse = model->CreateNode(model->GetActiveLayer(), cmyk);
        group = model->CreateNode(model->GetActiveLayer(), SampleDrawing::Object(OBJ_GROUP));
        model->CreateNode(group, SampleDrawing::Rectangle(0, 0, 1, 1));
        ASSERT_TRUE(TRALogTransaction(add));
        manager->ClearHistory();
    }
    // The style registration is reached through static calls and belongs to no document, so it
    // would carry over into the next test if it stayed.
    void TearDown() override { PxaCore::ApplicationStyleManager::ClearRegisterObjectStyle(kStackedBitmapEffects); }

    // Selects first, because binding takes its targets from the selection. An empty selection
    // without the no-node mode must fail to bind with E_FAIL, and the services object is still
    // returned, so a caller can go on to test it. The handle calls Release instead of delete.
    Services Bound(const std::vector<WNodeHandle>& selection, bool noNode = false) {
        model->ReplaceSelection(selection);
        Services services(new WBitmapFXServices(), [](WBitmapFXServices* s) { s->Release(); });
        EXPECT_EQ(services->BindTargets(&document, noNode, nullptr), noNode || !selection.empty() ? S_OK : E_FAIL);
        return services;
    }
    // Returns a reference to the model's own data, not a snapshot. Tests that compare before and
    // after copy it into a NodeData value first. The node must have data, since the pointer is
    // dereferenced unchecked.
    const NodeData& Data(const WNodeHandle& node) const { return *model->GetData(node); }
    // Builds a one-channel raster with the same value in every sample. The handle owns it, and the
    // services are given only the raw pointer, so the handle has to outlive the call.
    static RasterHandle Grey(int width, int height, std::uint8_t value) {
        RasterHandle raster(RIPCreateSampleImage(RIP_TYPE_GRAY, width, height, 1, 1), [](RIPSampleImage* r) { RIPDestroyImage(r); });
        RIPMemsetData(raster.get(), value);
        return raster;
    }
    WNodeHandle bitmap, rgbBox, cmykEllipse, group;
};

TEST_F(WBitmapFXServicesTest, ApplicabilityOfSelectionsAndEffects) {
    // The selection holds indexes into the objects array built in the loop, so that array and this
    // numbering must stay in step.
    struct Case {
        const char* what;
        std::vector<int> selection;  // 0 bitmap, 1 RGB shape, 2 CMYK shape, 3 group
        bool noNode;
        int code, expected;
    };
    // The answer depends on both the selection and the code: the RGB shape is accepted with code 6
    // and refused with 20, and the bitmap counts as a bitmap with 20 but as an object with 113.
    // One CMYK shape turns the whole selection down, even next to a bitmap that would be accepted.
    const std::vector<Case> cases = {
        {"no effect", {0}, false, -1, FX_APPLY_NONE},
        {"nothing selected", {}, false, 6, FX_APPLY_NONE},
        {"nothing selected, no-node mode", {}, true, 6, FX_APPLY_MIXED},
        {"a bitmap", {0}, false, 20, FX_APPLY_BITMAPS},
        {"a bitmap, strict", {0}, false, 113, FX_APPLY_OBJECTS},
        {"an RGB shape, colour effect", {1}, false, 6, FX_APPLY_OBJECTS},
        {"an RGB shape, other effect", {1}, false, 20, FX_APPLY_NONE},
        {"a CMYK shape", {2}, false, 6, FX_APPLY_NONE},
        {"bitmap and shape", {0, 1}, false, 6, FX_APPLY_MIXED},
        {"bitmap and CMYK shape", {0, 2}, false, 6, FX_APPLY_NONE},
        {"a group of RGB shapes", {3}, false, 141, FX_APPLY_OBJECTS},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<WNodeHandle> selection;
        const WNodeHandle objects[] = {bitmap, rgbBox, cmykEllipse, group};
        for (int index : c.selection) selection.push_back(objects[index]);
        Services services = Bound(selection, c.noNode);
        // Remembered so that the loop can show that asking about applicability does not leave the
        // services on a different node.
        const WNodeHandle current = services->GetCurrentNode();
        EXPECT_EQ(services->CanApplyEffect(c.code), c.expected);
        EXPECT_EQ(services->GetCurrentNode(), current) << "the current node is given back";
    }
}

TEST_F(WBitmapFXServicesTest, NodesValidForEffects) {
    TRANSACTION* change = TRACreateTransaction(&document, TransactionKind::kObjectCreate);
    // Starts as a copy of the embedded bitmap, with the object id zeroed so that the new node does
    // not repeat the id of its source. The file name set below is then the one difference that
    // matters.
    NodeData linkedData = Data(bitmap);
    linkedData.objectId = 0;
    linkedData.geometry.bitmap.edit().linkedFile = L"/tmp/elsewhere.png";
    const WNodeHandle linked = model->CreateNode(model->GetActiveLayer(), linkedData);
    // Copied from the linked bitmap, so the file name has to be emptied again. Otherwise a refusal
    // could come from the link and not from the inks.
    NodeData inks = Data(linked);
    inks.objectId = 0;
    inks.geometry.bitmap.edit().linkedFile = QvoString();
    SetDeviceNBitmap(inks, true);
    const WNodeHandle deviceN = model->CreateNode(model->GetActiveLayer(), inks);
    // The rectangle alone would pass with code 6, as the plain RGB group shows, so the refusal
    // expected for this group comes from its bitmap child.
    const WNodeHandle withBitmap = model->CreateNode(model->GetActiveLayer(), SampleDrawing::Object(OBJ_GROUP));
    model->CreateNode(withBitmap, SampleDrawing::Rectangle(0, 0, 1, 1));
    NodeData childBitmap = Data(bitmap);
    childBitmap.objectId = 0;
    model->CreateNode(withBitmap, childBitmap);
    // The failing CMYK child is created before the RGB one, so a check that let a later good child
    // overrule an earlier bad one would be caught.
    const WNodeHandle failingFirst = model->CreateNode(model->GetActiveLayer(), SampleDrawing::Object(OBJ_GROUP));
    NodeData cmyk = Data(cmykEllipse);
    cmyk.objectId = 0;
    model->CreateNode(failingFirst, cmyk);
    model->CreateNode(failingFirst, SampleDrawing::Rectangle(0, 0, 1, 1));
    // With no child to look at, a group is expected to be refused, not accepted by default.
    const WNodeHandle empty = model->CreateNode(model->GetActiveLayer(), SampleDrawing::Object(OBJ_GROUP));
    ASSERT_TRUE(TRALogTransaction(change));

    struct Case {
        const char* what;
        WNodeHandle node;
        int code;
        bool expected;
    } const cases[] = {
        {"embedded bitmap", bitmap, 20, true},        {"linked bitmap", linked, 20, false},
        {"bitmap with inks", deviceN, 20, false},     {"RGB group", group, 6, true},
        {"group, other effect", group, 20, false},    {"group holding a bitmap", withBitmap, 6, false},
        {"group whose first child fails", failingFirst, 6, false},
        {"empty group", empty, 6, false},             {"CMYK shape", cmykEllipse, 56, false},
    };
    // The check is static and takes the document and node directly, so nothing is selected or
    // bound here.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(WBitmapFXServices::IsNodeValidForEffect(&document, c.node, c.code), c.expected);
    }
}

// Applies the same result twice on one services object, first cancelled and then committed, so it
// also shows that a cancelled run leaves the services ready for another.
TEST_F(WBitmapFXServicesTest, AnAppliedResultIsOneUndoStepAndACancelGivesItBack) {
    const NodeData before = Data(bitmap);
    Services services = Bound({bitmap});
    const RasterHandle result = Grey(2, 1, 0x80);
    // Rectangle edges are inclusive: left 0, top 0, right 1, bottom 0 covers both pixels of the 2
    // x 1 bitmap.
    const RIPRect whole{0, 0, 1, 0};
    // No transaction was begun by the test. Applying a result opens one itself and leaves it open
    // until it is ended.
    ASSERT_EQ(services->ApplyEffectResult(L"Grey", L"test.grey", nullptr, nullptr, result.get(), &whole, 0, 0), S_OK);
    EXPECT_TRUE(services->IsTransactionOpen());
    // The grey value goes into the three colour channels and the alpha of each pixel is kept:
    // 0xff0000ff becomes 0x808080ff, and 0x0000ff80 becomes 0x80808080.
    EXPECT_EQ(Data(bitmap).geometry.bitmap->pixels.get(), (std::vector<std::uint32_t>{0x808080ff, 0x80808080}));
    // The first argument tells whether to commit. With false the old pixels return and nothing is
    // left to undo.
    ASSERT_EQ(services->EndEffectTransaction(false, true), S_OK);
    EXPECT_EQ(Data(bitmap), before) << "not committed: given back";
    EXPECT_FALSE(manager->CanUndo());

    ASSERT_EQ(services->ApplyEffectResult(L"Grey", L"test.grey", nullptr, nullptr, result.get(), &whole, 0, 0), S_OK);
    ASSERT_EQ(services->EndEffectTransaction(true, true), S_OK);
    EXPECT_FALSE(services->IsTransactionOpen());
    EXPECT_EQ(manager->GetUndoNames().size(), 1u);
    ASSERT_TRUE(manager->Undo());
    EXPECT_EQ(Data(bitmap), before);

    // While suspended, applying a result still reports S_OK, so success alone does not mean that
    // anything was written. The closed transaction is what shows the difference.
    services->SetSuspended(true);
    bool suspended = false;
    EXPECT_EQ(services->IsSuspended(&suspended), S_OK);
    EXPECT_TRUE(suspended);
    EXPECT_EQ(services->ApplyEffectResult(L"Grey", L"test.grey", nullptr, nullptr, result.get(), &whole, 0, 0), S_OK);
    EXPECT_FALSE(services->IsTransactionOpen()) << "suspended: nothing begun";
}

TEST_F(WBitmapFXServicesTest, ARotatedResultTurnsTheBitmapInTheSameStep) {
    Services services = Bound({bitmap});
    // One pixel wide and two high, the 2 x 1 bitmap's size after a quarter turn.
    const RasterHandle result = Grey(1, 2, 0x10);
    ASSERT_EQ(services->BeginEffectTransaction(false), S_OK);
    // The two flags add up: a quarter turn plus the 10 degrees passed last gives 100. The quarter
    // turn shows in the swapped pixel size, and the whole 100 degrees in the matrix. No rectangle
    // is passed, in contrast to the apply calls of the previous test.
    ASSERT_EQ(services->CommitEffect(L"Turn", L"test.turn", nullptr, nullptr, result.get(), nullptr, FX_ROTATE_90 | FX_ROTATE_ANGLE, 10.0),
              S_OK);
    ASSERT_EQ(services->EndEffectTransaction(true, false), S_OK);
    EXPECT_EQ(manager->GetUndoNames().size(), 1u);
    EXPECT_EQ(Data(bitmap).geometry.bitmap->pixelHeight, 2);
    // 100 degrees: the x axis turned to (cos 100°, sin 100°).
    const MATRIX& m = Data(bitmap).matrix;
    // The unit x vector should come out near (-0.174, 0.985), so an angle applied the wrong way
    // round or without the quarter turn would fail.
    EXPECT_NEAR(m.VectorX(1, 0), std::cos(100 * M_PI / 180), 1e-9);
    EXPECT_NEAR(m.VectorY(1, 0), std::sin(100 * M_PI / 180), 1e-9);
}

TEST_F(WBitmapFXServicesTest, ATurnedBitmapIsRedrawnUprightBeforeEffectsWorkOnIt) {
    TRANSACTION* turn = TRACreateTransaction(&document, TransactionKind::kTransform);
    model->Transform(bitmap, MATRIX::Rotation(30));
    ASSERT_TRUE(TRALogTransaction(turn));
    manager->ClearHistory();
    // The state after the turn, not the fixture's original, is what a cancel and an undo have to
    // bring back.
    const NodeData turned = Data(bitmap);
    // The cancelled pass runs first because it must leave the turned bitmap and an empty history,
    // which is just what the committed pass starts from.
    for (const bool commit : {false, true}) {
        SCOPED_TRACE(commit ? "committed" : "cancelled");
        Services services = Bound({bitmap, rgbBox});
        // Measured before the transaction begins, since the turned node is no longer alive
        // afterwards. Turned by 30 degrees, a box of 2 x 1 pixels spans 2 cos 30 + sin 30, about
        // 2.23 pixels, which the width check below rounds up to 3.
        const DrawBox turnedBox = ObjectWorldBounds(*model, bitmap).value();
        ASSERT_EQ(services->BeginEffectTransaction(false), S_OK);
        ASSERT_EQ(services->GetNodes().size(), 1u) << "the upright copy; the shape is not carried";
        const WNodeHandle upright = services->GetNodes().front();
        // Beginning the transaction replaces the node, so handles taken earlier are stale. The
        // upright copy becomes both the current node and the whole selection.
        EXPECT_FALSE(CDrawModel::IsAlive(bitmap));
        EXPECT_EQ(services->GetCurrentNode(), upright);
        EXPECT_EQ(model->GetSelection(), std::vector<WNodeHandle>{upright});
        EXPECT_FALSE(PxaCore::ConvertToBitmap::NeedsResampling(*model, upright));
        // At the bitmap's own 72 dots per inch, lower than the document's.
        EXPECT_EQ(Data(upright).geometry.bitmap->pixelWidth, std::ceil((turnedBox.maxX - turnedBox.minX) / 254000 * 72));
        const RIPSampleImage *image = nullptr, *alpha = nullptr;
        ASSERT_EQ(services->GetSourceImages(&image, &alpha), S_OK);
        EXPECT_EQ(RIPGetWidth(image), Data(upright).geometry.bitmap->pixelWidth);
        // Sized from the source image, because the upright copy has more pixels than the bitmap it
        // was drawn from.
        const RasterHandle result = Grey(RIPGetWidth(image), RIPGetHeight(image), 0x40);
        ASSERT_EQ(services->CommitEffect(L"Grey", L"test.grey", nullptr, nullptr, result.get(), nullptr, 0, 0), S_OK);
        ASSERT_EQ(services->EndEffectTransaction(commit, true), S_OK);
        EXPECT_FALSE(services->IsTransactionOpen());
        if (!commit) {
            EXPECT_TRUE(CDrawModel::IsAlive(bitmap));
            EXPECT_EQ(Data(bitmap), turned);
            EXPECT_FALSE(manager->CanUndo());
            continue;
        }
        EXPECT_EQ(manager->GetUndoNames().size(), 1u) << "conversion and effect are one step";
        // Shifting by 8 drops the alpha byte, so only the colour 0x404040 is compared.
        EXPECT_EQ(Data(upright).geometry.bitmap->pixels.get().front() >> 8, 0x404040u);
        ASSERT_TRUE(manager->Undo());
        EXPECT_EQ(Data(bitmap), turned);
        // The undo also brings back the selection, including the shape that was dropped from it
        // when the transaction began.
        EXPECT_EQ(model->GetSelection(), (std::vector<WNodeHandle>{bitmap, rgbBox}));
    }
}

TEST_F(WBitmapFXServicesTest, AShapeTakesEffectsThroughALinkedBitmap) {
    const NodeData box = Data(rgbBox);
    for (const bool commit : {false, true}) {
        SCOPED_TRACE(commit ? "committed" : "cancelled");
        Services services = Bound({rgbBox});
        // Passing true here gives a shape a bitmap to carry the effect. The bitmap tests pass
        // false.
        ASSERT_EQ(services->BeginEffectTransaction(true), S_OK);
        ASSERT_EQ(services->GetLinkedBitmaps().size(), 1u);
        const WNodeHandle linked = services->GetLinkedBitmaps().front();
        // This local hides the fixture's member of the same name. The linked bitmap has to be a
        // direct child of this link group.
        const WNodeHandle group = LNKGetPluginEffectLinkGroup(rgbBox);
        ASSERT_TRUE(group);
        EXPECT_EQ(model->GetParent(linked), group);
        const RIPSampleImage *image = nullptr, *alpha = nullptr;
        ASSERT_EQ(services->GetSourceImages(&image, &alpha), S_OK) << "read from the linked bitmap";
        // The result takes its size from the image read back, as the linked bitmap's pixel size is
        // not fixed by the test.
        const RasterHandle result = Grey(RIPGetWidth(image), RIPGetHeight(image), 0x20);
        ASSERT_EQ(services->CommitEffect(L"Grey", L"test.grey", nullptr, nullptr, result.get(), nullptr, 0, 0), S_OK);
        EXPECT_EQ(Data(linked).geometry.bitmap->pixels.get().front() >> 8, 0x202020u);
        ASSERT_EQ(services->EndEffectTransaction(commit, true), S_OK);
        EXPECT_EQ(Data(rgbBox), box) << "the shape itself never changes";
        if (!commit) {
            // A cancel has to remove the bitmap, the link group and the services' own list entry.
            // A handle left in the list would point to a dead node.
            EXPECT_FALSE(CDrawModel::IsAlive(linked));
            EXPECT_FALSE(LNKGetPluginEffectLinkGroup(rgbBox));
            EXPECT_TRUE(services->GetLinkedBitmaps().empty());
            continue;
        }
        EXPECT_TRUE(CDrawModel::IsAlive(linked));
        // One undo is enough to remove the linked bitmap of a committed run.
        ASSERT_TRUE(manager->Undo());
        EXPECT_FALSE(CDrawModel::IsAlive(linked));
    }
}

TEST_F(WBitmapFXServicesTest, AMaskedBitmapGivesEffectsItsPixelsAsTheMaskDrawsThem) {
    Services services = Bound({bitmap});
    const RIPSampleImage *image = nullptr, *alpha = nullptr;
    RIPRect rect;
    ASSERT_EQ(services->GetImageRect(&rect), S_OK);
    EXPECT_EQ(rect, (RIPRect{0, 0, 1, 0})) << "no mask: the whole image";
    EXPECT_FALSE(HasOriginalBitmapWithMask(Data(bitmap)));

    // One enabled entry for pure red, which matches the first pixel and not the blue one.
    BMPMASKPROP mask;
    mask.SetNumColors(1);
    mask.entries[0].color = MakeRgbColorSpec(0xff0000);
    mask.entries[0].enabled = 1;
    ASSERT_EQ(LogBitmapMaskTransaction(&document, mask), 1);  // hides the red pixel
    ASSERT_TRUE(HasOriginalBitmapWithMask(Data(bitmap)));
    // Fetched again after the mask was logged. The alpha now combines the mask with the bitmap's
    // own transparency: 0 where the mask hides, and 0x80 unchanged where it does not.
    ASSERT_EQ(services->GetOriginalImageAndAlpha(&image, &alpha), S_OK);
    ASSERT_TRUE(image && alpha);
    EXPECT_EQ(RIPGetSampleRow(alpha, 0)[0], 0) << "hidden by the mask";
    EXPECT_EQ(RIPGetSampleRow(alpha, 0)[1], 0x80) << "the blue pixel's own alpha";
    ASSERT_EQ(services->GetImageRect(&rect), S_OK);
    // With inclusive edges, left 1 and right 1 mean a single column, the blue pixel. The alpha's
    // rectangle has to agree.
    EXPECT_EQ(rect, (RIPRect{1, 0, 1, 0})) << "only what shows";
    ASSERT_EQ(services->GetAlphaRect(&rect), S_OK);
    EXPECT_EQ(rect, (RIPRect{1, 0, 1, 0}));
    int type = 0;
    ASSERT_EQ(services->GetImageType(&type), S_OK);
    EXPECT_EQ(type, RIP_TYPE_RGB);

    // A working type reads the bitmap's own pixels again.
    services->SetWorkingImageType(RIP_TYPE_GRAY);
    ASSERT_EQ(services->GetOriginalImageAndAlpha(&image, &alpha), S_OK);
    EXPECT_EQ(RIPGetImageType(image), RIP_TYPE_GRAY);
    ASSERT_EQ(services->GetImageRect(&rect), S_OK);
    // Once a working type is set, the rectangle is the full 2 x 1 again although the mask is still
    // in place.
    EXPECT_EQ(rect, (RIPRect{0, 0, 1, 0}));

    // A mask that hides nothing keeps no original.
    mask.entries[0].color = MakeRgbColorSpec(0x00ff00);
    // Neither pixel is green, so this mask replaces the red one without hiding anything.
    ASSERT_EQ(LogBitmapMaskTransaction(&document, mask), 1);
    EXPECT_FALSE(HasOriginalBitmapWithMask(Data(bitmap)));
}

TEST_F(WBitmapFXServicesTest, SourceImagesAndTheirConversion) {
    Services services = Bound({bitmap});
    const RIPSampleImage *image = nullptr, *alpha = nullptr;
    ASSERT_EQ(services->GetSourceImages(&image, &alpha), S_OK);
    EXPECT_EQ(RIPGetImageType(image), RIP_TYPE_RGB);
    ASSERT_TRUE(alpha) << "the blue pixel is half transparent";
    EXPECT_EQ(RIPGetSampleRow(alpha, 0)[1], 0x80);
    // These calls answer yes or no through result codes, S_OK for yes and E_FAIL for no, so E_FAIL
    // is not an error here.
    EXPECT_EQ(services->HasAlpha(), S_OK);
    EXPECT_EQ(services->IsOpaque(), E_FAIL);

    services->SetWorkingImageType(RIP_TYPE_GRAY);
    ASSERT_EQ(services->GetSourceImages(&image, &alpha), S_OK);
    EXPECT_EQ(RIPGetImageType(image), RIP_TYPE_GRAY);
    // Red weighs 0.299 in the grey conversion: 0.299 x 255 is 76.2, stored as 76.
    EXPECT_EQ(RIPGetSampleRow(image, 0)[0], 76) << "red's grey";
    TRANSACTION* change = TRACreateTransaction(&document, TransactionKind::kObjectProperties);
    // Both pixels become opaque white behind the services' back. A converted image kept from the
    // earlier request would still read 76 and not 255.
    model->ModifyData(bitmap, [](NodeData& d) { d.geometry.bitmap.edit().pixels = std::vector<std::uint32_t>{0xffffffff, 0xffffffff}; });
    ASSERT_TRUE(TRALogTransaction(change));
    ASSERT_EQ(services->GetSourceImages(&image, &alpha), S_OK);
    EXPECT_EQ(RIPGetSampleRow(image, 0)[0], 255) << "a second request converts again";
    // With no transparent pixel left there is no alpha image at all, so callers must expect a null
    // pointer even when the call succeeds.
    EXPECT_FALSE(alpha);
    RIPSampleImage* copyAlpha = nullptr;
    // The duplicate belongs to the caller and is destroyed below, unlike the images that
    // GetSourceImages hands out, which the test never frees.
    RIPSampleImage* copy = services->DuplicateSourceImage(&copyAlpha);
    ASSERT_TRUE(copy);
    EXPECT_EQ(RIPGetSampleRow(copy, 0)[1], 255);
    EXPECT_FALSE(copyAlpha);
    RIPDestroyImage(copy);

    double dpi = 0;
    ASSERT_EQ(services->GetHorizontalResolution(&dpi), S_OK);
    EXPECT_NEAR(dpi, 72, 1e-9);
    int type = 0;
    ASSERT_EQ(services->GetImageType(&type), S_OK);
    EXPECT_EQ(type, RIP_TYPE_GRAY) << "the working object was converted";
}

TEST_F(WBitmapFXServicesTest, NoNodeModeWorksOnACheckerboard) {
    // Nothing is selected, yet binding succeeds because the no-node mode is asked for. The image
    // then comes from the services, 100 x 100 and opaque.
    Services services = Bound({}, true);
    const RIPSampleImage *image = nullptr, *alpha = nullptr;
    ASSERT_EQ(services->GetOriginalImageAndAlpha(&image, &alpha), S_OK);
    ASSERT_TRUE(image);
    EXPECT_EQ(RIPGetWidth(image), 100);
    EXPECT_EQ(RIPGetHeight(image), 100);
    EXPECT_EQ(services->IsOpaque(), S_OK);
    RIPRect rect;
    ASSERT_EQ(services->GetImageRect(&rect), S_OK);
    EXPECT_EQ(rect, (RIPRect{0, 0, 99, 99}));
    EXPECT_EQ(services->CheckOriginalImage(), E_FAIL) << "no view";
}

TEST_F(WBitmapFXServicesTest, ValuesAndEmptySlots) {
    Services services = Bound({bitmap});
    double percent = 0;
    // One of four is 25 percent: the part comes first, then the whole.
    EXPECT_EQ(services->GetPercent(1, 4, &percent), S_OK);
    EXPECT_DOUBLE_EQ(percent, 25.0);
    // These numbered slots do nothing visible but have fixed answers, success here and failure for
    // 71 to 74, which callers may test.
    for (int slot : {9, 20, 22, 24, 25, 26, 33, 38, 44, 49, 53, 56, 57, 60, 62, 88, 90, 96, 99})
        EXPECT_EQ(services->Reserved(slot), S_OK) << slot;
    for (int slot : {71, 72, 73, 74}) EXPECT_EQ(services->Reserved(slot), E_FAIL) << slot;
    EXPECT_EQ(services->IsMultitaskingAllowed(), E_FAIL);
    EXPECT_TRUE(services->GetThreadPool());
    CLR_COLORSPEC grey;
    services->SetWorkingImageType(RIP_TYPE_GRAY);
    // The target colour model follows the working image type, so red turns into the same grey, 76,
    // as a red pixel does.
    ASSERT_EQ(services->ConvertColorToImageType(&grey, MakeRgbColorSpec(0xff0000)), S_OK);
    EXPECT_EQ(grey.model, CLR_MODEL_GREY);
    EXPECT_EQ(grey.components[0], 76);
}

TEST_F(WBitmapFXServicesTest, StylesOfStackedEffectsThroughTheServices) {
    Services services = Bound({bitmap, rgbBox});
    EXPECT_TRUE(services->IsStackedEffectApplicable());
    EXPECT_FALSE(services->HasEffects());
    // The last two flags select unregistering and registering. False and true registers here; true
    // and false further down only takes the registration away.
    ASSERT_EQ(services->RegisterStyleHandlers(kStackedBitmapEffects, false, true), S_OK);
    const std::optional<PxaCore::ObjectStyleRegistration> registered =
        PxaCore::ApplicationStyleManager::Find(kStackedBitmapEffects);
    ASSERT_TRUE(registered);
    EXPECT_EQ(registered->name, kBitmapEffectStyleName);
    EXPECT_EQ(services->RegisterStyleHandlers(kStackedBitmapEffects, true, false), S_OK);
    EXPECT_FALSE(PxaCore::ApplicationStyleManager::Find(kStackedBitmapEffects)) << "unregistered only";

    const Styles::Style style = BitmapEffectsToStyle({{L"test.any", L"7", true}});
    auto lists = std::make_unique<IFXAppServices::PropertyPaths>();
    // The lists are passed as an owning pointer by reference, and the call empties it. The later
    // calls therefore run with a null pointer, which is accepted.
    ASSERT_EQ(services->LogNonDestructiveEffect(L"Any", lists, style, false), S_OK);
    EXPECT_FALSE(lists) << "the lists are freed";
    EXPECT_TRUE(services->HasEffects());
    // Logging the style that is already there counts as a failure and not as a silent success.
    EXPECT_EQ(services->LogNonDestructiveEffect(L"Any", lists, style, false), E_FAIL) << "nothing changed";
    Styles::Style read;
    ASSERT_EQ(services->GetObjectStyle(kStackedBitmapEffects, &read, true), S_OK);
    EXPECT_EQ(read, style);
    std::unique_ptr<Styles::Style> owned = std::make_unique<Styles::Style>(style);
    // The first style is the one applied, here one with no effects. The owned style is consumed by
    // the call, like the lists before.
    ASSERT_EQ(services->LogModifyStyle(BitmapEffectsToStyle({}), owned, lists), S_OK);
    EXPECT_FALSE(owned);
    EXPECT_FALSE(services->HasEffects());
}

}  // namespace
