/*
 * Runs the resource library against small .strings files and checks text lookup by GUID, lookup by
 * component name and legacy number, icon registration and use counting. The fixture makes a
 * temporary folder, points QZCORE_RESOURCES at it and calls ResetForTesting before the test body
 * runs. A test that needs texts writes its files first and then loads a library or asks for a
 * string. The loaded libraries and registered components are shared state, so the fixture resets
 * them again afterwards.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "ResourceLib/Resources.h"
#include "Utilities/File.h"
#include "Utilities/Path.h"

namespace {

using namespace Framework::Resources;

// A resource folder of the test's own, named by QZCORE_RESOURCES.
class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "qzcore-res-XXXXXX").string();
        // mkdtemp replaces the X characters inside the buffer it is given, so pattern itself holds
        // the final name after the call. That is why it must be a writable string.
        folder = ::mkdtemp(pattern.data()) ? pattern : std::string();
        ::setenv("QZCORE_RESOURCES", folder.c_str(), 1);
        ResetForTesting();
    }
    void TearDown() override {
        ResetForTesting();
        ::unsetenv("QZCORE_RESOURCES");
        // With an error code passed, remove_all reports a failed cleanup there instead of throwing
        // out of TearDown.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    void Write(const char* name, const std::string& text) { std::ofstream(folder + "/" + name) << text; }

    std::string folder;
};

TEST_F(ResourcesTest, StringsAreFoundByGuidWhateverTheCaseOrBraces) {
    Write("QZCoreIntl.strings",
          "# comment\n"
          "d6fc1f0f-664a-4932-ae3d-e9f86797914e = QZCore\n"
          "  2061EB5B-C753-4DC8-8106-E9172CABF1F8=Line one\\nLine two \\\\ end\n"
          "aea2b906-b7bc-4363-a00d-180a2ce62475 = Clone\\s\n"
          "this line has no equals sign\n");
    // The caller asks for a .dll name, while the file in the folder carries the .strings
    // extension.
    HMODULE library = LoadResourceLibrary(L"QZCoreIntl.dll");
    ASSERT_NE(library, nullptr);
    EXPECT_TRUE(IsResourceLibrary(library));
    EXPECT_EQ(GetString(L"d6fc1f0f-664a-4932-ae3d-e9f86797914e"), QvoString(L"QZCore"));
    EXPECT_EQ(GetString(L"{D6FC1F0F-664A-4932-AE3D-E9F86797914E}"), QvoString(L"QZCore"));
    // The file holds a backslash followed by n, which reads back as a line break, and a doubled
    // backslash, which reads back as one.
    EXPECT_EQ(GetString(L"2061eb5b-c753-4dc8-8106-e9172cabf1f8"), QvoString(L"Line one\nLine two \\ end"));
    // The \s escape gives a space at the end of a value: Clone\s becomes "Clone " with the space
    // kept.
    EXPECT_EQ(GetString(L"aea2b906-b7bc-4363-a00d-180a2ce62475"), QvoString(L"Clone "));
    EXPECT_TRUE(GetString(L"00000000-0000-0000-0000-000000000000").empty());
    EXPECT_TRUE(GetString(L"not a guid").empty());
}

// No LoadResourceLibrary call comes first here, so GetString alone must bring in QZCoreIntl.
TEST_F(ResourcesTest, TheCoreLibraryLoadsOnFirstNeed) {
    Write("QZCoreIntl.strings", "aea2b906-b7bc-4363-a00d-180a2ce62475 = Registering sounds...\n");
    EXPECT_EQ(GetString(L"aea2b906-b7bc-4363-a00d-180a2ce62475"), QvoString(L"Registering sounds..."));
}

TEST_F(ResourcesTest, AMissingLibraryGivesNoHandleAndEmptyTexts) {
    EXPECT_EQ(LoadResourceLibrary(L"QZCoreIntl.dll"), nullptr);
    EXPECT_TRUE(GetString(L"d6fc1f0f-664a-4932-ae3d-e9f86797914e").empty());
    EXPECT_TRUE(GetLegacyString(L"QZCore", 61840).empty());
}

TEST_F(ResourcesTest, LegacyNumbersGoThroughTheComponentsLibrary) {
    // A legacy lookup takes two steps: number 61840 leads to a GUID, and the GUID leads to the
    // text.
    Write("QZCoreIntl.strings",
          "legacy 61840 = 11111111-2222-3333-4444-555555555555\n"
          "11111111-2222-3333-4444-555555555555 = The mail library could not be loaded.\n");
    HMODULE library = LoadResourceLibrary(L"QZCoreIntl");
    ASSERT_TRUE(AddLegacyComponent(L"QZCoreIntl", library));
    // The component was registered as QZCoreIntl, so this also shows that its name matches in
    // another case.
    EXPECT_EQ(GetLegacyGuid(L"qzcoreintl", 61840), QvoString(L"11111111-2222-3333-4444-555555555555"));
    EXPECT_EQ(GetLegacyString(L"QZCoreIntl", 61840), QvoString(L"The mail library could not be loaded."));
    EXPECT_TRUE(GetLegacyString(L"QZCoreIntl", 1).empty());
    EXPECT_TRUE(GetLegacyString(L"Unknown", 61840).empty());
    RemoveLegacyComponent(L"QZCoreIntl");
    EXPECT_FALSE(HasLegacyComponent(L"QZCoreIntl"));
}

TEST_F(ResourcesTest, ComponentsNeedANameAndAModule) {
    EXPECT_FALSE(AddLegacyComponent(L"", reinterpret_cast<HMODULE>(uintptr_t{8})));
    EXPECT_FALSE(AddLegacyComponent(L"LoaderApplication", nullptr));
    // The value 8 is just a non-null handle that was never loaded. Registration accepts it and
    // hands the same value back.
    EXPECT_TRUE(AddLegacyComponent(L"LoaderApplication", reinterpret_cast<HMODULE>(uintptr_t{8})));
    EXPECT_EQ(GetLegacyComponent(L"LoaderApplication"), reinterpret_cast<HMODULE>(uintptr_t{8}));
}

TEST_F(ResourcesTest, IconMapsMakeTheirIdsKnown) {
    EXPECT_EQ(GetIcon(L"wksp_Default"), nullptr);
    RegistrarMapEntry entry{L"wksp_Default", 0, L"Default"};
    ASSERT_TRUE(AddLegacyResources(L"wkspIcon", &entry, 1, ResourceType::Icon));
    EXPECT_NE(GetIcon(L"wksp_Default"), nullptr);
}

TEST_F(ResourcesTest, ALibraryStaysLoadedUntilItsLastUseIsFreed) {
    Write("Extra.strings", "12345678-0000-0000-0000-000000000000 = extra\n");
    HMODULE first = LoadResourceLibrary(L"Extra.dll");
    HMODULE second = LoadResourceLibrary(L"Extra.dll");
    // Loading the same name twice gives one handle with two uses, so the first free leaves the
    // text readable and the second unloads it.
    EXPECT_EQ(first, second);
    FreeResourceLibrary(first);
    EXPECT_EQ(GetString(L"12345678-0000-0000-0000-000000000000"), QvoString(L"extra"));
    FreeResourceLibrary(second);
    EXPECT_FALSE(IsResourceLibrary(first));
}

}  // namespace
