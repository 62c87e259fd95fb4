/*
 * Checks process-wide state through the Win32 calls that read it: command line, temp path, key
 * state and modules. Where a test changes that state, it does so through QvoWin32 functions and
 * undoes it afterwards, because the state outlives the test.
 */
#include <gtest/gtest.h>

#include "Win32/Environment.h"
#include "Win32/Modules.h"

namespace {

class CommandLineTest : public ::testing::Test {
protected:
    void TearDown() override { QvoWin32::SetCommandLineArguments({}); }
};

TEST_F(CommandLineTest, TheRealCommandLineNamesThisProgram) {
    std::vector<QvoString> args = QvoWin32::GetCommandLineArguments();
    ASSERT_FALSE(args.empty());
    EXPECT_TRUE(args[0].Contains(L"qzcore_tests"));
}

TEST_F(CommandLineTest, AnOverrideIsQuotedWhereNeeded) {
    QvoWin32::SetCommandLineArguments({L"qzcore", L"My Drawing.pxe", L"-MIN", L"say \"hi\""});
    // A space or a quote in an argument puts it in quotes, and the inner quote gains a backslash.
    EXPECT_EQ(QvoString(GetCommandLineW()), QvoString(L"qzcore \"My Drawing.pxe\" -MIN \"say \\\"hi\\\"\""));
    EXPECT_EQ(QvoWin32::GetCommandLineArguments().size(), 4u);
}

TEST(TempPathTest, EndsInASeparatorAndRefusesASmallBuffer) {
    wchar_t buffer[512];
    DWORD n = GetTempPathW(512, buffer);
    ASSERT_GT(n, 0u);
    EXPECT_EQ(buffer[n - 1], L'/');
    wchar_t tiny[2];
    // A buffer that is too small returns the size needed with the terminator, hence n + 1.
    EXPECT_EQ(GetTempPathW(2, tiny), n + 1);
}

TEST(KeyStateTest, KeysHeldDownShowInTheHighBit) {
    EXPECT_GE(GetKeyState(VK_F8), 0);
    QvoWin32::SetKeyDown(VK_F8, true);
    EXPECT_LT(GetKeyState(VK_F8), 0);
    QvoWin32::ReleaseAllKeys();
    EXPECT_GE(GetKeyState(VK_F8), 0);
}

TEST(ModuleTest, TheMainProgramAndMissingLibraries) {
    EXPECT_NE(GetModuleHandleW(nullptr), nullptr);
    EXPECT_EQ(LoadLibraryW(L"msftedit.dll"), nullptr);
    EXPECT_TRUE(GetModuleFileName(nullptr).Contains(L"qzcore_tests"));
    HMODULE self = nullptr;
    // A static lies inside the program's own image, so its address leads back to this module; a
    // stack address would not.
    static int anchor = 0;
    ASSERT_TRUE(GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, reinterpret_cast<LPCWSTR>(&anchor), &self));
    EXPECT_NE(self, nullptr);
}

}  // namespace
