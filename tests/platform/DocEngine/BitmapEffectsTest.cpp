/*
 * Exercises two ways of applying effects to a bitmap in a document: a stack kept as a property and
 * run when the object is drawn, and a finished raster that replaces the pixels. The fixture
 * supplies a selected two-pixel image, a rectangle as the object that must be refused, and two
 * test effects. Changes go through transactions, so the tests compare the object's data, the drawn
 * colours and the undo history before and after. Link group validation and the rotation step are
 * checked on the same fixture.
 */
#include <gtest/gtest.h>

#include <cairo.h>

#include "../DocEngine/EngineTest.h"
#include "../DocEngine/SampleDrawing.h"
#include "DocEngine/ApplicationStyleManager.h"
#include "DocEngine/BitmapEffectSteps.h"
#include "DocEngine/DocFileIO.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/DrawRenderer.h"
#include "DocEngine/EffectRecords.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"

namespace {

// These ids are registered in SetUp and taken out again in TearDown, so no test effect outlives
// its test.
const QvoString kInvert = L"test.invert";
const QvoString kRefuse = L"test.refuse";

// A red and a blue pixel, 20 x 10 units.
class BitmapEffectsTest : public EngineTest {
protected:
    void SetUp() override {
        RegisterBitmapEffect(kInvert, [](std::vector<std::uint32_t>& pixels, int, int, const QvoString&) {
            // Pixels are 0xRRGGBBAA, so this flips the three colour bytes and leaves alpha alone:
            // 0xff0000ff becomes 0x00ffffff, and 0x0000ff80 becomes 0xffff0080.
            for (std::uint32_t& p : pixels) p ^= 0xFFFFFF00u;
            return true;
        });
        RegisterBitmapEffect(kRefuse, [](std::vector<std::uint32_t>& pixels, int, int, const QvoString&) {
            pixels.assign(pixels.size(), 0);  // a half-done change that must not show
            return false;
        });
        EngineTest::SetUp();
        TRANSACTION* add = TRACreateTransaction(&document, TransactionKind::kObjectCreate);
        image = model->CreateNode(model->GetActiveLayer(), SampleDrawing::Bitmap(20, 10, {0xff0000ff, 0x0000ff80}));
        box = model->CreateNode(model->GetActiveLayer(), SampleDrawing::Rectangle(0, 0, 10, 10));
        ASSERT_TRUE(TRALogTransaction(add));
        // Drops the step that created the objects, so that later undo checks see just the steps of
        // the test itself.
        manager->ClearHistory();
        model->ReplaceSelection({image});
    }
    void TearDown() override {
        UnregisterBitmapEffect(kInvert);
        UnregisterBitmapEffect(kRefuse);
        // A test may register a callback that captures its local variables by reference; left in
        // place, it would refer to variables that are gone.
        PxaCore::ApplicationStyleManager::ClearRegisterObjectStyle(kStackedBitmapEffects);
    }
    const NodeData& Data(const WNodeHandle& node) const { return *model->GetData(node); }
    // The colours the renderer draws for the two pixels (0xRRGGBB, unpremultiplied).
    std::vector<std::uint32_t> Drawn() const {
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 2, 1);
        cairo_t* cr = cairo_create(surface);
        cairo_translate(cr, 0, 1);
        // Maps 20 x 10 units onto the 2 x 1 surface, one surface pixel for each bitmap pixel. The
        // negative scale turns y round: with the shift by 1, y = 0 lands on the lower edge and y =
        // 10 on the upper one.
        cairo_scale(cr, 0.1, -0.1);
        DrawRenderer(*model, RenderOptions{}).DrawObject(cr, Data(image), MATRIX());
        cairo_destroy(cr);
        // Pending drawing has to reach memory before the pixels are read directly.
        cairo_surface_flush(surface);
        const auto* pixels = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface));
        std::vector<std::uint32_t> colours;
        for (int i = 0; i < 2; ++i) {
            const std::uint32_t p = pixels[i], a = p >> 24;
            // Cairo stores colours multiplied by alpha, so this divides it out with rounding. Full
            // blue at alpha 0x80 is stored as 0x80, and (128 * 255 + 64) / 128 gives 255 again. A
            // fully transparent pixel yields 0 and avoids the division by zero.
            auto un = [a](std::uint32_t c) { return a ? (c * 255 + a / 2) / a : 0; };
            colours.push_back(un(p >> 16 & 0xFF) << 16 | un(p >> 8 & 0xFF) << 8 | un(p & 0xFF));
        }
        cairo_surface_destroy(surface);
        return colours;
    }
    static RasterHandle Raster(int type, int width, int height, std::uint8_t value) {
        // The handle carries its own deleter, so the raster is given back through RIPDestroyImage
        // when the handle lets go of it.
        RasterHandle raster(RIPCreateSampleImage(type, width, height, 1, 1), [](RIPSampleImage* r) { RIPDestroyImage(r); });
        RIPMemsetData(raster.get(), value);
        return raster;
    }
    WNodeHandle image, box;
};

