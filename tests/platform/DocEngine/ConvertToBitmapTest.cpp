#include <gtest/gtest.h>

#include "../DocEngine/EngineTest.h"
#include "../DocEngine/SampleDrawing.h"
#include "DocEngine/ConvertToBitmap.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/ObjectBounds.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"
#include "Math/Units.h"
#include "Raster/BitmapModes.h"

namespace {

constexpr double kInch = kUnitsPerInch;

NodeData Square(double x, std::uint32_t rgb) {
    NodeData data = SampleDrawing::Rectangle(x, 0, kInch, kInch);
    data.fill = Fill::Uniform(rgb);
    data.outline = Outline();
    return data;
}

// A red square and a blue one beside it, an inch each, both selected.
class ConvertToBitmapTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        TRANSACTION* add = TRACreateTransaction(&document, TransactionKind::kObjectCreate);
        red = model->CreateNode(model->GetActiveLayer(), Square(0, 0xff0000));
        blue = model->CreateNode(model->GetActiveLayer(), Square(kInch, 0x0000ff));
        ASSERT_TRUE(TRALogTransaction(add));
        manager->ClearHistory();
        model->ReplaceSelection({red, blue});
        settings.dpiX = 10;
    }
    bool Convert(bool each = false) {
        return settings.Prepare(&document, nullptr, WNodeHandle(), 0) && LogConvertToBitmap(&document, settings, each, nullptr);
    }
    const NodeData& Selected(size_t i = 0) const { return *model->GetData(model->GetSelection().at(i)); }
    static std::uint32_t Pixel(const NodeData& data, int x, int y) {
        const BitmapContent& b = data.geometry.bitmap.get();
        return b.pixels.get().at(size_t(y) * size_t(b.pixelWidth) + size_t(x));
    }
    WNodeHandle red, blue;
    PxaCore::ConvertToBitmap settings;
};

TEST_F(ConvertToBitmapTest, TheSelectionBecomesOneBitmapInOneStepThatUndoGivesBack) {
    ASSERT_TRUE(Convert());
    EXPECT_EQ(manager->GetUndoType(), TransactionKind::kConvertToBitmap);
    EXPECT_FALSE(CDrawModel::IsAlive(red));
    EXPECT_FALSE(CDrawModel::IsAlive(blue));
    ASSERT_EQ(model->GetSelectionCount(), 1);
    const NodeData& bitmap = Selected();
    EXPECT_EQ(bitmap.objectType, OBJ_BITMAP_IMAGE);
    const BitmapContent& b = bitmap.geometry.bitmap.get();
    EXPECT_EQ(b.pixelWidth, 20);
    EXPECT_EQ(b.pixelHeight, 10);
    EXPECT_DOUBLE_EQ(b.dpiX, 10);
    EXPECT_EQ(b.colorMode, BitmapModes::kRgb);
    // The rows run from the top; each square fills its half.
    EXPECT_EQ(Pixel(bitmap, 2, 0), 0xff0000ffu);
    EXPECT_EQ(Pixel(bitmap, 17, 9), 0x0000ffffu);
    const std::optional<DrawBox> box = ObjectWorldBounds(*model, model->GetFirstSelected());
    ASSERT_TRUE(box);
    EXPECT_NEAR(box->minX, 0, 1e-6);
    EXPECT_NEAR(box->maxX, 2 * kInch, 1e-6);
    EXPECT_NEAR(box->maxY, kInch, 1e-6);

    ASSERT_TRUE(manager->Undo());
    EXPECT_TRUE(CDrawModel::IsAlive(red));
    EXPECT_TRUE(CDrawModel::IsAlive(blue));
    EXPECT_EQ(model->GetSelection(), (std::vector<WNodeHandle>{red, blue}));
    ASSERT_TRUE(manager->Redo());
    EXPECT_EQ(model->GetSelectionCount(), 1);
    EXPECT_FALSE(CDrawModel::IsAlive(red));
}

