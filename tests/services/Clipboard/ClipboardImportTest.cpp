#include <gtest/gtest.h>

#include <dirent.h>

#include "../../AppFrameWork/Paste/PasteTestData.h"
#include "AppFrameWork/QZApp/DocsTestFixture.h"
#include "DocEngine/DrawModel.h"
#include "Utilities/Path.h"
#include "services/Clipboard/ClipboardImport.h"

using namespace QvoClip;

namespace {

class ClipboardImportTest : public DocsTest {
protected:
    void SetUp() override {
        DocsTest::SetUp();
        document = app->CreateBlankDocument();
        ASSERT_NE(document, nullptr);
        ASSERT_TRUE(PasteTestData::WritePicture(home.File("red.png"), 3, 2));
        png = PasteTestData::ReadBytes(home.File("red.png"));
        ASSERT_FALSE(png.empty());
    }
    std::vector<WNodeHandle> Objects() {
        CDrawModel& model = *document->GetDrawModel();
        return model.GetChildren(model.GetActiveLayer());
    }
    // Files left in the temporary folder.
    static int TemporaryFiles() {
        int count = 0;
        if (DIR* dir = ::opendir(SystemIO::Path::GetTempFolder().ToUtf8().c_str())) {
            while (dirent* entry = ::readdir(dir)) count += entry->d_name[0] != '.';
            ::closedir(dir);
        }
        return count;
    }

    WQZDoc* document = nullptr;
    Bytes png;
};

TEST_F(ClipboardImportTest, APngBlockImportsWithItsFilterWithoutReadingTheHeader) {
    ClipboardImport result = ImportClipboardBitmap(document, formats::PNG(), &png);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->filterId, 802);
    ASSERT_EQ(result->nodes.size(), 1u);
    EXPECT_EQ(result->nodes[0].GetObjectType(), OBJ_BITMAP_IMAGE);
    EXPECT_EQ(Objects().size(), 1u);
    EXPECT_FALSE(Contains("ClipboardImport::ReadHeader"));
    EXPECT_EQ(TemporaryFiles(), 0);
}

TEST_F(ClipboardImportTest, OtherBlocksAreDetectedOrRefusedAndLeaveNoFile) {
    // A packed bitmap becomes a bitmap file whose filter is sensed; no
    // filter reads bitmap files, so nothing is imported.
    Bytes dib(40 + 4, 0);
    dib[0] = 40, dib[4] = 1, dib[8] = 1, dib[12] = 1, dib[14] = 32;
    EXPECT_FALSE(ImportClipboardBitmap(document, formats::DIB(), &dib).has_value());
    EXPECT_TRUE(Contains("ClipboardImport::ReadHeader"));
    EXPECT_FALSE(ImportClipboardBitmap(document, formats::RTF(), &png).has_value());
    EXPECT_FALSE(ImportClipboardBitmap(document, 0, &png).has_value());
    Bytes broken = {0x89, 'P', 'N', 'G'};
    EXPECT_FALSE(ImportClipboardBitmap(document, formats::PNG(), &broken).has_value());
    EXPECT_TRUE(Objects().empty());
    EXPECT_EQ(TemporaryFiles(), 0);
    EXPECT_EQ(CountMessages(UserMessageKind::Error), 0);
}

TEST_F(ClipboardImportTest, NoTemporaryFileShowsTheError) {
    Arm("TMPCreateTmpFile");
    EXPECT_FALSE(ImportClipboardBitmap(document, formats::PNG(), &png).has_value());
    EXPECT_EQ(CountMessages(UserMessageKind::Error), 1);
}

TEST_F(ClipboardImportTest, BitmapEditorMediaImportThroughDetection) {
    ClipboardStorageMedium memory;
    memory.memory = png;
    ClipboardImport result = ImportBrimselClipboardMedium(document, memory);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->filterId, 802);

    ClipboardStorageMedium storage;
    storage.tymed = kTymedIStorage;
    storage.memory = png;  // not what a storage medium is read from
    EXPECT_FALSE(ImportBrimselClipboardMedium(document, storage).has_value());
    storage.contentStream = png;
    EXPECT_TRUE(ImportBrimselClipboardMedium(document, storage).has_value());

    EXPECT_FALSE(ImportBrimselClipboardMedium(document, ClipboardStorageMedium{}).has_value());
    EXPECT_EQ(Objects().size(), 2u);
    EXPECT_EQ(TemporaryFiles(), 0);
}

TEST_F(ClipboardImportTest, TechnicalDrawingDataNeedTheirFilter) {
    // Filter 1339 is not installed: the header yields nothing and the
    // import ends without touching the document.
    EXPECT_FALSE(ImportClipboardDataThroughFilter(document, &png).has_value());
    EXPECT_FALSE(ImportClipboardDataThroughFilter(document, nullptr).has_value());
    EXPECT_FALSE(ImportClipboardDataThroughFilter(nullptr, &png).has_value());
    EXPECT_TRUE(Objects().empty());
    EXPECT_EQ(TemporaryFiles(), 0);
}

}  // namespace
