/*
 * Takes the colour mask docker from its ten slots to the mask stored on a selected bitmap, and
 * through mask files and back. Colour and threshold edits go to the active slot, so a slot has to
 * be made active before it is edited. Dialogs take their answers from a queue that must be filled
 * before the call that opens them. The property change log shows which values the docker
 * announced, and in which order.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "DocEngine/BitmapMask.h"
#include "DocEngine/TransactionKinds.h"
#include "Framework/Answers.h"
#include "Utilities/CallJournal.h"
#include "Win32/Timers.h"
#include "dockers/BitmapColorMask/BitmapColorMaskSource.h"
#include "tests/AppFunctionalCore/DocumentInFrame.h"

namespace {

class BitmapColorMaskDSTest : public DocumentInFrame {
protected:
    void SetUp() override {
        DocumentInFrame::SetUp();
        CDrawModel& model = *document->GetDrawModel();
        // Builds a bitmap of two pixels by one. The pixel list must hold width times height
        // entries, here two.
        model.BeginChanges();
        NodeData data = SampleDrawing::Object(OBJ_BITMAP_IMAGE);
        data.geometry.w = 20, data.geometry.h = 10;
        BitmapContent& b = data.geometry.bitmap.edit();
        b.pixelWidth = 2, b.pixelHeight = 1;
        b.pixels = {0xff0000ff, 0x0000ffff};
        image = model.CreateNode(model.GetActiveLayer(), data);
        model.EndChanges();
        // The bitmap is selected before the docker's source is fetched, so applying is possible
        // from the start of each test.
        model.ReplaceSelection({image});
        IDataSource* source = frame->GetOrCreateDataSource(L"WBitmapColorMaskDS");
        ASSERT_NE(source, nullptr);
        docker = dynamic_cast<WBitmapColorMaskDS*>(source->GetDataSourceBase());
        ASSERT_NE(docker, nullptr);
        // The folder carries the name of the running test, so tests do not see each other's files.
        folder = std::filesystem::temp_directory_path() /
                 ("qzmaskds-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        Framework::AnswerQueue::Clear();
        std::filesystem::remove_all(folder);
        DocumentInFrame::TearDown();
    }
    // Checks the slot and gives it a colour through the colour dialog.
    void Prepare(size_t slot, const wchar_t* colour, double percent) {
        const WXmlNode item = docker->GetSlotItems()[slot];
        // This comes first because the colour and the threshold set below go to the active slot.
        docker->PutColumnActiveItem(item);
        // The item is added to the present list and the whole list is put back, so slots checked
        // earlier stay checked.
        WXmlNode checked = docker->GetCheckedObjectList();
        checked.AppendCopy(item);
        docker->PutCheckedObjectList(checked);
        Framework::AnswerQueue::Push({Framework::AnswerKind::Text, colour, {}});
        docker->OnColorEdit();
        docker->PutThreshold(percent);
    }
    // Reads the mask from the model on each call and is empty when the bitmap has none.
    std::optional<BMPMASKPROP> Mask() const { return GetBitmapMask(*document->GetDrawModel()->GetData(image)); }
    QvoString Path(const char* name) const { return QvoString::FromUtf8((folder / name).string()); }

    WBitmapColorMaskDS* docker = nullptr;
    WNodeHandle image;
    std::filesystem::path folder;
};

TEST_F(BitmapColorMaskDSTest, ApplyingMasksTheSelectedBitmapAsOneStepAndDeleteRemovesIt) {
    EXPECT_EQ(docker->GetSlotItems().size(), 10u);
    EXPECT_EQ(docker->GetApplyEnable(), 1);
    Prepare(1, L"#ff0000", 50);
    EXPECT_EQ(docker->GetSlots().slots[1].colour, MakeRgbColorSpec(255, 0, 0));
    docker->OnApply();
    const std::optional<BMPMASKPROP> mask = Mask();
    ASSERT_TRUE(mask);
    EXPECT_EQ(mask->GetNumColors(), 10);
    EXPECT_EQ(mask->mode, 1);
    // The threshold of 50 percent is stored on a scale of 256: 50 * 256 / 100 = 128. The mask
    // carries all ten slots, and the unchecked ones are only marked as not enabled.
    EXPECT_EQ(mask->entries[1], (BMPMASKPROP::Entry{MakeRgbColorSpec(255, 0, 0), 1, 128}));
    EXPECT_EQ(mask->entries[0].enabled, 0);
    EXPECT_EQ(document->GetTransactionMgr()->GetUndoType(), TransactionKind::kBitmapMask);
    EXPECT_EQ(docker->GetDeleteEnable(), 1);

    docker->OnDelete();
    EXPECT_FALSE(Mask());
    EXPECT_EQ(docker->GetDeleteEnable(), 0);
}

TEST_F(BitmapColorMaskDSTest, AMaskThatCouldNotBeAppliedCannotBeDeleted) {
    // The box is no bitmap, so applying has nothing to work on. DeleteEnable is announced all the
    // same.
    document->GetDrawModel()->ReplaceSelection({box});
    EXPECT_EQ(docker->GetApplyEnable(), 0);
    docker->OnApply();
    EXPECT_EQ(docker->GetDeleteEnable(), 0);
    EXPECT_EQ(docker->GetPropertyChangeLog().back(), L"DeleteEnable");
}

TEST_F(BitmapColorMaskDSTest, HideColorsAndShowColorsAreIndependent) {
    docker->PutHideColors(1);
    // The mode of the mask follows ShowColors alone: "ShowColors" gives 1 and "HideColors" gives
    // 0. The HideColors flag keeps its own value and changes neither.
    EXPECT_EQ(docker->GetShowColors(), L"ShowColors");
    docker->OnApply();
    EXPECT_EQ(Mask()->mode, 1);
    docker->PutShowColors(L"HideColors");
    EXPECT_EQ(docker->GetHideColors(), 1);
    docker->OnApply();
    EXPECT_EQ(Mask()->mode, 0);
}

TEST_F(BitmapColorMaskDSTest, SaveAndOpenThroughTheDialogsKeepTheSlotsAndTheFolder) {
    Prepare(2, L"cmyk 0 100 0 0", 33);
    const MaskSlots saved = docker->GetSlots();
    Framework::AnswerQueue::Push({Framework::AnswerKind::File, Path("set.ini"), {}});
    docker->OnSave();
    EXPECT_EQ(docker->GetLastFolder(), QvoString::FromUtf8(folder.string() + "/"));

    // The slot is overwritten first, so the values found after opening can only come from the
    // file.
    Prepare(2, L"#00ff00", 80);
    Framework::AnswerQueue::Push({Framework::AnswerKind::File, Path("set.ini"), {}});
    docker->OnOpen();
    const MaskSlots read = docker->GetSlots();
    // The tolerance survives the coarser scale of the file: 33 percent becomes 84, and 84 / 2.56 =
    // 32.8 rounds back to 33.
    EXPECT_EQ(read.slots[2].tolerance, 33);
    EXPECT_TRUE(read.slots[2].checked);
    EXPECT_EQ(read.slots[2].colour, (CLR_COLORSPEC{CLR_MODEL_CMYK255, {0, 255, 0, 0, 0}, {}}));
    EXPECT_EQ(docker->GetPropertyChangeLog().back(), L"ColumnsList,Threshold,ImageList,CheckedObjectList");

    // A broken file: the reason is shown and the slots stay.
    std::ofstream(folder / "bad.ini") << "[BITMAPCOLORMASK]\nMode=0\nColor0=0,1,2,3,0\nColor5=0,999,0,0,0\n";
    // Color0 in this file is valid and only Color5 is out of range, so a loader that filled the
    // slots while reading would have changed slot 0 before it failed.
    const size_t notices = docker->GetPropertyChangeLog().size();
    EXPECT_FALSE(docker->LoadMaskFile(document, Path("bad.ini")));
    EXPECT_EQ(docker->GetSlots(), read);
    EXPECT_EQ(docker->GetPropertyChangeLog().size(), notices);
}

TEST_F(BitmapColorMaskDSTest, ThePickerPreviewRunsOnTheFrameworkClockUntilAColourIsPicked) {
    docker->OnColorPick();
    EXPECT_TRUE(docker->IsPreviewRunning());
    EXPECT_TRUE(docker->GetEyedropper().IsActive());
    EXPECT_EQ(docker->GetEyedropper().GetMode(), 5);
    // Moves the framework's clock by one full preview period, so the timer comes due without any
    // real waiting.
    QvoWin32::FrameworkClock::Advance(WBitmapColorMaskDS::kPreviewPeriodMs);
    docker->OnColorPick();  // a second pick restarts the one timer
    EXPECT_TRUE(docker->IsPreviewRunning());
    docker->GetEyedropper().Click();
    EXPECT_FALSE(docker->GetEyedropper().IsActive());
}

}  // namespace
