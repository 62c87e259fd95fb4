/*
 * Tests that files are passed to the xdg-email command and that failures reach the user as output
 * lines. A shell script put first on PATH plays the mail program: it writes its arguments to a
 * file and exits with a chosen code. The tests then compare the recorded arguments or search the
 * captured output.
 */
#include "services/SendTo/SendByMail.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "Framework/ConsoleOutput.h"
#include "ResourceLib/Resources.h"
#include "../../platform/Utilities/TempHome.h"

namespace fs = std::filesystem;

namespace {

// A mail program on a PATH of its own that records its arguments and exits
// with the code it is given.
class SendByMailTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
        m_bin = fs::path(home.Path()) / "bin";
        fs::create_directories(m_bin);
        ::setenv("PATH", (m_bin.string() + ":/usr/bin:/bin").c_str(), 1);
        // The sink captures this, so TearDown must take it out before the fixture is destroyed.
        Framework::SetOutputSink([this](const QvoString& line, Framework::OutputStream) { shown.push_back(line); });
        m_library = Framework::Resources::LoadResourceLibrary(L"QZCoreIntl");
        Framework::Resources::AddLegacyComponent(L"QZCore", m_library);
    }
    void TearDown() override {
        Framework::SetOutputSink(nullptr);
        // The component was registered with the library's handle, so it is removed before the
        // library is freed.
        Framework::Resources::RemoveLegacyComponent(L"QZCore");
        Framework::Resources::FreeResourceLibrary(m_library);
        ::setenv("PATH", m_oldPath.c_str(), 1);
    }
    void InstallMailProgram(int exitCode) {
        const fs::path program = m_bin / "xdg-email";
        // printf repeats its format for each argument, so the two arguments a and b c come out as
        // a|b c| and a space inside an argument stays visible.
        std::ofstream(program) << "#!/bin/sh\nprintf '%s|' \"$@\" > \"" << (m_bin / "args").string() << "\"\nexit "
                               << exitCode << "\n";
        ::chmod(program.c_str(), 0755);
    }
    std::string Arguments() const {
        std::ifstream in(m_bin / "args");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    bool ShownContains(const char* text) const {
        for (const QvoString& line : shown)
            if (line.ToUtf8().find(text) != std::string::npos) return true;
        return false;
    }

    TempHome home;
    std::vector<QvoString> shown;

private:
    HMODULE m_library = nullptr;
    std::string m_oldPath;
    fs::path m_bin;
};

}  // namespace

TEST_F(SendByMailTest, AttachesEveryFileAndNamesTheSubject) {
    InstallMailProgram(0);
    const std::string a = home.Path() + "/a.pst", b = home.Path() + "/b b.pst";
    std::ofstream(a) << "a";
    std::ofstream(b) << "b";
    // The empty name in the middle must yield no --attach, and b b.pst must arrive as one argument
    // despite its space.
    SendFilesByMail({QvoString::FromUtf8(a), QvoString(), QvoString::FromUtf8(b)}, L"QZCore preset files...");
    EXPECT_EQ(Arguments(), "--utf8|--subject|QZCore preset files...|--attach|" + a + "|--attach|" + b + "|");
    EXPECT_FALSE(ShownContains("mail program"));
}

TEST_F(SendByMailTest, FailuresAreShown) {
    SendFilesByMail({}, L"s");
    EXPECT_TRUE(ShownContains("No mail program was found"));
    shown.clear();
    InstallMailProgram(4);
    SendFilesByMail({}, L"s");
    EXPECT_TRUE(ShownContains("could not be handed to the mail program"));
    shown.clear();
    InstallMailProgram(0);
    // The script would exit with 0 here, so the message has to come from the file that does not
    // exist.
    SendFilesByMail({QvoString::FromUtf8(home.Path() + "/missing.pst")}, L"s");
    EXPECT_TRUE(ShownContains("could not be handed to the mail program"));
}