TEST_F(BitmapEffectsTest, AStackIsOneStepDrawnKeptInTheFileAndUndoneExactly) {
    // Mixes an effect that works, one with no registered code and one that fails. The last two
    // must not disturb the drawing, yet must be stored like the first.
    const BitmapEffectStack stack = {{kInvert, L"amount 50 %", true}, {L"nobody.registered", L"", true}, {kRefuse, L"", true}};
    std::vector<WNodeHandle> seen;
    PxaCore::ApplicationStyleManager::RegisterObjectStyle(
        kStackedBitmapEffects, L"effects",
        [&](IDrawDocComponent*, const Styles::Style* style, WNodeHandle* node, bool, TransactionWorker::WManager* worker) {
            EXPECT_TRUE(worker);
            EXPECT_EQ(BitmapEffectsFromStyle(*style), stack);
            seen.push_back(*node);
        },
        nullptr);
    const NodeData before = Data(image);
    // Two objects are passed but the result is 1, as it counts the objects that took the effects.
    ASSERT_EQ(LogNonDestructiveEffect(&document, L"Invert", BitmapEffectsToStyle(stack), {image, box}), 1)
        << "the rectangle takes no stacked effects";
    EXPECT_EQ(seen, std::vector<WNodeHandle>{image});
    EXPECT_EQ(manager->GetUndoType(), TransactionKind::kBitmapEffects);
    EXPECT_EQ(manager->GetUndoNames().front(), QvoString(L"Invert"));
    EXPECT_EQ(GetBitmapEffects(Data(image)), stack);
    EXPECT_EQ(Data(image).geometry.bitmap, before.geometry.bitmap) << "the pixels stay";
    // Red turns to cyan and blue to yellow. Had the zeroed pixels of the refusing effect been
    // kept, both colours would read 0.
    EXPECT_EQ(Drawn(), (std::vector<std::uint32_t>{0x00ffff, 0xffff00})) << "inverted; the refusing effect left nothing";
    EXPECT_EQ(LogNonDestructiveEffect(&document, L"", BitmapEffectsToStyle(stack), {image}), 0) << "no change, no step";

    std::vector<unsigned char> bytes;
    ASSERT_EQ(WIOWriteDrawingToBuffer(*model, bytes), WIO_OK);
    const std::unique_ptr<CDrawModel> read = WIOReadDrawingFromBuffer(bytes);
    ASSERT_TRUE(read);
    // The drawing read back is another model with its own handles, so the object is looked up by
    // its id.
    EXPECT_EQ(GetBitmapEffects(*read->GetData(read->FindObject(Data(image).objectId))), stack);

    // One undo is enough, since the repeated call above logged nothing.
    ASSERT_TRUE(manager->Undo());
    EXPECT_EQ(Data(image), before);
    EXPECT_EQ(Drawn(), (std::vector<std::uint32_t>{0xff0000, 0x0000ff}));
}

TEST_F(BitmapEffectsTest, ModifyingAStyleTakesOnlyTheNamedEffects) {
    ASSERT_EQ(LogNonDestructiveEffect(&document, L"", BitmapEffectsToStyle({{kInvert, L"a", true}, {kRefuse, L"b", true}}), {image}), 1);
    const Styles::Style change = BitmapEffectsToStyle({{kInvert, L"a", false}, {kRefuse, L"changed", true}});
    // The change differs in both entries, but just the second is named, as numbering starts at
    // Effect_000. The first effect therefore stays enabled although the change carries it
    // disabled.
    ASSERT_EQ(LogModifyStyle(&document, change, {{L"Effect_001"}}, {image}), 1);
    EXPECT_EQ(GetBitmapEffects(Data(image)), (BitmapEffectStack{{kInvert, L"a", true}, {kRefuse, L"changed", true}}));
}

