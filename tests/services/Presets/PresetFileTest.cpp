/*
 * Follows a drawing profile preset through its life on disk: building its bytes, exporting it with
 * a thumbnail, reading it back, deleting it and refusing broken files. User replies are scripted
 * through AnswerQueue: a test pushes an answer, the next export or delete takes it, and an export
 * with nothing queued counts as cancelled. The queue, the description format and armed failures
 * are shared by the process, so TearDown clears them.
 */
#include "services/Presets/PresetFile.h"
#include "services/Presets/CompDecompUtility.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <limits>
#include <fstream>

#include "Framework/Answers.h"
#include "AppFrameWork/QZDoc2/DrawingProfile.h"
#include "Raster/RIPDib.h"
#include "Raster/RIPDraw.h"
#include "Utilities/CallJournal.h"
#include "Utilities/File.h"
#include "../../platform/Utilities/TempHome.h"

namespace {

using Framework::Answer;
using Framework::AnswerKind;
using Framework::AnswerQueue;

class PresetFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        AnswerQueue::Clear();
        // FormatDescription fills this pattern with the name and three whole numbers, so it must
        // be set before a description is built.
        CDrawingProfilePresetInfo::SetDescriptionFormat(L"%s %d %d %d");
    }
    void TearDown() override {
        AnswerQueue::Clear();
        QvoUtils::CallJournal::Instance().DisarmAll();
        CDrawingProfilePresetInfo::SetDescriptionFormat(QvoString());
    }

    // A 5 × 3 thumbnail: white with a red pixel at (1, 0) and a blue one at
    // (4, 2), counted from the top row.
    static RIPImage* Thumbnail() {
        RIPImage* image = RIPCreateImageEx(1, 5, 3, 100, 100, 0, RGB(255, 255, 255));
        *RIPGetBitmap(image).getAddr32(1, 0) = SkPremultiplyColor(SkColorSetRGB(255, 0, 0));
        *RIPGetBitmap(image).getAddr32(4, 2) = SkPremultiplyColor(SkColorSetRGB(0, 0, 255));
        // The image belongs to the caller. ThumbnailDataIsAPackedBitmap destroys its copy itself,
        // while the other tests hand theirs to SetImage and do not destroy it.
        return image;
    }

    // Queues the path first, because ExportPreset takes it as the user's choice of file. The
    // export also changes info: its name becomes the file name without extension. EXPECT is used
    // because ASSERT cannot stand in a function that returns a value.
    QvoString Export(CDrawingProfilePresetInfo& info, const char* name) {
        const QvoString path = home.File(name);
        AnswerQueue::Push(Answer{AnswerKind::File, path});
        EXPECT_EQ(info.ExportPreset(home.File("presets"), L"*.pst", L"Drawing profiles"), S_OK);
        return path;
    }

    TempHome home;
};

}  // namespace

TEST_F(PresetFileTest, APresetWithoutThumbnailIs52Bytes) {
    CDrawingProfilePresetInfo info;
    ArchiveStream stream;
    info.Write(stream);
    // These 52 bytes are the preset's own data without the archive prefix, which alone takes 39
    // bytes in an exported file.
    EXPECT_EQ(stream.GetBytes().size(), 52u);
    EXPECT_EQ(info.GetHeaderText(), L"Mavik Graphics10 4111 Preset File 1.000000");
}

// Angles are held in millionths of a degree and halves round away from zero. The first number
// shown fits 360 minus the first and third angles: 360 - 45 - 60 = 255, 360 + 3 - 0 = 363 and 360
// - 2 - 0 = 358. The second is the middle angle itself.
TEST_F(PresetFileTest, DescriptionFromNameAndWholeDegrees) {
    struct Case {
        std::array<int32_t, 3> angles;
        const wchar_t* description;
    } cases[] = {{{45000000, 30000000, 60000000}, L"Iso 255 30 -60"},
                 {{-2500000, 90000000, 0}, L"Iso 363 90 -180"},   // −2.5 rounds to −3
                 {{2499999, 90000000, 0}, L"Iso 358 90 -180"}};   // 2.499999 rounds to 2
    for (const Case& c : cases) {
        CDrawingProfilePresetInfo info;
        info.SetName(L"Iso");
        info.SetAngles(c.angles);
        info.FormatDescription();
        EXPECT_EQ(info.GetDescription(), c.description);
    }
}

