#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "LauncherRun.h"
#include "Filter/BitmapCodec.h"
#include "platform/Utilities/TempHome.h"

namespace {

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

}  // namespace

TEST(PrintLauncher, TheExamplePrintsOnePageAndExportsTheDrawing) {
    TempHome home;
    int exitCode = -1;
    const std::string output = RunLauncherIn(
        home.Path(), std::string("--strict --script '") + QZ_SOURCE_DIR + "/examples/print.qzs'", &exitCode);
    ASSERT_EQ(exitCode, 0) << output;
    EXPECT_EQ(PdfPages(ReadFile(home.Path() + "/print.pdf")), 1) << output;
    EXPECT_NE(output.find("Print.Copies = 2"), std::string::npos) << "the dialog's lines act on its settings";
    EXPECT_NE(output.find("[dialog] Print -> Cancel"), std::string::npos);

    DecodedBitmap image;
    std::string error;
    ASSERT_TRUE(DecodeBitmapFile(QvoString::FromUtf8(home.Path() + "/export.png"), image, error)) << error;
    size_t drawn = 0;
    for (std::uint32_t pixel : image.pixels) drawn += (pixel >> 8) != 0xFFFFFFu;
    EXPECT_GT(drawn, 1000u) << "the export shows the shapes' outlines";
}