TEST_F(BitmapEffectsTest, StoredFormsThatCannotBeReadGiveNoEffects) {
    // Covers a bad leading flag, missing fields, an empty id and a line break with nothing after
    // it. The last text has a readable first line, which must not survive the broken second one.
    for (const wchar_t* text : {L"", L"2 x y", L"1", L"1  params", L"1 id", L"x id p", L"1 id p\n", L"1 a b\n0"}) {
        SCOPED_TRACE(testing::Message() << QvoString(text).ToUtf8());
        // Works on a copy of the node's data, so the document stays as it was.
        NodeData data = Data(image);
        data.properties.edit()[kStackedBitmapEffects.c_str()] = text;
        EXPECT_TRUE(GetBitmapEffects(data).empty());
        EXPECT_FALSE(IsEffectsOnNode(data));
    }
    NodeData data = Data(image);
    // A blank in the id or a line break in the parameters would collide with the separators of the
    // stored text, so setting them fails. The third call is one effect over the limit.
    EXPECT_FALSE(SetBitmapEffects(data, {{L"two words", L"", true}}));
    EXPECT_FALSE(SetBitmapEffects(data, {{kInvert, L"line\nbreak", true}}));
    EXPECT_FALSE(SetBitmapEffects(data, BitmapEffectStack(kMaxBitmapEffects + 1, {kInvert, L"", true})));
    Styles::Style gap(kStackedBitmapEffects);
    gap.SetProperty(L"Effect_001", L"1 id p");
    EXPECT_TRUE(BitmapEffectsFromStyle(gap).empty()) << "numbering starts at 0";
}

TEST_F(BitmapEffectsTest, StackedEffectsApplyToEmbeddedBitmapsOnly) {
    EXPECT_TRUE(IsStyleCategoryApplicable(&document, image, kStackedBitmapEffects, true));
    EXPECT_FALSE(IsStyleCategoryApplicable(&document, image, L"fill", true));
    EXPECT_FALSE(IsStyleCategoryApplicable(&document, box, kStackedBitmapEffects, true));
    TRANSACTION* change = TRACreateTransaction(&document, TransactionKind::kObjectProperties);
    // Turning the same image into a DeviceN bitmap takes away its right to stacked effects, so the
    // check depends on the bitmap's content as well as the object type.
    model->ModifyData(image, [](NodeData& d) { SetDeviceNBitmap(d, true); });
    ASSERT_TRUE(TRALogTransaction(change));
    EXPECT_FALSE(IsStyleCategoryApplicable(&document, image, kStackedBitmapEffects, true));
    EXPECT_FALSE(GetObjectStyle(&document, image, kStackedBitmapEffects, true));
}

TEST_F(BitmapEffectsTest, ACommittedResultReplacesThePixelsAsOneStep) {
    const NodeData before = Data(image);
    BmpFxRecord same;
    same.name = L"Negative";
    // No node is set on this record, so the result goes to the selected image. It has the bitmap's
    // own 2 x 1 size, hence 0x40 replaces each colour byte while the alphas ff and 80 stay.
    same.result = Raster(RIP_TYPE_RGB, 2, 1, 0x40);
    ASSERT_EQ(LogBmpFxTransaction(&document, same), 1);
    EXPECT_EQ(manager->GetUndoType(), TransactionKind::kBmpFx);
    EXPECT_EQ(manager->GetUndoNames().front(), QvoString(L"Negative"));
    EXPECT_EQ(Data(image).geometry.bitmap->pixels.get(), (std::vector<std::uint32_t>{0x404040ff, 0x40404080}))
        << "the same size keeps the bitmap's alpha";
    EXPECT_EQ(LogBmpFxTransaction(&document, same), 0) << "nothing changed";

    // A larger result one pixel to the left and below, with an alpha of its own.
    BmpFxRecord grown;
    // Position and size count in bitmap pixels. The image spans 20 units over 2 pixels, so a pixel
    // is 10 units: -1 moves the corner by -10, and 4 x 3 pixels make a box of 40 x 30.
    grown.hasPosition = true, grown.left = -1, grown.bottom = -1, grown.node = image;
    grown.result = Raster(RIP_TYPE_GRAY, 4, 3, 0x20);
    grown.alpha = Raster(RIP_TYPE_MASK, 4, 3, 0x10);
    // With nothing selected, the node in the record alone has to lead to the image.
    model->DeselectAll();
    ASSERT_EQ(LogBmpFxTransaction(&document, grown), 1);
    const Geometry& g = Data(image).geometry;
    EXPECT_EQ((std::vector<double>{g.x, g.y, g.w, g.h}), (std::vector<double>{before.geometry.x - 10, before.geometry.y - 10, 40, 30}));
    // The single grey value 0x20 is spread over red, green and blue, and the mask supplies alpha
    // 0x10, for all 4 * 3 = 12 pixels.
    EXPECT_EQ(g.bitmap->pixels.get(), std::vector<std::uint32_t>(12, 0x20202010));

    BmpFxRecord wrong;
    wrong.node = box;
    wrong.result = Raster(RIP_TYPE_RGB, 2, 1, 0);
    EXPECT_EQ(LogBmpFxTransaction(&document, wrong), 0) << "not a bitmap";
    wrong.node = image;
    wrong.result = Raster(RIP_TYPE_CMYK, 2, 1, 0);
    EXPECT_EQ(LogBmpFxTransaction(&document, wrong), 0) << "a raster type it cannot take";

    // Just two steps exist, one for each accepted result; the repeated and the refused records
    // added none.
    ASSERT_TRUE(manager->Undo());
    ASSERT_TRUE(manager->Undo());
    EXPECT_EQ(Data(image), before);
}