TEST_F(ConvertToBitmapTest, EachObjectCanBecomeABitmapOfItsOwnInItsPlace) {
    TRANSACTION* add = TRACreateTransaction(&document, TransactionKind::kObjectCreate);
    const WNodeHandle top = model->CreateNode(model->GetActiveLayer(), Square(0, 0x00ff00));
    ASSERT_TRUE(TRALogTransaction(add));
    ASSERT_TRUE(Convert(true));
    ASSERT_EQ(model->GetSelectionCount(), 2);
    EXPECT_EQ(Selected(0).geometry.bitmap->pixelWidth, 10);
    EXPECT_EQ(Pixel(Selected(0), 5, 5), 0xff0000ffu);
    EXPECT_EQ(Pixel(Selected(1), 5, 5), 0x0000ffffu);
    // The stacking stays: the unconverted square is still on top of both.
    const std::vector<WNodeHandle> layer = model->GetChildren(model->GetActiveLayer());
    ASSERT_EQ(layer.size(), 3u);
    EXPECT_EQ(layer.back(), top);
    EXPECT_EQ(model->InStackingOrder(model->GetSelection()), model->GetSelection());
}

TEST_F(ConvertToBitmapTest, ColourModesAndTheBackgroundKeepTheLook) {
    struct Case {
        int mode;
        int colorMode;
        std::uint32_t redPixel;
    };
    const int grey = BitmapModes::GreyLevel(0xff0000ff);
    const std::uint32_t greyPixel = std::uint32_t(grey) * 0x01010100u | 0xff;
    const Case cases[] = {
        {PxaCore::ConvertToBitmap::kRgb, BitmapModes::kRgb, 0xff0000ffu},
        {PxaCore::ConvertToBitmap::kCmyk, BitmapModes::kCmyk, 0xff0000ffu},
        {PxaCore::ConvertToBitmap::kGrayscale, BitmapModes::kGrey, greyPixel},
        {PxaCore::ConvertToBitmap::kBlackWhite, BitmapModes::kBlackWhite, grey >= 128 ? 0xffffffffu : 0x000000ffu},
        {PxaCore::ConvertToBitmap::kPaletted, BitmapModes::kPaletted, 0xff0000ffu},
    };
    for (const Case& c : cases) {
        settings.colorMode = c.mode;
        ASSERT_TRUE(Convert()) << c.mode;
        EXPECT_EQ(Selected().geometry.bitmap->colorMode, c.colorMode) << c.mode;
        EXPECT_EQ(Pixel(Selected(), 2, 2), c.redPixel) << c.mode;
        ASSERT_TRUE(manager->Undo());
    }

    // Uncovered parts are transparent unless the background is to be white.
    TRANSACTION* move = TRACreateTransaction(&document, TransactionKind::kTransform);
    model->Transform(blue, MATRIX::Translation(0, kInch));
    ASSERT_TRUE(TRALogTransaction(move));
    model->ReplaceSelection({red, blue});
    settings.colorMode = PxaCore::ConvertToBitmap::kRgb;
    ASSERT_TRUE(Convert());
    EXPECT_EQ(Pixel(Selected(), 15, 15), 0x00000000u);
    ASSERT_TRUE(manager->Undo());
    settings.transparentBackground = false;
    ASSERT_TRUE(Convert());
    EXPECT_EQ(Pixel(Selected(), 15, 15), 0xffffffffu);
}

