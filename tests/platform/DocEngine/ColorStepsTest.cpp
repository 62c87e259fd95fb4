#include <gtest/gtest.h>

#include <cairo.h>

#include "../DocEngine/EngineTest.h"
#include "../DocEngine/SampleDrawing.h"
#include "DocEngine/BitmapMask.h"
#include "DocEngine/ColorSteps.h"
#include "DocEngine/DocFileIO.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/DrawRenderer.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"

namespace {

class ColorStepsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        TRANSACTION* add = TRACreateTransaction(&document, TransactionKind::kObjectCreate);
        box = model->CreateNode(model->GetActiveLayer(), SampleDrawing::Rectangle(0, 0, 10, 10));
        NodeData data = SampleDrawing::Object(OBJ_BITMAP_IMAGE);
        data.geometry.w = 20, data.geometry.h = 10;
        BitmapContent& b = data.geometry.bitmap.edit();
        b.pixelWidth = 2, b.pixelHeight = 1;
        b.pixels = {0xff0000ff, 0x0000ffff};  // red, blue
        image = model->CreateNode(model->GetActiveLayer(), data);
        ASSERT_TRUE(TRALogTransaction(add));
        manager->ClearHistory();
        model->ReplaceSelection({box});
    }
    std::unique_ptr<CDrawModel> ReadBack() const {
        std::vector<unsigned char> bytes;
        EXPECT_EQ(WIOWriteDrawingToBuffer(*model, bytes), WIO_OK);
        return WIOReadDrawingFromBuffer(bytes);
    }
    const NodeData& Data(const WNodeHandle& node) const { return *model->GetData(node); }
    WNodeHandle box, image;
};

TEST_F(ColorStepsTest, ATemporaryTransactionIsDroppedOrKeptAsOneStep) {
    const Fill before = Data(box).fill;
    ASSERT_TRUE(manager->BeginTempTrans());
    EXPECT_FALSE(manager->BeginTempTrans()) << "no preview inside a preview";
    EXPECT_TRUE(DoFillTransactionWithFill(&document, Fill::Uniform(0x00ff00)));
    EXPECT_TRUE(manager->IsDoingTempTrans());
    EXPECT_EQ(Data(box).fill, Fill::Uniform(0x00ff00));
    EXPECT_TRUE(manager->EndTempTrans(false, -1));
    EXPECT_EQ(Data(box).fill, before);
    EXPECT_FALSE(manager->CanUndo());
    EXPECT_FALSE(manager->EndTempTrans(false, -1)) << "none runs";

    ASSERT_TRUE(manager->BeginTempTrans());
    DoFillTransactionWithFill(&document, Fill::Uniform(0x0000ff));
    EXPECT_TRUE(manager->EndTempTrans(true, TransactionKind::kFillColor));
    EXPECT_EQ(manager->GetUndoType(), TransactionKind::kFillColor);
    EXPECT_EQ(manager->GetUndoNames().size(), 1u);
    ASSERT_TRUE(manager->Undo());
    EXPECT_EQ(Data(box).fill, before);

    TRANSACTION* open = TRACreateTransaction(&document, TransactionKind::kFillColor);
    EXPECT_FALSE(manager->BeginTempTrans()) << "a preview cannot sit inside a step";
    TRACancelTransaction(open);
    ASSERT_TRUE(manager->BeginTempTrans());
    TRANSACTION* other = TRACreateTransaction(&document, TransactionKind::kFillColor);
    TRACancelTransaction(other);  // cancelling anything inside gives the preview back too
    EXPECT_FALSE(manager->IsDoingTempTrans());
}

TEST_F(ColorStepsTest, AnotherChangeAfterAPreviewEndsThePreviewInsteadOfJoiningIt) {
    const Fill before = Data(box).fill;
    ASSERT_TRUE(manager->BeginTempTrans());
    DoFillTransactionWithFill(&document, Fill::Uniform(0x00ff00));
    manager->SealTempTrans();
    model->ReplaceSelection({image});
    EXPECT_TRUE(DoOutlineTransaction(&document, Outline::Solid(20, 0x0000ff)));
    EXPECT_FALSE(manager->IsDoingTempTrans());
    EXPECT_EQ(Data(box).fill, before) << "the preview is gone";
    EXPECT_EQ(Data(image).outline, Outline::Solid(20, 0x0000ff)) << "the change is kept";
    EXPECT_EQ(manager->GetUndoNames().size(), 1u);
}

