/*
 * Exercises reading and rewriting the file of document presets. A test writes a text to the path
 * in the temporary home, has DocDestinations load it together with the default preset and a name
 * for the custom entry, and then looks at the presets, the recently used list and the last GUID.
 * Saving depends on a file having been loaded: after a broken or missing one, two built-in presets
 * are on offer and Save returns false.
 */
#include "AppFrameWork/NewDocument/DocDestinations.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "AppFrameWork/NewDocument/DestinationsFixture.h"
#include "ResourceLib/Resources.h"

namespace {

namespace Names = DocDestinationNames;

TEST_F(DestinationsTest, ReadsPresetsWithTheirDefaultsAndTheBuiltInEntries) {
    Write(kDestinationsXml);
    DocDestinations file;
    QvoString error;
    ASSERT_TRUE(file.Load(path, defaultPreset, L"Custom", &error)) << error.ToUtf8();
    ASSERT_TRUE(file.IsLoaded());

    // The built-in default never comes from the file; the custom entry copies it.
    ASSERT_NE(file.Find(Names::DefaultPresetGuid), nullptr);
    EXPECT_EQ(*file.Find(Names::DefaultPresetGuid), defaultPreset);
    const DocumentPresetRecord* custom = file.Find(Names::CustomGuid);
    ASSERT_NE(custom, nullptr);
    EXPECT_EQ(custom->id, 0);
    EXPECT_EQ(custom->name, L"Custom");
    EXPECT_EQ(custom->width, defaultPreset.width);

    const DocumentPresetRecord* mine = file.Find(L"it's-\"mine\"");
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->name, L"Bob's \"Poster\"");  // the first of the GUID wins
    EXPECT_EQ(mine->width, 5080000);
    EXPECT_EQ(mine->colorMode, kColorModeRgb);
    EXPECT_EQ(mine->dpi, 150);
    EXPECT_EQ(mine->numberOfPages, 3);
    EXPECT_EQ(mine->previewMode, 3);  // "Draft" reads as normal
    EXPECT_EQ(mine->renderingIntent, 2);
    EXPECT_DOUBLE_EQ(mine->scale, 2.5);
    // The size with id -1 is dropped and the rest keep the file's order.
    EXPECT_EQ(mine->preferredPaperTypes, (std::vector<int>{3, 6}));

    const DocumentPresetRecord* shipped = file.Find(L"shipped-1");
    ASSERT_NE(shipped, nullptr);
    // Shipped presets take their localised name (the stored one without a text).
    const QvoString localised = Framework::Resources::GetLegacyString(L"QZCore", 32447 + 2);
    EXPECT_EQ(shipped->name, localised.IsEmpty() ? QvoString(L"ignored") : localised);
    EXPECT_EQ(shipped->previewMode, 1);

    const DocumentPresetRecord* bad = file.Find(L"bad-numbers");
    ASSERT_NE(bad, nullptr);
    // Values that cannot be used fall back one by one without losing the preset: "abc" becomes 300
    // dpi and 0 pages become 1. "12x" gives 0, not the 12 it starts with.
    EXPECT_EQ(bad->dpi, 300);
    EXPECT_EQ(bad->numberOfPages, 1);
    EXPECT_EQ(bad->width, 0);

    EXPECT_EQ(file.RecentlyUsed(), (std::vector<QvoString>{L"shipped-1", L"it's-\"mine\""}));
    QvoString last;
    ASSERT_TRUE(file.GetLastGuid(last));
    EXPECT_EQ(last, L"shipped-1");
}

TEST_F(DestinationsTest, RewritingKeepsWhatItDoesNotKnowAndReadsBackTheSame) {
    Write(kDestinationsXml);
    DocDestinations first;
    ASSERT_TRUE(first.Load(path, defaultPreset, L"Custom"));
    // Changes the list before saving, so the comparison after the second load shows that the edit
    // reached the file.
    DocDestinations::PushFront(first.RecentlyUsed(), QvoString(Names::DefaultPresetGuid));
    ASSERT_TRUE(first.Save(false, L"it's-\"mine\""));

    const std::string text = Read();
    EXPECT_NE(text.find("<extra note=\"kept too\""), std::string::npos);
    EXPECT_NE(text.find("future=\"kept\""), std::string::npos);
    EXPECT_NE(text.find("geoid=\"DE\""), std::string::npos);
    EXPECT_EQ(text.find("from file"), std::string::npos);  // the default preset is never written
    EXPECT_NE(text.find("preview=\"Normal\""), std::string::npos);
    EXPECT_NE(text.find("preview=\"Wireframe\""), std::string::npos);
    EXPECT_EQ(text.find("system="), std::string::npos);  // only plain preferred lists remain

    DocDestinations second;
    ASSERT_TRUE(second.Load(path, defaultPreset, L"Custom"));
    // The file now says "Normal" and "Wireframe" where it said "Draft" and "Simple Wireframe", so
    // this also needs both spellings to read as the same mode.
    EXPECT_EQ(second.Presets(), first.Presets());
    EXPECT_EQ(second.RecentlyUsed(), first.RecentlyUsed());
    QvoString last;
    ASSERT_TRUE(second.GetLastGuid(last));
    EXPECT_EQ(last, L"it's-\"mine\"");
}