TEST_F(PresetFileTest, ExportedPresetReadsBackWithItsThumbnail) {
    // Without the packing bridge the thumbnail is stored plain and must read back just the same.
    // The failing pass has to come last, since the failure stays armed until TearDown.
    for (bool bridgeMissing : {false, true}) {
        if (bridgeMissing) QvoUtils::CallJournal::Instance().ArmFailure("PXACPR");
        DrawingProfile profile(L"Iso");
        CDrawingProfilePresetInfo info(profile);
        info.GetThumbnail().SetImage(Thumbnail());
        const QvoString path = Export(info, bridgeMissing ? "plain.pst" : "packed.pst");
        EXPECT_EQ(info.GetName(), bridgeMissing ? L"plain" : L"packed");
        EXPECT_EQ(info.GetThumbnail().GetCompressed(), bridgeMissing ? 0u : 1u);

        std::unique_ptr<CDrawingProfilePresetInfo> read = CDrawingProfilePresetInfo::ReadPresetFile(path);
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->GetAngles(), info.GetAngles());
        EXPECT_EQ(read->GetValues(), info.GetValues());
        EXPECT_EQ(read->GetPath(), path);
        const RIPImage* image = read->GetThumbnail().GetImage();
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(RIPGetWidth(image), 5);
        // The cast only satisfies RIPGetBitmap, which wants a pointer to a non-const image; the
        // pixels are read and not changed.
        SkBitmap& pixels = RIPGetBitmap(const_cast<RIPImage*>(image));
        // Red in the top row and blue in the bottom row would show an image turned upside down as
        // well as swapped colour channels.
        EXPECT_EQ(pixels.getColor(1, 0), SkColorSetRGB(255, 0, 0));
        EXPECT_EQ(pixels.getColor(4, 2), SkColorSetRGB(0, 0, 255));
        EXPECT_EQ(pixels.getColor(0, 0), SkColorSetRGB(255, 255, 255));
    }
}

TEST_F(PresetFileTest, ThumbnailDataIsAPackedBitmap) {
    RIPImage* image = Thumbnail();
    const std::vector<uint8_t> dib = CPresetThumbnail::BuildBitmapData(image);
    ASSERT_EQ(dib.size(), 40u + RIPGetDataSize(image));
    // A row of 5 pixels takes 15 bytes and is padded to a multiple of 4, giving 16. Three rows
    // make 48, and with the 40-byte header the data is 88 bytes long.
    EXPECT_EQ(RIPGetDataSize(image), 3u * 16u);  // 5 × 3 bytes padded to 16
    // The low byte of the header's own size, which a bitmap header stores first, in little-endian
    // order.
    EXPECT_EQ(dib[0], 40);
    EXPECT_EQ(dib[14], 24);  // bits per pixel
    RIPImage* back = RIPCreateImageFromDIB_New(dib.data(), dib.size());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(RIPGetBitmap(back).getColor(1, 0), SkColorSetRGB(255, 0, 0));
    RIPDestroyImage(back);
    // One byte short is enough for a refusal: the pixel rows must be there in full.
    EXPECT_EQ(RIPCreateImageFromDIB_New(dib.data(), dib.size() - 1), nullptr);
    RIPDestroyImage(image);
}

TEST_F(PresetFileTest, DeletingTakesAYes) {
    CDrawingProfilePresetInfo info;
    const QvoString path = Export(info, "gone.pst");
    // Each delete uses up one answer, so it has to be queued just before the call. A No leaves the
    // file and reports failure, while a Yes also empties the path, so that info no longer points
    // to a deleted file.
    AnswerQueue::Push(Answer{AnswerKind::No, {}});
    EXPECT_EQ(info.DeletePresetFile(L"Delete %s?"), E_FAIL);
    EXPECT_TRUE(SystemIO::File::Exists(path));
    AnswerQueue::Push(Answer{AnswerKind::Yes, {}});
    EXPECT_EQ(info.DeletePresetFile(L"Delete %s?"), S_OK);
    EXPECT_FALSE(SystemIO::File::Exists(path));
    EXPECT_TRUE(info.GetPath().IsEmpty());
}

