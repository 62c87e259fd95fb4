/*
 * Loads shared libraries by name or path and checks what is found, what fails and which error text
 * remains. The first test needs a Linux system that provides libm.so.6; the others work in a
 * temporary home.
 */
#include <gtest/gtest.h>

#include "Utilities/QvoLibrary.h"
#include "platform/Utilities/TempHome.h"

using QvoUtils::QvoLibrary;

TEST(QvoLibraryTest, LoadsASystemLibraryAndFindsItsExports) {
    QvoLibrary library(L"libm.so.6");
    ASSERT_TRUE(library.Load()) << library.GetLastError().ToUtf8();
    auto cosine = library.GetFunction<double (*)(double)>("cos");
    ASSERT_NE(cosine, nullptr);
    EXPECT_DOUBLE_EQ(cosine(0.0), 1.0);
    EXPECT_EQ(library.GetExport("no_such_export_here"), nullptr);
    library.Unload();
    EXPECT_FALSE(library.IsLoaded());
    // After Unload the lookup gives null even for a name found before, and the pointer in cosine
    // must no longer be called.
    EXPECT_EQ(library.GetExport("cos"), nullptr);
}

TEST(QvoLibraryTest, WithoutSystemPathsOnlyTheGivenFoldersAreSearched) {
    TempHome home;
    QvoLibrary library(L"libm.so.6");
    library.UseSystemSearchPaths(false);
    // The folder is empty, so the name that loads through the system paths in the first test has
    // to fail here.
    library.AddSearchPath(home.WidePath());
    EXPECT_FALSE(library.Load());
    EXPECT_FALSE(library.GetLastError().empty());
}

TEST(QvoLibraryTest, AFileThatIsNoLibraryFailsWithTheLoadersReason) {
    TempHome home;
    const QvoString path = home.File("fake.so");
    FILE* file = std::fopen(path.ToUtf8().c_str(), "w");
    ASSERT_NE(file, nullptr);
    std::fputs("not an object file", file);
    std::fclose(file);
    QvoLibrary library(path);
    EXPECT_FALSE(library.Load());
    EXPECT_TRUE(library.GetLastError().Contains(L"fake.so"));
    EXPECT_EQ(QvoLibrary::GetStandardLibFileExtension(), QvoString(L".so"));
}
