/*
 * Checks the small picture stored inside a saved drawing: that it matches what the renderer draws,
 * that it can be read without loading the drawing, and that a bad or absent one does not stop the
 * drawing from opening. Each test works on files in a temporary folder. Three of them save the
 * fixture's document and reopen it in a second one; the other writes containers by hand to reach
 * each reason for refusal.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DocFileIO.h"
#include "DocEngine/DocumentThumbnail.h"
#include "DocEngine/NativeContainer.h"
#include "Filter/BitmapCodec.h"
#include "SampleDrawing.h"

namespace {

class DocumentThumbnailFile : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here makes GoogleTest skip the test body, so no test runs without its
        // folder.
        ASSERT_FALSE(folder.path.empty());
        document.OnNewDocument();
    }
    std::string Path(const char* name) const { return folder.File(name).ToUtf8(); }
    // Declared before the document, so it is destroyed after it.
    SampleDrawing::TempFolder folder;
    CDrawlibDoc document;
};

TEST_F(DocumentThumbnailFile, ASavedDrawingKeepsItsPictureAndStillOpens) {
    CDrawModel& model = *document.GetDrawModel();
    model.BeginChanges();
    // Four times as wide as high, so a picture that lost the aspect would show in the comparison
    // of the sides below.
    NodeData wide = SampleDrawing::Rectangle(0, 0, 400000, 100000);
    wide.fill = Fill::Uniform(0x0000ffu);
    model.CreateNode(model.GetActiveLayer(), wide);
    model.EndChanges();
    ASSERT_EQ(WIOSaveTuzmarFile(&document, folder.File("wide.pxa")), WIO_OK);

    std::string png, error;
    ASSERT_TRUE(NativeContainer::ReadThumbnail(Path("wide.pxa"), png, error)) << error;
    // Compares the PNG byte for byte with a second rendering, so the renderer has to give the same
    // bytes each time for an unchanged model.
    EXPECT_EQ(png, DocumentThumbnail::RenderPng(model)) << "the picture as the renderer draws it";
    DecodedBitmap picture;
    ASSERT_TRUE(DecodeBitmap(reinterpret_cast<const unsigned char*>(png.data()), png.size(), picture, error)) << error;
    EXPECT_EQ(std::max(picture.width, picture.height), DocumentThumbnail::kPixels);
    EXPECT_GT(picture.width, picture.height) << "the aspect is kept";
    // Pixels lie row by row, so the middle is half the height times the width plus half the width.
    // The blue 0x0000ff comes back with an opaque low byte, as 0x0000ffff.
    const std::uint32_t middle = picture.pixels[size_t(picture.height / 2) * size_t(picture.width) + size_t(picture.width / 2)];
    EXPECT_EQ(middle, 0x0000FFFFu) << "the fill shows";

    CDrawlibDoc opened;
    EXPECT_EQ(WIOReadTuzmarFile(&opened, folder.File("wide.pxa")), WIO_OK);
}

TEST_F(DocumentThumbnailFile, ThePictureIsReadOnlyFromASoundDrawingContainer) {
    // Not a real drawing: the case "kept" still succeeds, which shows that the picture is read
    // without making sense of the document.
    const std::string xml = "<?xml version=\"1.0\"?><never-read/>";
    // Not a PNG either, so the entry is expected back just as it was written.
    const std::string picture(64, 'p');
    // Writes the three fixed entries followed by `more` and returns the path, so it can be called
    // inside the table of cases.
    auto container = [&](const char* name, const std::string& version, std::vector<NativeContainer::Entry> more) {
        std::vector<NativeContainer::Entry> entries = {
            {"mimetype", NativeContainer::kMimeType, true}, {"version", version, false}, {"document.xml", xml, false}};
        entries.insert(entries.end(), more.begin(), more.end());
        std::string error;
        EXPECT_TRUE(NativeContainer::WriteAtomically(Path(name), entries, error)) << error;
        return Path(name);
    };
    const std::string version = NativeContainer::VersionLine();
    // Filling the table writes the files, so all of them are there before the first check. The
    // oversized picture is just one byte over the limit, and `reason` is a piece of the expected
    // error text.
    const struct {
        const char* name;
        std::string path;
        bool read;
        const char* reason;
    } cases[] = {
        {"kept", container("kept.pxa", version, {{NativeContainer::kThumbnailEntry, picture, true}}), true, ""},
        {"none kept", container("none.pxa", version, {}), false, "has no Thumbnails/thumbnail.png"},
        {"beyond its bound",
         container("big.pxa", version,
                   {{NativeContainer::kThumbnailEntry, std::string(NativeContainer::kMaxThumbnailSize + 1, 'x'), false}}),
         false, "too large"},
        {"a newer drawing", container("newer.pxa", "QZDRAW 99.0\n", {{NativeContainer::kThumbnailEntry, picture, true}}),
         false, "newer version"},
        {"not a container", [&] {
             // Begins with the signature of a ZIP archive but has nothing valid behind it, so
             // looking at the first bytes alone would not be enough to refuse it.
             SampleDrawing::WriteBytes(folder.File("plain.pxa"), "PK\3\4 not really");
             return Path("plain.pxa");
         }(), false, "not a drawing"},
        {"no file", Path("missing.pxa"), false, "not a drawing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string png, error;
        EXPECT_EQ(NativeContainer::ReadThumbnail(c.path, png, error), c.read);
        if (c.read) EXPECT_EQ(png, picture);
        else EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

TEST_F(DocumentThumbnailFile, ADamagedPictureIsRefusedButTheDrawingStillOpens) {
    CDrawModel& model = *document.GetDrawModel();
    model.BeginChanges();
    model.CreateNode(model.GetActiveLayer(), SampleDrawing::Rectangle(0, 0, 100000, 100000));
    model.EndChanges();
    ASSERT_EQ(WIOSaveTuzmarFile(&document, folder.File("drawn.pxa")), WIO_OK);
    std::string bytes = SampleDrawing::ReadBytes(folder.File("drawn.pxa"));
    // Finding the signature in the raw file works only because the picture is stored uncompressed.
    const size_t picture = bytes.find("\x89PNG");
    ASSERT_NE(picture, std::string::npos) << "stored as it is";
    // Offset 40 lies behind the signature (8 bytes) and the header chunk (25 bytes), so the
    // picture still begins like a PNG. XOR with a value other than zero is sure to change the
    // byte, and the file keeps its length.
    bytes[picture + 40] = static_cast<char>(bytes[picture + 40] ^ 0x5a);
    SampleDrawing::WriteBytes(folder.File("drawn.pxa"), bytes);
    std::string png, error;
    EXPECT_FALSE(NativeContainer::ReadThumbnail(Path("drawn.pxa"), png, error));
    EXPECT_FALSE(error.empty());
    CDrawlibDoc opened;
    EXPECT_EQ(WIOReadTuzmarFile(&opened, folder.File("drawn.pxa")), WIO_OK) << "the picture is not the drawing";
}

TEST_F(DocumentThumbnailFile, ADrawingWithNothingToDrawKeepsNoPicture) {
    // An empty result stands for "no picture"; the saved file then has none to read, yet opens
    // like any other.
    EXPECT_TRUE(DocumentThumbnail::RenderPng(*document.GetDrawModel()).empty());
    ASSERT_EQ(WIOSaveTuzmarFile(&document, folder.File("blank.pxa")), WIO_OK);
    std::string png, error;
    EXPECT_FALSE(NativeContainer::ReadThumbnail(Path("blank.pxa"), png, error));
    CDrawlibDoc opened;
    EXPECT_EQ(WIOReadTuzmarFile(&opened, folder.File("blank.pxa")), WIO_OK);
}

}  // namespace
