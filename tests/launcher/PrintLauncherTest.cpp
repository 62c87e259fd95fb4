/*
 * Runs the launcher in a temporary home and judges it by the files and console output it leaves.
 * One test plays the print example and inspects the PDF, the dialog's lines and the exported
 * bitmap. The other puts its own script ahead of the real mail program on PATH and learns from
 * that script's log which file was attached. Both look at the results only once the launcher has
 * ended with exit code 0.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "LauncherRun.h"
#include "Filter/BitmapCodec.h"
#include "platform/Utilities/TempHome.h"

namespace {

// A file that cannot be opened gives an empty string, so a missing output shows up as zero pages
// or a failed search.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// "/Type /Page" is also the start of "/Type /Pages", the page tree's own node, so twelve
// characters are compared to leave that out: one of each counts as 1.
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
    // The shift drops the lowest byte and leaves 0xRRGGBB, so every pixel that is not pure white
    // counts.
    for (std::uint32_t pixel : image.pixels) drawn += (pixel >> 8) != 0xFFFFFFu;
    EXPECT_GT(drawn, 1000u) << "the export shows the shapes' outlines";
}

TEST(MailLauncher, TheMailFileIsAPrivateTemporaryFileRemovedAtExit) {
    TempHome home;
    // A stand-in mail program that notes its arguments and whether each is a file.
    const std::string bin = home.Path() + "/bin", log = home.Path() + "/mail.log";
    ASSERT_EQ(::mkdir(bin.c_str(), 0700), 0);
    // The unnamed stream closes at the end of the statement, so the script is complete before it
    // is made executable and run.
    std::ofstream(bin + "/xdg-email") << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; "
                                         "[ -f \"$a\" ] && printf 'file\\n'; done > '" << log << "'\n";
    ASSERT_EQ(::chmod((bin + "/xdg-email").c_str(), 0700), 0);
    std::ofstream(home.Path() + "/mail.qzs") << "answer ok\nAppDS New\ntool rectangle\nmouse down 120 120\n"
                                                "mouse up 260 220\nWDocCommandsDS OnFileSendMail\nanswer no\nquit\n";
    // Copied into a string because setenv may invalidate the pointer getenv returned.
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", (bin + ":" + oldPath).c_str(), 1);
    int exitCode = -1;
    const std::string output = RunLauncherIn(home.Path(), "--strict --script mail.qzs", &exitCode);
    ::setenv("PATH", oldPath.c_str(), 1);
    ASSERT_EQ(exitCode, 0) << output;

    const std::string mail = ReadFile(log);
    const size_t at = mail.find("--attach\n");
    ASSERT_NE(at, std::string::npos) << mail;
    // The marker with its line break is 9 characters long, so at + 9 starts the next logged
    // argument, which runs to the following line break.
    const std::string attached = mail.substr(at + 9, mail.find('\n', at + 9) - at - 9);
    EXPECT_EQ(attached.rfind(home.Path() + "/", 0), 0u) << "in the private temporary folder: " << attached;
    EXPECT_EQ(attached.substr(attached.rfind('/') + 1), "Graphic.jpg");
    EXPECT_NE(mail.find(attached + "\nfile\n"), std::string::npos) << "the file existed while mailing";
    struct stat info {};
    EXPECT_NE(::stat(attached.c_str(), &info), 0) << "removed at exit";
}
