// The documents example: an imported picture turned grey and back, the
// ellipse placed inside the rectangle, nudges, a revert to the saved file,
// a one-page print and an export of the drawing.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "DocEngine/CDrawlibDoc.h"
#include "Filter/BitmapCodec.h"
#include "LauncherRun.h"
#include "Math/Units.h"
#include "platform/Utilities/TempHome.h"

namespace {

// The page as the snapshots show it, inside its border and above the tabs.
constexpr int kPageLeft = 40, kPageTop = 40, kPageRight = 848, kPageBottom = 708;
// The script's view clicks land this far from the snapshot's corner.
constexpr int kViewOffset = 20;

bool Coloured(COLORREF c) { return GetRValue(c) != GetGValue(c) || GetGValue(c) != GetBValue(c); }

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

int PdfPages(const std::string& pdf) {
    int pages = 0;
    for (size_t at = pdf.find("/Type /Page"); at != std::string::npos; at = pdf.find("/Type /Page", at + 1))
        if (pdf.compare(at, 12, "/Type /Pages") != 0) ++pages;
    return pages;
}

// Dark pixels where the ellipse (220..380 x 180..320 in the view) lies
// beyond the rectangle (120..300 x 120..260).
int DarkBeyondTheRectangle(const Snapshot& shot) {
    int dark = 0;
    for (int y = 180 + kViewOffset; y <= 330 + kViewOffset; ++y)
        for (int x = 220 + kViewOffset; x <= 390 + kViewOffset; ++x)
            dark += (x > 304 + kViewOffset || y > 264 + kViewOffset) && shot.Dark(x, y);
    return dark;
}

}  // namespace

TEST(DocumentsLauncher, TheExampleTakesADocumentThroughItsCommands) {
    TempHome home;
    namespace fs = std::filesystem;
    fs::create_directory_symlink(fs::path(QZ_SOURCE_DIR) / "examples", fs::path(home.Path()) / "examples");
    int exitCode = -1;
    const std::string output = RunLauncherIn(home.Path(), "--strict --script examples/documents.qzs", &exitCode);
    ASSERT_EQ(exitCode, 0) << output;
    const std::string dir = home.Path() + "/";
    const Snapshot grey(dir + "documents-grey.png"), colour(dir + "documents-colour.png"),
        inside(dir + "documents-inside.png"), nudged(dir + "documents-nudged.png"),
        reverted(dir + "documents-reverted.png");
    ASSERT_TRUE(grey.Loaded() && colour.Loaded() && inside.Loaded() && nudged.Loaded() && reverted.Loaded())
        << output;

    // The picture: R = G = B once grey, its own colour again after the undo.
    DecodedBitmap picture;
    std::string error;
    ASSERT_TRUE(DecodeBitmapFile(QvoString::FromUtf8(std::string(QZ_SOURCE_DIR) + "/examples/picture.png"),
                                 picture, error))
        << error;
    const std::uint32_t first = picture.pixels.at(0);
    const COLORREF pictureColour = RGB(first >> 24, (first >> 16) & 0xFF, (first >> 8) & 0xFF);
    EXPECT_GE(colour.Count(pictureColour), picture.width * picture.height / 2) << "its colours come back";
    int picturePixels = 0;
    for (int y = kPageTop; y < kPageBottom; ++y)
        for (int x = kPageLeft; x < kPageRight; ++x) {
            if (!Coloured(colour.At(x, y))) continue;
            ++picturePixels;
            EXPECT_FALSE(Coloured(grey.At(x, y))) << "grey at " << x << "," << y;
        }
    EXPECT_GE(picturePixels, picture.width * picture.height / 2);

    EXPECT_GT(DarkBeyondTheRectangle(colour), 100) << "the ellipse reached past the rectangle";
    EXPECT_EQ(DarkBeyondTheRectangle(inside), 0) << "no ellipse pixels outside the rectangle";

    // Three nudges move the group right by three nudge distances; the
    // picture stays where it was.
    const double shift = DocUnits::ToScreenPixels(3 * CDrawlibDoc::kDefaultNudgeOffset);
    for (int y : {165, 230, 255}) {
        const int before = inside.FirstDarkInRow(y + kViewOffset, kPageLeft);
        const int after = nudged.FirstDarkInRow(y + kViewOffset, kPageLeft);
        ASSERT_GE(before, 0) << "row " << y;
        EXPECT_NEAR(after - before, shift, 1.0) << "row " << y;
    }
    EXPECT_EQ(nudged.Region(460, 150, 540, 210), inside.Region(460, 150, 540, 210));

    // The revert takes back the nudge made after saving, selection and all.
    EXPECT_EQ(reverted.Region(kPageLeft, kPageTop, kPageRight, kPageBottom),
              nudged.Region(kPageLeft, kPageTop, kPageRight, kPageBottom));

    EXPECT_EQ(PdfPages(ReadFile(dir + "print.pdf")), 1) << output;
    DecodedBitmap exported;
    ASSERT_TRUE(DecodeBitmapFile(QvoString::FromUtf8(dir + "export.png"), exported, error)) << error;
    size_t drawn = 0;
    for (std::uint32_t pixel : exported.pixels) drawn += (pixel >> 8) != 0xFFFFFFu;
    EXPECT_GT(drawn, 1000u) << "the export shows the drawing";
}
