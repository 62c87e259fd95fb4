/*
 * Exercises CPaperTypeMgr, which combines a fixed set of papers with custom and recently used ones
 * kept in a text file. Custom papers take the indexes from GetPredefinedCount upwards. The file is
 * read when a manager is constructed, so the tests write it first or build a second manager to see
 * what was stored. The last test calls the reader and writer of the file directly.
 */
#include <gtest/gtest.h>

#include <string>

#include "CommonUtil/PaperTypeMgr.h"
#include "CommonUtil/PaperTypeStore.h"
#include "CommonUtil/Units.h"
#include "Utilities/File.h"
#include "../Utilities/TempHome.h"

namespace {

constexpr const char* kGuid = "0b7e1f52-3c4d-4e5f-8a6b-7c8d9e0f1a2b";
// This has to be the identifier of a predefined paper. Otherwise the "recent twice" case below
// would be refused at its first recent line as unknown, and the repeat would go untested.
constexpr const char* kA4Guid = "1f1a6a0e-4c1b-4f0e-9d4e-2c6f0c6a0006";

class PaperTypeMgrTest : public ::testing::Test {
protected:
    // Declared before path, whose initialiser uses it; members are initialised in the order of
    // declaration.
    TempHome home;
    QvoString path = home.File("PaperTypes.txt");
    void Write(const std::string& bytes) { ASSERT_TRUE(SystemIO::File::WriteAll(path, bytes)); }
    std::string Read() const {
        std::string bytes;
        SystemIO::File::ReadAll(path, bytes);
        return bytes;
    }
};

TEST_F(PaperTypeMgrTest, PredefinedPapersAreFoundBySizeInEitherOrientation) {
    const CPaperTypeMgr papers{QvoString()};
    PaperInfo info;
    const double mm = kInternalUnitsPerMillimetre;
    // A5 is 148 by 210 mm, and it is found here lying on its side.
    EXPECT_EQ(papers.FindPredefinedPaper(210 * mm, 148 * mm, info), 7);
    EXPECT_EQ(info.name, L"A5");
    EXPECT_EQ(papers.FindPredefinedPaper(8.5 * kInternalUnitsPerInch, 11 * kInternalUnitsPerInch, info), 2);
    EXPECT_EQ(papers.FindPredefinedPaper(100, 100, info), -1);
    ASSERT_TRUE(papers.GetPaperInfoAt(CPaperTypeMgr::kPrinterPaper, info));
    EXPECT_FALSE(info.rotatable);
    const std::vector<int> order = papers.GetPaperOrder();
    EXPECT_EQ(order.back(), CPaperTypeMgr::kCustomPaper);
    EXPECT_EQ(std::count(order.begin(), order.end(), CPaperTypeMgr::kPrinterPaper), 0);
    // With no custom papers, the predefined count is one past the last index, and such an index
    // counts as hidden.
    EXPECT_TRUE(papers.IsHidden(papers.GetPredefinedCount()));
    EXPECT_EQ(papers.GetTypeFromInt(-3), CPaperTypeMgr::kCustomPaper);
}

TEST_F(PaperTypeMgrTest, CustomAndRecentPapersOutliveTheManagerInTheFile) {
    int listened = 0;
    {
        // The inner scope destroys this manager before a second one reads the same file.
        CPaperTypeMgr papers(path);
        papers.AddListener([&] { ++listened; });
        // There are 254000 units to the inch, so this paper is 5 by 7.5 inches.
        const int postcard = papers.AddCustomPaper(L"Postcard", 1270000, 1905000, UNIT_INCHES);
        ASSERT_GE(postcard, papers.GetPredefinedCount());
        EXPECT_EQ(papers.FindCustomPaper(1905000, 1270000), postcard);
        EXPECT_TRUE(papers.IsCustomPaper(CPaperTypeMgr::kCustomPaper, 1270000, 1905000));
        papers.AddMRUItem(6);
        papers.AddMRUItem(postcard);
        // Adding a paper that is already listed moves it to the front: 6, then postcard, then 6
        // again leaves {6, postcard}.
        papers.AddMRUItem(6);
        EXPECT_EQ(papers.GetMRUList(), (std::vector<int>{6, postcard}));
        std::string error;
        EXPECT_EQ(papers.AddCustomPaper(L"Postcard", 10, 10, UNIT_INCHES, &error), -1);
        EXPECT_FALSE(error.empty());
    }
    // One call in all: neither the three recent entries nor the refused duplicate name notified
    // the listener.
    EXPECT_EQ(listened, 1);
    CPaperTypeMgr again(path);
    EXPECT_TRUE(again.GetLoadError().empty());
    // The file holds a single custom paper, so it gets the first index after the predefined ones.
    const int postcard = again.GetPredefinedCount();
    EXPECT_EQ(again.GetPaperNameAt(postcard), L"Postcard");
    EXPECT_EQ(again.GetMRUList(), (std::vector<int>{6, postcard}));
    ASSERT_TRUE(again.RemoveCustomPaper(postcard));
    // Removing a custom paper also takes it off the recent list, which would otherwise point at
    // nothing.
    EXPECT_EQ(again.GetMRUList(), std::vector<int>{6});
    EXPECT_FALSE(again.RemoveCustomPaper(6));
}

TEST_F(PaperTypeMgrTest, TheRecentListKeepsTenPapers) {
    CPaperTypeMgr papers(path);
    // Indexes 2 to 13 are twelve papers. The newest goes to the front and the list holds ten, so 2
    // and 3 drop out and 4 is last.
    for (int index = 2; index < 14; ++index) papers.AddMRUItem(index);
    const std::vector<int> list = papers.GetMRUList();
    ASSERT_EQ(list.size(), PaperTypeStoreLimits::kMaxRecent);
    EXPECT_EQ(list.front(), 13);
    EXPECT_EQ(list.back(), 4);
}

TEST_F(PaperTypeMgrTest, ADamagedFileIsRefusedWholeAndKeptBeside) {
    const std::string header = "QZCore paper types 1\n";
    // A valid custom line up to its name: identifier, two sides and unit, separated by tabs. The
    // cases append the name, so that what follows is what gets the file refused.
    const std::string custom = std::string("custom\t") + kGuid + "\t1270000\t1905000\t1\t";
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"no header", "custom\n"},
        {"unknown line", header + "paper\tx\n"},
        {"short line", header + "custom\t" + kGuid + "\n"},
        {"bad identifier", header + "custom\tnot-a-guid\t1\t1\t1\tX\n"},
        {"zero side", header + "custom\t" + kGuid + "\t0\t1905000\t1\tX\n"},
        {"side past 1800 inches", header + "custom\t" + kGuid + "\t457200001\t1\t1\tX\n"},
        {"sign", header + "custom\t" + kGuid + "\t-5\t1\t1\tX\n"},
        {"empty name", header + custom + "\n"},
        {"name too long", header + custom + std::string(65, 'n') + "\n"},
        {"control character", header + custom + "a\x01" + "b\n"},
        {"not UTF-8", header + custom + "\xff\xfe\n"},
        {"repeated custom", header + custom + "A\n" + custom + "B\n"},
        {"unknown recent", header + "recent\t" + kGuid + "\n"},
        {"recent twice", header + "recent\t" + kA4Guid + "\nrecent\t" + kA4Guid + "\n"},
        {"too large", header + std::string(PaperTypeStoreLimits::kMaxBytes, '#')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Write(c.bytes);
        CPaperTypeMgr papers(path);
        EXPECT_FALSE(papers.GetLoadError().empty());
        // Even where an earlier line is good, as with "A" in "repeated custom", nothing from the
        // file is taken over.
        EXPECT_EQ(papers.GetCount(), papers.GetPredefinedCount());
        EXPECT_FALSE(SystemIO::File::Exists(path));
        std::string kept;
        ASSERT_TRUE(SystemIO::File::ReadAll(path + L".damaged", kept));
        EXPECT_EQ(kept, c.bytes);
        // Removed so that the next case cannot pass on the copy kept by this one.
        SystemIO::File::Delete(path + L".damaged");
    }
}

TEST_F(PaperTypeMgrTest, AGoodFileReadsAndWritesBackTheSameBytes) {
    const std::string bytes = std::string("QZCore paper types 1\ncustom\t") + kGuid +
                              "\t1270000\t1905000\t1\tPost card \xc3\xa9\nrecent\t" + kGuid + "\nrecent\t" + kA4Guid + "\n";
    PaperTypeStore store;
    std::string error;
    // The callback tells the reader which identifiers are predefined. The first recent line is
    // valid without it, because its identifier was defined by the custom line above.
    ASSERT_TRUE(ReadPaperTypeStore(bytes, [](const QvoString& g) { return g == QvoString::FromUtf8(kA4Guid); }, store, error))
        << error;
    EXPECT_EQ(store.customs.at(0).name, L"Post card \u00e9");
    // Comparing bytes also fixes the order of lines and fields in the written file.
    EXPECT_EQ(WritePaperTypeStore(store), bytes);
}

}  // namespace