TEST_F(BitmapEffectsTest, ValidationRemovesAPluginGroupsBitmapOnceItsControlHasNoEffects) {
    TRANSACTION* add = TRACreateTransaction(&document, TransactionKind::kObjectCreate);
    NodeData groupData = SampleDrawing::Object(OBJ_PLUGIN_EFFECT);
    groupData.treeType = TREE_LINK_GROUP;
    LinkRecord link;
    link.kind = LinkRecord::PluginEffect;
    // The group refers to its control by object id. That makes the rectangle the control, and the
    // lookup below leads from it back to the group, while the image leads nowhere.
    link.controls = {Data(box).objectId};
    groupData.geometry.link = link;
    const WNodeHandle group = model->CreateNode(model->GetActiveLayer(), groupData);
    const WNodeHandle linked = model->CreateNode(group, SampleDrawing::Object(OBJ_BITMAP_IMAGE));
    ASSERT_TRUE(TRALogTransaction(add));
    EXPECT_EQ(LNKGetPluginEffectLinkGroup(box), group);
    EXPECT_FALSE(LNKGetPluginEffectLinkGroup(image));

    std::vector<WNodeHandle> removed;
    TRANSACTION* validate = TRACreateTransaction(&document, TransactionKind::kBitmapEffects);
    // The rectangle carries no effects, so the bitmap inside the group has lost its purpose and is
    // removed. This runs within an open transaction, which is why a single undo can bring the same
    // node back to life.
    EXPECT_TRUE(EFCValidateLogicalBitmapPath(box, true, [&](const WNodeHandle& node) { removed.push_back(node); }, nullptr));
    ASSERT_TRUE(TRALogTransaction(validate));
    EXPECT_EQ(removed, std::vector<WNodeHandle>{linked});
    EXPECT_FALSE(CDrawModel::IsAlive(linked));
    ASSERT_TRUE(manager->Undo());
    EXPECT_TRUE(CDrawModel::IsAlive(linked));
}

TEST_F(BitmapEffectsTest, TheTurnOfAResultRotatesTheSelection) {
    // The angle counts in millionths of a degree: 90000000 matches a rotation by 90 about the
    // point (10, 5). An angle of 0 is refused at the end.
    ASSERT_TRUE(LogDistortRotate(&document, 90000000, {10, 5}, false));
    EXPECT_EQ(manager->GetUndoType(), TransactionKind::kTransform);
    const MATRIX expected = MATRIX::Rotation(90, 10, 5);
    EXPECT_NEAR(Data(image).matrix.ApplyX(0, 0), expected.ApplyX(0, 0), 1e-9);
    EXPECT_NEAR(Data(image).matrix.ApplyY(0, 0), expected.ApplyY(0, 0), 1e-9);
    EXPECT_FALSE(LogDistortRotate(&document, 0, {0, 0}, false));
}

}  // namespace