TEST_F(ConvertToBitmapTest, ATurnedOrMirroredBitmapNeedsResamplingAndOnlyItIsConverted) {
    TRANSACTION* add = TRACreateTransaction(&document, TransactionKind::kObjectCreate);
    const WNodeHandle upright = model->CreateNode(model->GetActiveLayer(), SampleDrawing::Bitmap(kInch, kInch, {0xff0000ff}));
    NodeData turnedData = SampleDrawing::Bitmap(kInch, kInch, {0x00ff00ff});
    turnedData.matrix = MATRIX::Rotation(30);
    const WNodeHandle turned = model->CreateNode(model->GetActiveLayer(), turnedData);
    NodeData mirroredData = SampleDrawing::Bitmap(kInch, kInch, {0x00ff00ff});
    mirroredData.matrix = MATRIX::Scaling(-1, 1);
    const WNodeHandle mirrored = model->CreateNode(model->GetActiveLayer(), mirroredData);
    NodeData scaledData = SampleDrawing::Bitmap(kInch, kInch, {0x00ff00ff});
    scaledData.matrix = MATRIX::Scaling(2, 0.5);
    const WNodeHandle scaled = model->CreateNode(model->GetActiveLayer(), scaledData);
    ASSERT_TRUE(TRALogTransaction(add));
    const struct {
        WNodeHandle node;
        bool needs;
    } cases[] = {{upright, false}, {turned, true}, {mirrored, true}, {scaled, false}, {red, false}};
    for (const auto& c : cases) EXPECT_EQ(PxaCore::ConvertToBitmap::NeedsResampling(*model, c.node), c.needs);

    model->ReplaceSelection({upright, turned});
    settings.onlyWhereNeeded = true;
    ASSERT_TRUE(Convert(true));
    EXPECT_TRUE(CDrawModel::IsAlive(upright));
    EXPECT_FALSE(CDrawModel::IsAlive(turned));
    ASSERT_EQ(model->GetSelectionCount(), 1);
    EXPECT_FALSE(PxaCore::ConvertToBitmap::NeedsResampling(*model, model->GetFirstSelected()));
    // The upright copy covers the turned square's box: green in the middle,
    // nothing in the corners the square left free.
    const BitmapContent& b = Selected().geometry.bitmap.get();
    EXPECT_EQ(Pixel(Selected(), b.pixelWidth / 2, b.pixelHeight / 2), 0x00ff00ffu);
    EXPECT_EQ(Pixel(Selected(), 0, 0) & 0xff, 0u);

    model->ReplaceSelection({upright});
    EXPECT_FALSE(Convert(true)) << "an upright bitmap needs nothing";
}

TEST_F(ConvertToBitmapTest, ABitmapMadeInsideAGroupLiesWhereItsSourcesWere) {
    TRANSACTION* group = TRACreateTransaction(&document, TransactionKind::kObjectCreate);
    const WNodeHandle holder = model->CreateNode(model->GetActiveLayer(), SampleDrawing::Object(OBJ_GROUP));
    model->MoveNode(red, holder);
    model->Transform(holder, MATRIX::Translation(kInch, 2 * kInch));
    ASSERT_TRUE(TRALogTransaction(group));
    model->ReplaceSelection({red});
    ASSERT_TRUE(Convert());
    const WNodeHandle bitmap = model->GetFirstSelected();
    EXPECT_EQ(model->GetParent(bitmap), holder);
    const std::optional<DrawBox> box = ObjectWorldBounds(*model, bitmap);
    ASSERT_TRUE(box);
    EXPECT_NEAR(box->minX, kInch, 1e-6);
    EXPECT_NEAR(box->minY, 2 * kInch, 1e-6);
    EXPECT_NEAR(box->maxX, 2 * kInch, 1e-6);
}

TEST_F(ConvertToBitmapTest, WhatCannotBeConvertedIsLeftAloneWithoutAStep) {
    const size_t steps = manager->GetUndoNames().size();
    model->DeselectAll();
    EXPECT_FALSE(Convert()) << "nothing selected";

    model->ReplaceSelection({red, blue});
    settings.dpiX = 1e6;
    EXPECT_FALSE(Convert()) << "far too many pixels";
    settings.dpiX = 0;
    EXPECT_FALSE(Convert()) << "no resolution";
    settings.dpiX = 10;

    ASSERT_TRUE(settings.Prepare(&document, nullptr, WNodeHandle(), 0));
    EXPECT_FALSE(LogConvertToBitmap(&document, settings, false, [](const WNodeHandle&) { return false; }));
    EXPECT_EQ(manager->GetUndoNames().size(), steps);

    // A locked object stays; the other is converted.
    TRANSACTION* lock = TRACreateTransaction(&document, TransactionKind::kObjectLock);
    model->ModifyData(red, [](NodeData& d) { d.lockKind = LOCK_ALL, d.flags |= NODE_LOCKED; });
    ASSERT_TRUE(TRALogTransaction(lock));
    settings.SetSpecificTargetNodes({red, blue});
    ASSERT_TRUE(Convert());
    EXPECT_TRUE(CDrawModel::IsAlive(red));
    EXPECT_FALSE(CDrawModel::IsAlive(blue));
}

}  // namespace
