/*
 * Drives the bitmap commands of a view through its data source, as the user interface would, and
 * checks the enabled states, the changed bitmap and the undo steps. AddBitmap makes and selects a
 * small bitmap and then clears the history, so that UndoSteps counts only what the command under
 * test logged. State and Run reach the source by property and command name. Dialogs take their
 * answers from a shared queue, which must be filled before the command runs.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "AppFrameWork/Commands/CommandPreferences.h"
#include "AppFrameWork/DocCommands/WAddBmpColorsDataSource.h"
#include "AppFrameWork/DocCommands/WManualBMPInflationDS.h"
#include "AppFrameWork/QZApp/ActiveViewTest.h"
#include "AppFrameWork/ViewCommands/ViewCommandSources.h"
#include "Binding/DataSourceAccess.h"
#include "DocEngine/DrawModel.h"
#include "Filter/BitmapCodec.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"
#include "Framework/Answers.h"
#include "Framework/DataContext.h"
#include "platform/DocEngine/UnitLiterals.h"

using namespace unit_literals;
using namespace BitmapModes;

namespace {

// The order is shared with the enabled arrays of the mode test, which are indexed alongside it. A
// new state needs a new column there and a larger array size.
const wchar_t* const kModeStates[] = {
    L"IsBitmapConvertToRGBEnabled",       L"IsBitmapConvertToCMYKEnabled", L"IsBitmapConvertToLABEnabled",
    L"IsBitmapConvertToGrayScaleEnabled", L"IsBitmapDuotoneEnabled",       L"IsBitmapConvertToPALEnabled",
    L"IsBitmapConvertToBWEnabled",
};

class BitmapCommandsTest : public ActiveViewTest {
protected:
    void SetUp() override {
        ActiveViewTest::SetUp();
        model = document->GetDrawModel();
        context = std::make_unique<Framework::DataContext>(L"Frame", L"frame", nullptr);
        // The context creates the source by its registered name, and the test keeps only a plain
        // pointer to it. That pointer must not be used after context.reset() in TearDown.
        IDataSource* found = context->GetOrCreateDataSource(L"WViewCommandsDS");
        ASSERT_NE(found, nullptr);
        source = dynamic_cast<WViewCommandsDS*>(found->GetDataSourceBase());
        ASSERT_NE(source, nullptr);
        Framework::AnswerQueue::Clear();
    }
    void TearDown() override {
        Framework::AnswerQueue::Clear();
        // The context goes before the base fixture takes down the view and document that its
        // source works on.
        context.reset();
        ActiveViewTest::TearDown();
    }
    // A 2 x 1 bitmap one inch wide in the mode, selected.
    WNodeHandle AddBitmap(int mode = kRgb, bool duotone = false, const wchar_t* linkedFile = L"") {
        TRANSACTION* t = TRACreateTransaction(document, TransactionKind::kObjectCreate);
        NodeData data;
        data.objectType = OBJ_BITMAP_IMAGE;
        // One inch by half an inch for 2 x 1 pixels gives 2 dots per inch both ways. The stored
        // 150 differs on purpose, so that a resample to the page's resolution can be seen.
        data.geometry.w = 1_in, data.geometry.h = 0.5_in;
        BitmapContent& b = data.geometry.bitmap.edit();
        b.pixelWidth = 2, b.pixelHeight = 1;
        // Each pixel is packed as red, green, blue and alpha from the highest byte down:
        // 0xff0000ff is opaque red.
        b.pixels = {0xff0000ff, 0x2080c0ff};
        b.dpiX = b.dpiY = 150;
        b.colorMode = mode, b.duotone = duotone, b.linkedFile = linkedFile;
        const WNodeHandle made = model->CreateNode(model->GetActiveLayer(), data);
        TRALogTransaction(t);
        // The new bitmap becomes the whole selection, so an earlier one stays in the document but
        // is no longer selected.
        model->ReplaceSelection({made});
        document->GetTransactionMgr()->ClearHistory();
        return made;
    }
    int State(const wchar_t* name) {
        // Properties are read as text. Anything but "1" counts as 0, and a failed read is reported
        // as well, so that an expected 0 cannot hide a misspelt name.
        const Binding::AccessResult read = Binding::GetProperty(*source, name);
        EXPECT_TRUE(read.ok);
        return read.value == L"1" ? 1 : 0;
    }
    // The ASSERT leaves only this helper when a command fails; the calling test is marked as
    // failed but runs on.
    void Run(const wchar_t* command) { ASSERT_TRUE(Binding::InvokeCommand(*source, command).ok); }
    void Answer(Framework::AnswerKind kind) { Framework::AnswerQueue::Push({kind, {}}); }
    // Returns a reference into the model. Take a copy, as the tests do with before, to compare
    // across a change.
    const BitmapContent& Bitmap(const WNodeHandle& node) { return model->GetData(node)->geometry.bitmap.get(); }
    int UndoSteps() const { return int(document->GetTransactionMgr()->GetUndoNames().size()); }

    CDrawModel* model = nullptr;
    std::unique_ptr<Framework::DataContext> context;
    WViewCommandsDS* source = nullptr;
};

}  // namespace

TEST_F(BitmapCommandsTest, TheModeStatesFollowTheSelectedBitmapsType) {
    // The states in kModeStates' order: RGB, CMYK, Lab, grey, duotone, paletted, black and white.
    struct Case {
        const char* name;
        int mode;
        bool duotone;
        std::array<int, 7> enabled;
    };
    for (const Case& c : {Case{"rgb", kRgb, false, {0, 1, 1, 1, 1, 1, 1}}, Case{"cmyk", kCmyk, false, {1, 0, 1, 1, 1, 1, 1}},
                          Case{"lab", kLab, false, {1, 1, 0, 1, 1, 1, 1}}, Case{"grey", kGrey, false, {1, 1, 1, 0, 1, 1, 1}},
                          Case{"black and white", kBlackWhite, false, {1, 1, 1, 1, 1, 1, 0}},
                          Case{"paletted", kPaletted, false, {1, 1, 1, 1, 1, 0, 1}},
                          Case{"paletted duotone", kPaletted, true, {1, 1, 1, 1, 1, 1, 1}}}) {
        SCOPED_TRACE(c.name);
        // Each pass adds another bitmap, but only the newest is selected and decides the states.
        AddBitmap(c.mode, c.duotone);
        for (size_t i = 0; i < std::size(kModeStates); ++i) EXPECT_EQ(State(kModeStates[i]), c.enabled[i]) << i;
        EXPECT_EQ(State(L"IsBitmapUpdateResolveLinkEnabled"), 0);
    }
}

TEST_F(BitmapCommandsTest, LinkedOrTwoBitmapsDisableEveryMode) {
    const WNodeHandle linked = AddBitmap(kRgb, false, L"/pictures/linked.png");
    for (const wchar_t* state : kModeStates) EXPECT_EQ(State(state), 0);
    EXPECT_EQ(State(L"IsBitmapUpdateResolveLinkEnabled"), 1);
    const WNodeHandle other = AddBitmap();
    // With two bitmaps selected even the link command is off, although one of them is linked.
    model->ReplaceSelection({linked, other});
    for (const wchar_t* state : kModeStates) EXPECT_EQ(State(state), 0);
    EXPECT_EQ(State(L"IsBitmapUpdateResolveLinkEnabled"), 0);
    Run(L"OnBitmapConvertToGrayScale");
    // The Ok is there in case the command opens its dialog after all: the conversion would then go
    // through and leave an undo step. If it is not used, TearDown clears it.
    Answer(Framework::AnswerKind::Ok);
    Run(L"OnBitmapConvertToBW");
    EXPECT_EQ(UndoSteps(), 0);

    model->ReplaceSelection({linked});
    Run(L"OnBitmapResolveLink");
    // Resolving drops the link path from the bitmap as one undoable step.
    EXPECT_TRUE(Bitmap(linked).linkedFile.IsEmpty());
    EXPECT_EQ(UndoSteps(), 1);
}

TEST_F(BitmapCommandsTest, ConvertToGreyThenUndoGivesTheColoursBack) {
    const WNodeHandle image = AddBitmap();
    const BitmapContent before = Bitmap(image);
    Run(L"OnBitmapConvertToGrayScale");
    EXPECT_EQ(Bitmap(image).colorMode, kGrey);
    // Grey pixels keep the four-byte layout with three equal colour bytes. The lowest byte, alpha,
    // is left out of the comparison.
    for (std::uint32_t p : Bitmap(image).pixels.get())
        EXPECT_TRUE((p >> 24) == ((p >> 16) & 0xFF) && (p >> 24) == ((p >> 8) & 0xFF));
    EXPECT_EQ(UndoSteps(), 1);
    EXPECT_EQ(State(L"IsBitmapConvertToGrayScaleEnabled"), 0);
    ASSERT_TRUE(TRAUndo(document));
    EXPECT_EQ(Bitmap(image), before);
}

TEST_F(BitmapCommandsTest, DialogsChangeTheBitmapOnlyWhenConfirmed) {
    const WNodeHandle image = AddBitmap();
    const BitmapContent before = Bitmap(image);
    struct Case {
        const wchar_t* command;
        int mode;
    };
    for (const Case& c : {Case{L"OnBitmapConvertToBW", kBlackWhite}, Case{L"OnBitmapConvertToPAL", kPaletted},
                          Case{L"OnBitmapDuotone", kPaletted}}) {
        SCOPED_TRACE(QvoString(c.command).ToUtf8());
        // Cancel comes first, while the bitmap is still untouched, so that any change can only
        // come from the cancelled dialog.
        Answer(Framework::AnswerKind::Cancel);
        Run(c.command);
        EXPECT_EQ(Bitmap(image), before);
        EXPECT_EQ(UndoSteps(), 0);
        Answer(Framework::AnswerKind::Ok);
        Run(c.command);
        EXPECT_EQ(Bitmap(image).colorMode, c.mode);
        // Undo gives the next case the original bitmap again, which its comparison with before
        // relies on.
        ASSERT_TRUE(TRAUndo(document));
        document->GetTransactionMgr()->ClearHistory();
    }
}

TEST_F(BitmapCommandsTest, ACancelledResampleKeepsTheResolutionAndAConfirmedOneTakesThePagesResolution) {
    const WNodeHandle image = AddBitmap();
    const BitmapContent before = Bitmap(image);
    Answer(Framework::AnswerKind::Cancel);
    Run(L"OnBitmapResample");
    EXPECT_EQ(Bitmap(image), before);
    EXPECT_EQ(Bitmap(image).dpiX, 150);
    EXPECT_EQ(UndoSteps(), 0);

    // Two pixels over one inch: 2 dots per inch as sized on the page.
    const ResampleRecord record = WViewCommandsDS::ResampleRecordFor(*model->GetData(image));
    EXPECT_EQ(record.width, 2);
    EXPECT_EQ(record.dpiX, 2);
    // The height gives the same figure: one pixel over half an inch is 2 dots per inch.
    EXPECT_EQ(record.dpiY, 2);
    Answer(Framework::AnswerKind::Ok);
    Run(L"OnBitmapResample");
    EXPECT_EQ(Bitmap(image).dpiX, 2);
    // The bitmap is already 2 x 1 pixels at that resolution, so only the stored resolution
    // changes, from 150 to 2.
    EXPECT_EQ(Bitmap(image).pixels, before.pixels);
    EXPECT_EQ(UndoSteps(), 1);
}

TEST_F(BitmapCommandsTest, AnInflationConfirmedWithTheSameSizeLogsNothing) {
    AddBitmap();
    Answer(Framework::AnswerKind::Ok);
    // The result tells whether the bitmap was changed, not whether the dialog was confirmed: the
    // Ok keeps the size offered, so it returns false.
    EXPECT_FALSE(RunManualBitmapInflation(*document, context.get()));
    EXPECT_EQ(UndoSteps(), 0);
}

TEST_F(BitmapCommandsTest, TheColoursDialogTakesTheMostFrequentColoursOfEachBitmap) {
    WAddBmpColorsDataSource empty;
    empty.SetDocument(document);
    empty.CollectUniqueBitmapColors();
    EXPECT_EQ(empty.GetBitmapCount(), 0);
    EXPECT_TRUE(empty.GetUniqueColors().empty());

    AddBitmap();
    AddBitmap();  // the same colours: listed once
    // The limit is static and shared by all sources, so the test saves it here and puts it back at
    // the end.
    const int kept = WAddBmpColorsDataSource::GetMaxColorsPerBitmap();
    WAddBmpColorsDataSource::SetMaxColorsPerBitmap(1);
    WAddBmpColorsDataSource source;
    source.SetDocument(document);
    source.Fill();
    // Only the second bitmap is selected, so a count of 2 shows that the whole document is
    // searched and not the selection.
    EXPECT_EQ(source.GetBitmapCount(), 2);
    // With a limit of 1 each bitmap gives one colour, and as both give the same one, the list
    // holds a single entry.
    ASSERT_EQ(source.GetUniqueColors().size(), 1u);
    EXPECT_EQ(source.GetSwatches().size(), 1u);
    source.SetNumberOfColorsPerBitmap(2.9);  // truncated: two colours, collected again
    EXPECT_EQ(WAddBmpColorsDataSource::GetMaxColorsPerBitmap(), 2);
    ASSERT_EQ(source.GetUniqueColors().size(), 2u);
    // Swatches newest first, each keyed by a new identifier.
    const std::vector<WXmlNode> items = source.GetBitmapColorsSample().GetChildren(L"container").front().GetChildren(L"item");
    ASSERT_EQ(items.size(), 2u);
    EXPECT_NE(items[0].GetAttribute(L"guid"), items[1].GetAttribute(L"guid"));
    // Item 0 belongs to the last colour found, index 1 of 2, because the sample lists them in
    // reverse.
    EXPECT_EQ(source.GetSwatches().at(items[0].GetAttribute(L"guid")), ColorToRgb(source.GetUniqueColors()[1].color));
    // The swatch images in the items' order; a refill makes a new list and
    // leaves the one a holder took as it was.
    const std::shared_ptr<_IMAGELIST> images = source.GetBitmapColorImageList();
    ASSERT_EQ(ImageList_GetImageCount(images.get()), 2);
    // Point 8, 8 is the middle of a 17 x 17 image, away from its edges. The mask drops the top
    // byte and leaves the colour.
    EXPECT_EQ(ImageList_GetPixel(images.get(), 0, 8, 8) & 0xFFFFFF, ColorToRgb(source.GetUniqueColors()[1].color));
    source.RunPostConstruct();
    EXPECT_EQ(Binding::GetProperty(source, L"BitmapColorImageList").value, L"2 images of 17 x 17");
    EXPECT_EQ(Binding::GetProperty(source, L"BitmapColorsSampleCellSize").value, L"16 16");
    source.SetNumberOfColorsPerBitmap(1);
    EXPECT_EQ(ImageList_GetImageCount(images.get()), 2);
    EXPECT_EQ(ImageList_GetImageCount(source.GetBitmapColorImageList().get()), 1);
    WAddBmpColorsDataSource::SetMaxColorsPerBitmap(kept);
}

TEST_F(BitmapCommandsTest, ALinkedBitmapIsReadAgainFromItsFile) {
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "qz-bitmap-link-update.png";
    std::string error;
    // The file is 1 x 2 pixels while AddBitmap makes 2 x 1, so the width alone shows whether the
    // file was read.
    ASSERT_TRUE(EncodePngFile(QvoString::FromUtf8(file.string()), {1, 2, {0x00ff00ffu, 0x0000ffffu}}, error)) << error;
    // Created as grey so that the switch to RGB on reading can be seen. The temporary string lasts
    // until the end of this statement, and AddBitmap stores the path in the bitmap before then.
    const WNodeHandle linked = AddBitmap(kGrey, false, QvoString::FromUtf8(file.string()).c_str());
    const BitmapContent before = Bitmap(linked);
    Run(L"OnBitmapUpdateFromLink");
    EXPECT_EQ(Bitmap(linked).pixelWidth, 1);
    EXPECT_EQ(Bitmap(linked).pixels.get(), (std::vector<std::uint32_t>{0x00ff00ffu, 0x0000ffffu}));
    EXPECT_EQ(Bitmap(linked).colorMode, kRgb);
    EXPECT_EQ(UndoSteps(), 1);
    Run(L"OnBitmapUpdateFromLink");  // the same pixels: no second step
    EXPECT_EQ(UndoSteps(), 1);
    ASSERT_TRUE(TRAUndo(document));
    // Undo has to restore the size, pixels, mode and link together, since the comparison covers
    // the whole content.
    EXPECT_EQ(Bitmap(linked), before);
    // Removed only after the undo, so that the last command meets a link whose file no longer
    // exists.
    std::filesystem::remove(file);

    Run(L"OnBitmapUpdateFromLink");  // the file is gone: reported, nothing changes
    EXPECT_EQ(Bitmap(linked), before);
}

TEST_F(BitmapCommandsTest, TheResamplePreferencesReachTheDialogWithinTheirRanges) {
    const WNodeHandle image = AddBitmap();
    ASSERT_TRUE(QZPrefs::ImageResampleMode.IsAttached());
    // The preferences outlive this test, so both values are kept and written back after the loop.
    const int mode = QZPrefs::ImageResampleMode, noise = QZPrefs::ImageResampleNoiseReduction;
    struct Case {
        int storedMode, storedNoise, mode, noise;
    };
    // An unknown mode falls back to 0, while noise reduction is moved to the nearest limit of -1
    // to 3. Stored 3 and 7 give mode 0 and noise 3; stored -1 and -5 give 0 and -1.
    for (const Case& c : {Case{1, 2, 1, 2}, Case{3, 7, 0, 3}, Case{-1, -5, 0, -1}}) {
        QZPrefs::ImageResampleMode = c.storedMode;
        QZPrefs::ImageResampleNoiseReduction = c.storedNoise;
        const ResampleRecord record = WViewCommandsDS::ResampleRecordFor(*model->GetData(image));
        EXPECT_EQ(record.mode, c.mode) << c.storedMode;
        EXPECT_EQ(record.noiseReduction, c.noise) << c.storedNoise;
    }
    QZPrefs::ImageResampleMode = mode;
    QZPrefs::ImageResampleNoiseReduction = noise;
}
