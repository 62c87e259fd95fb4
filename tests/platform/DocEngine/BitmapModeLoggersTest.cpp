/*
 * Checks that converting a bitmap's colour mode and resampling it each act on the selected image,
 * change its content and log one undo step. The fixture creates a two-pixel image, clears the
 * history and selects it. Most tests copy the content first, run a logger, and compare again after
 * an undo; others send the result through the file format or confirm that a refusal logs nothing.
 */
#include <gtest/gtest.h>

#include "DocEngine/BitmapLoggers.h"
#include "DocEngine/DocFileIO.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"
#include "../DocEngine/EngineTest.h"
#include "../DocEngine/SampleDrawing.h"

namespace {

using namespace BitmapModes;

class BitmapModeLoggersTest : public EngineTest {
public:
    void SetUp() override {
        EngineTest::SetUp();
        TRANSACTION* add = TRACreateTransaction(&document, TransactionKind::kObjectCreate);
        image = model->CreateNode(model->GetActiveLayer(), SampleDrawing::Bitmap(20, 10, {0xff0000ff, 0x2080c080}));
        ASSERT_TRUE(TRALogTransaction(add));
        manager->ClearHistory();
        model->ReplaceSelection({image});
    }
    // Returns a reference into the model, so a test that needs the old content must copy it before
    // running a logger.
    const BitmapContent& Bitmap() const { return model->GetData(image)->geometry.bitmap.get(); }
    WNodeHandle image;
};

TEST_F(BitmapModeLoggersTest, EachConversionKeepsItsModeAndUndoGivesTheColoursBack) {
    struct Case {
        const char* name;
        int conversion, mode;
        bool duotone, grey;
    };
    // The requested conversion and the stored mode can differ: a duotone is kept as kPaletted, and
    // the duotone flag alone tells it from an ordinary paletted bitmap.
    for (const Case& c : {Case{"grey", kGrey, kGrey, false, true}, Case{"black and white", kToBlackWhite, kBlackWhite, false, true},
                          Case{"paletted", kToPaletted, kPaletted, false, false},
                          Case{"duotone", kToDuotone, kPaletted, true, false}, Case{"cmyk", kCmyk, kCmyk, false, false},
                          Case{"lab", kLab, kLab, false, false}}) {
        SCOPED_TRACE(c.name);
        const BitmapContent before = Bitmap();
        BitmapConvertValues values;
        values.mode = c.conversion;
        ASSERT_EQ(LogBmpConvFxTransaction(&document, values), 1);
        EXPECT_EQ(Bitmap().colorMode, c.mode);
        EXPECT_EQ(Bitmap().duotone, c.duotone);
        for (std::uint32_t p : Bitmap().pixels.get()) {
            // Grey means that the red, green and blue bytes are equal; the alpha in the low byte
            // is left out here and checked below.
            if (c.grey) { EXPECT_TRUE((p >> 24) == ((p >> 16) & 0xFF) && (p >> 24) == ((p >> 8) & 0xFF)) << std::hex << p; }
        }
        EXPECT_EQ(Bitmap().pixels.get()[1] & 0xFF, 0x80u);  // alpha kept
        // Also resets the image, so each conversion starts from the original RGB pixels.
        ASSERT_TRUE(TRAUndo(&document));
        EXPECT_EQ(Bitmap(), before);
    }
}

TEST_F(BitmapModeLoggersTest, AConvertedBitmapComesBackFromTheFileInItsMode) {
    BitmapConvertValues values;
    values.mode = kToDuotone;
    ASSERT_EQ(LogBmpConvFxTransaction(&document, values), 1);
    std::vector<unsigned char> bytes;
    ASSERT_EQ(WIOWriteDrawingToBuffer(*model, bytes), WIO_OK);
    const std::unique_ptr<CDrawModel> read = WIOReadDrawingFromBuffer(bytes);
    ASSERT_TRUE(read);
    const NodeData* found = read->GetData(read->FindObject(model->GetData(image)->objectId));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->geometry.bitmap.get(), Bitmap());
}

TEST_F(BitmapModeLoggersTest, RefusedConversionsAndResamplesLogNothing) {
    BitmapConvertValues rgb;  // already RGB: nothing changes
    EXPECT_EQ(LogBmpConvFxTransaction(&document, rgb), 0);
    BitmapConvertValues unknown;
    unknown.mode = 2;
    EXPECT_EQ(LogBmpConvFxTransaction(&document, unknown), 0);
    // In turn: no width, the size the bitmap already has, a side that is too long, and sides that
    // come to 1.6 thousand million pixels together.
    for (const ResampleRecord& r : {ResampleRecord{0, 1}, ResampleRecord{2, 1}, ResampleRecord{70000, 1},
                                    ResampleRecord{40000, 40000}}) {
        EXPECT_EQ(LogBitmapResampleTransaction(&document, r), 0);
    }
    model->ReplaceSelection({});
    BitmapConvertValues grey;
    grey.mode = kGrey;
    EXPECT_EQ(LogBmpConvFxTransaction(&document, grey), 0);
    // One look at the history covers all the calls above, since SetUp left it empty.
    EXPECT_FALSE(manager->CanUndo());
}

TEST_F(BitmapModeLoggersTest, AResampledBitmapTakesTheSizeAndResolutionInItsBox) {
    const BitmapContent before = Bitmap();
    // Doubles the 2 x 1 pixels both ways and asks for a resolution of 300. The object's width must
    // still be 20 units, as just the pixels inside the box change.
    ResampleRecord record{4, 2, 300, 300};
    record.mode = 2;  // fast: the nearest pixel
    ASSERT_EQ(LogBitmapResampleTransaction(&document, record), 1);
    EXPECT_EQ(Bitmap().pixelWidth, 4);
    EXPECT_EQ(Bitmap().pixelHeight, 2);
    EXPECT_EQ(Bitmap().dpiX, 300);
    // Taking the nearest pixel blends nothing, so the first one is still exactly the original red.
    EXPECT_EQ(Bitmap().pixels.get().front(), 0xff0000ffu);
    EXPECT_DOUBLE_EQ(model->GetData(image)->geometry.w, 20);
    EXPECT_EQ(manager->GetUndoNames().size(), 1u);
    ASSERT_TRUE(TRAUndo(&document));
    EXPECT_EQ(Bitmap(), before);
}

}  // namespace