TEST_F(PresetFileTest, ExportCancelledFails) {
    CDrawingProfilePresetInfo info;
    EXPECT_EQ(info.ExportPreset(home.File("presets"), L"*.pst", L"Drawing profiles"), E_FAIL);
    EXPECT_TRUE(info.GetPath().IsEmpty());
}

TEST_F(PresetFileTest, BrokenFilesAreRefused) {
    CDrawingProfilePresetInfo info;
    info.GetThumbnail().SetImage(Thumbnail());
    std::string good;
    ASSERT_TRUE(SystemIO::File::ReadAll(Export(info, "good.pst"), good));
    // The payload starts at 8 + 2 + 25 + 4 = 39. The class name begins at offset 10, which is why
    // otherClass below changes exactly that byte.
    const size_t payloadAt = 8 + 2 + std::string("CDrawingProfilePresetInfo").size() + 4;
    // Overwrites the four bytes of the thumbnail size, 12 bytes into the payload, lowest byte
    // first: 0x7FFFFFF0 becomes F0 FF FF 7F. The data after it stays as it was, so the size no
    // longer matches.
    auto withThumbnailSize = [&](uint32_t size) {
        std::string bytes = good;
        for (int i = 0; i < 4; ++i) bytes[payloadAt + 12 + i] = char(size >> (8 * i));
        return bytes;
    };
    auto withLastScale = [&](double value) {  // the file ends with the Z scale
        std::string bytes = good;
        std::memcpy(bytes.data() + bytes.size() - 8, &value, 8);
        return bytes;
    };
    std::string otherClass = good;
    otherClass[10] = 'X';
    // The changes are kept small so that one check at a time is put to the test. The replaced
    // magic is 12 characters long and keeps the file's length, and three bytes too few are refused
    // just like two too many. One thumbnail size runs past the end of the file, the other is just
    // over the limit.
    struct Case {
        const char* name;
        std::string bytes;
    } cases[] = {{"empty", ""},
                 {"magic", "NOTANARCHIVE" + good.substr(12)},
                 {"truncated", good.substr(0, good.size() - 3)},
                 {"longer", good + "xx"},
                 {"class", otherClass},
                 {"thumbnail past the end", withThumbnailSize(0x7FFFFFF0)},
                 {"thumbnail too large", withThumbnailSize(uint32_t(CPresetThumbnail::kMaxStoredSize) + 1)},
                 {"scale not a number", withLastScale(std::numeric_limits<double>::quiet_NaN())},
                 {"infinite scale", withLastScale(std::numeric_limits<double>::infinity())}};
    for (const Case& c : cases) {
        const QvoString path = home.File("broken.pst");
        ASSERT_TRUE(SystemIO::File::WriteAll(path, c.bytes));
        EXPECT_EQ(CDrawingProfilePresetInfo::ReadPresetFile(path), nullptr) << c.name;
    }
    EXPECT_EQ(CDrawingProfilePresetInfo::ReadPresetFile(home.File("missing.pst")), nullptr);
}

// A packed block is refused by the size of the image it would unpack to,
// before it is unpacked: a few kilobytes may stand for many megabytes.
TEST_F(PresetFileTest, APackedBlockLargerThanAllowedIsNotUnpacked) {
    // Zeros pack extremely well, so a block under a hundredth of the size still stands for an
    // image 4096 bytes over the limit.
    const std::vector<uint8_t> plain(size_t(CPresetThumbnail::kMaxStoredSize) + 4096, 0);
    CCompDecompUtility bridge;
    const std::vector<uint8_t> packed = bridge.Compress(plain.data(), plain.size());
    ASSERT_FALSE(packed.empty());
    EXPECT_LT(packed.size(), plain.size() / 100);
    EXPECT_TRUE(bridge.Decompress(packed.data(), packed.size(), size_t(CPresetThumbnail::kMaxStoredSize)).empty());
    // The same block unpacks when the limit is raised, which shows that it is intact and that only
    // its size caused the refusal above.
    EXPECT_EQ(bridge.Decompress(packed.data(), packed.size(), plain.size() + 4096), plain);
}