struct BrokenFile {
    const char* name;
    const char* text;
};

class BrokenDestinations : public DestinationsTest, public ::testing::WithParamInterface<BrokenFile> {};

TEST_P(BrokenDestinations, AreReportedOfferOnlyTheBuiltInsAndAreNeverOverwritten) {
    Write(GetParam().text);
    DocDestinations file;
    QvoString error;
    EXPECT_FALSE(file.Load(path, defaultPreset, L"Custom", &error));
    EXPECT_NE(error.Find(L"DocDestinations.xml"), QvoString::npos) << error.ToUtf8();
    EXPECT_EQ(file.Presets().size(), 2u);
    EXPECT_EQ(file.RecentlyUsed(), (std::vector<QvoString>{Names::DefaultPresetGuid}));
    // Saving here would replace the user's text with little more than the built-in entries.
    EXPECT_FALSE(file.Save(false, Names::DefaultPresetGuid));
    EXPECT_EQ(Read(), GetParam().text);
}

// WrongRoot is well-formed XML, so it is turned down for its root element and not by the parser.
// Truncated stops inside a start tag.
INSTANTIATE_TEST_SUITE_P(
    DocDestinations, BrokenDestinations,
    ::testing::Values(BrokenFile{"NotXml", "this is not XML"},
                      BrokenFile{"Truncated", "<content><destinations><destination id=\"-1\""},
                      BrokenFile{"WrongRoot", "<presets><destinations/></presets>"},
                      BrokenFile{"Empty", ""}),
    [](const ::testing::TestParamInfo<BrokenFile>& info) { return std::string(info.param.name); });

TEST_F(DestinationsTest, AMissingFileIsNoErrorAndIsNeverCreated) {
    DocDestinations file;
    QvoString error;
    // Load reports success although it read nothing; IsLoaded is what tells this from a file that
    // was read.
    EXPECT_TRUE(file.Load(path, defaultPreset, L"Custom", &error));
    EXPECT_FALSE(file.IsLoaded());
    EXPECT_EQ(file.Presets().size(), 2u);
    EXPECT_FALSE(file.Save(false, Names::DefaultPresetGuid));
    EXPECT_FALSE(std::filesystem::exists(path.ToUtf8()));
}

TEST_F(DestinationsTest, TheCountryListedUnderLocalesChoosesItsPreferredList) {
    Write(kDestinationsXml);
    const char* old = std::getenv("LC_ALL");
    // Copied, because the setenv below may invalidate the pointer that getenv returned.
    const std::string saved = old ? old : "";
    ::setenv("LC_ALL", "de_DE.UTF-8", 1);
    DocDestinations file;
    file.Load(path, defaultPreset, L"Custom");
    // Restored before an ASSERT can leave the test. If the variable was not set before, it is
    // removed again.
    old ? ::setenv("LC_ALL", saved.c_str(), 1) : ::unsetenv("LC_ALL");
    ASSERT_NE(file.Find(L"shipped-1"), nullptr);
    // The sample maps DE to imperial, so the list with size 2 is taken and the metric one with
    // size 6 is not.
    EXPECT_EQ(file.Find(L"shipped-1")->preferredPaperTypes, (std::vector<int>{2}));
}

TEST(DocDestinationsList, PushFrontMovesToTheFrontAndKeepsTheLimit) {
    std::vector<int> list{1, 2, 3, 4, 5};
    // 3 is already in the list, so it moves and nothing drops out. 9 is new, so the last entry, 5,
    // goes. With a limit of 0 the list stays as it was instead of being emptied.
    DocDestinations::PushFront(list, 3);
    EXPECT_EQ(list, (std::vector<int>{3, 1, 2, 4, 5}));
    DocDestinations::PushFront(list, 9);
    EXPECT_EQ(list, (std::vector<int>{9, 3, 1, 2, 4}));
    DocDestinations::PushFront(list, 7, 0);
    EXPECT_EQ(list, (std::vector<int>{9, 3, 1, 2, 4}));
}

}  // namespace