TEST_F(ColorStepsTest, ThePaletteKeepsEachColourOnceUndoesAndTravelsInTheFile) {
    EXPECT_TRUE(AddDocPaletteColor(&document, MakeRgbColorSpec(0x112233), L"Navy\tblue"));
    EXPECT_TRUE(AddDocPaletteColor(&document, MakeCmykColorSpec(0, 100, 100, 0), QvoString()));
    EXPECT_FALSE(AddDocPaletteColor(&document, MakeRgbColorSpec(0x112233), L"again"));
    EXPECT_FALSE(AddDocPaletteColor(&document, CLR_COLORSPEC(), QvoString()));
    const std::vector<DocPaletteColor> expected = {{MakeRgbColorSpec(0x112233), L"Navy blue"},
                                                   {MakeCmykColorSpec(0, 100, 100, 0), QvoString()}};
    EXPECT_EQ(GetDocPaletteColors(*model), expected);
    const std::unique_ptr<CDrawModel> read = ReadBack();
    ASSERT_TRUE(read);
    EXPECT_EQ(GetDocPaletteColors(*read), expected);
    ASSERT_TRUE(manager->Undo());
    EXPECT_EQ(GetDocPaletteColors(*model).size(), 1u);
}

TEST_F(ColorStepsTest, OutlineStepsChangeOnlyWhatTheyName) {
    model->ReplaceSelection({box, image});
    Outline red = Outline::Solid(50, 0xff0000);
    EXPECT_TRUE(DoOutlineTransaction(&document, red));
    Outline colour;
    colour.color = MakeRgbColorSpec(0x00ff00);
    EXPECT_TRUE(DoOutlineColorTransaction(&document, colour));
    EXPECT_EQ(Data(box).outline.width, 50);
    EXPECT_EQ(Data(box).outline.color, MakeRgbColorSpec(0x00ff00));
    EXPECT_FALSE(DoOutlineColorTransaction(&document, colour)) << "nothing changed: no step";
    EXPECT_EQ(manager->GetUndoNames().size(), 2u);
    EXPECT_FALSE(PresetPen(&document, kFirstOutlinePreset + 1));
}

// The bitmap drawn into a 2 x 1 surface: the alpha of each pixel.
std::vector<int> DrawnAlpha(const CDrawModel& model, const WNodeHandle& image) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 2, 1);
    cairo_t* cr = cairo_create(surface);
    cairo_translate(cr, 0, 1);
    cairo_scale(cr, 0.1, -0.1);
    DrawRenderer(model, RenderOptions{}).DrawObject(cr, *model.GetData(image), MATRIX());
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    const auto* pixels = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface));
    std::vector<int> alpha = {int(pixels[0] >> 24), int(pixels[1] >> 24)};
    cairo_surface_destroy(surface);
    return alpha;
}

TEST_F(ColorStepsTest, ABitmapMaskIsOneStepDrawnKeptInTheFileAndRemoved) {
    BMPMASKPROP mask;
    mask.SetNumColors(2);
    mask.entries[0] = {MakeRgbColorSpec(0xf00000), 1, 26};  // red within 10 %
    mask.entries[1] = {MakeRgbColorSpec(0x00ff00), 0, 0};
    EXPECT_EQ(LogBitmapMaskTransaction(&document, mask), 0) << "the selection is no bitmap";
    model->ReplaceSelection({image});
    ASSERT_EQ(LogBitmapMaskTransaction(&document, mask), 1);
    EXPECT_EQ(manager->GetUndoType(), TransactionKind::kBitmapMask);
    EXPECT_EQ(GetBitmapMask(Data(image)), mask);
    EXPECT_EQ(DrawnAlpha(*model, image), (std::vector<int>{0, 255})) << "hidden red";
    mask.mode = 1;
    ASSERT_EQ(LogBitmapMaskTransaction(&document, mask), 1);
    EXPECT_EQ(DrawnAlpha(*model, image), (std::vector<int>{255, 0})) << "only red shows";

    const std::unique_ptr<CDrawModel> read = ReadBack();
    ASSERT_TRUE(read);
    EXPECT_EQ(GetBitmapMask(*read->GetData(read->FindObject(Data(image).objectId))), mask);

    ASSERT_EQ(LogBitmapMaskTransaction(&document, BMPMASKPROP()), 1);
    EXPECT_FALSE(GetBitmapMask(Data(image)));
    EXPECT_EQ(DrawnAlpha(*model, image), (std::vector<int>{255, 255}));
    EXPECT_EQ(LogBitmapMaskTransaction(&document, BMPMASKPROP()), 0) << "nothing to remove";
    ASSERT_TRUE(manager->Undo());
    EXPECT_EQ(GetBitmapMask(Data(image)), mask);
}

TEST_F(ColorStepsTest, ADamagedStoredMaskReadsAsNone) {
    for (const wchar_t* text : {L"", L"2 0", L"1 0\n1 300 5,255,0,0,0,0", L"1 0\n1 10", L"1 0\nx y 5,1,2,3,0,0", L"1 0\n1 10 nonsense",
                                L"0 0\n"}) {
        SCOPED_TRACE(testing::Message() << QvoString(text).ToUtf8());
        NodeData data = Data(image);
        data.properties.edit()[L"BitmapColorMask"] = text;
        EXPECT_FALSE(GetBitmapMask(data));
    }
}

}  // namespace
