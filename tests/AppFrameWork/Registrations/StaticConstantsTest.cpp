/*
 * Pins down constants and small lookup tables that other code relies on: file name escapes, item
 * IDs, search pages, snap flags, GUID texts and dialog keys. Most checks compare a function's
 * result with a literal, so changing a value means changing it here as well. The escaping tests
 * also run text through both directions, and one test expects the process to end on a malformed
 * literal.
 */
#include <gtest/gtest.h>

#include "AppFrameWork/Registrations/DataContextNames.h"
#include "AppFrameWork/Registrations/GuidLiteral.h"
#include "AppFrameWork/SaveOptions/SaveDialogTexts.h"
#include "cloud/FileNameEscaping.h"
#include "datasources/UndoHistory/UndoHistoryIds.h"
#include "find/FindDocker/FindConstants.h"
#include "find/FindDocker/FindPageFactory.h"
#include "snapping/SnapConstants.h"

namespace {

TEST(StaticConstantsTest, EscapingEveryForbiddenCharacterRoundTrips) {
    // Holds the nine characters of the escape table and a percent sign, each between letters, so a
    // lost or doubled escape shows in the result.
    const QvoString name = L"a<b>c:d\"e/f\\g|h?i*j%k";
    QvoString escaped = CloudFileNames::Escape(name);
    EXPECT_EQ(escaped.ToUtf8(), "a%3Cb%3Ec%3Ad%22e%2Ff%5Cg%7Ch%3Fi%2Aj%25k");
    EXPECT_EQ(CloudFileNames::Unescape(escaped), name);
    EXPECT_EQ(CloudFileNames::Escape(L":"), L"%3A");
    EXPECT_EQ(CloudFileNames::Escape(L"*"), L"%2A");
}

TEST(StaticConstantsTest, PercentTextsSurviveARoundTrip) {
    // Texts that already look like escapes. If the percent sign itself were not escaped, "%3A"
    // would come back as ":".
    for (const wchar_t* name : {L"%3A", L"%25", L"100%", L"%%2A", L"plain"}) {
        EXPECT_EQ(CloudFileNames::Unescape(CloudFileNames::Escape(name)), name) << QvoString(name).ToUtf8();
    }
}

TEST(StaticConstantsTest, EscapeTableHasNineEntriesInKeyOrder) {
    const auto& table = CloudFileNames::EscapeTable();
    EXPECT_EQ(table.size(), 9u);
    // The double quote, 0x22, has the lowest code of the nine, so it is the first key.
    EXPECT_EQ(table.begin()->first, L"\"");
    // The percent sign is escaped as %25 but has no entry here, so it is handled apart from the
    // table.
    EXPECT_EQ(table.count(L"%"), 0u);
}

TEST(StaticConstantsTest, UndoHistoryItemIds) {
    EXPECT_EQ(UndoHistoryIds::ItemIdFor(16), L"d157f7d1-9466-4caa-4109-992f9dbf7d64");
    EXPECT_EQ(UndoHistoryIds::ItemIdFor(18), L"697dcfd3-9282-038e-434c-decd588a1afb");
    EXPECT_EQ(UndoHistoryIds::ItemIdFor(360), L"fb011bae-8e70-18a5-49c3-8526b8199831");
    // An ID passed by the caller wins over the one listed for the code.
    EXPECT_EQ(UndoHistoryIds::ItemIdFor(16, L"supplied"), L"supplied");
    EXPECT_EQ(UndoHistoryIds::ByTransactionCode().size(), 25u);
}

TEST(StaticConstantsTest, BuiltInCriteriaFiles) {
    const auto& files = FindConstants::BuiltInCriteriaFiles();
    ASSERT_EQ(files.size(), 5u);
    EXPECT_EQ(GuidToResourceText(files.at(L"find pantone fills.fin")), L"c04f7e37-d9ff-32a9-4f65-1e81c020ef20");
    EXPECT_EQ(FindConstants::ReplacePages().size(), 4u);
    EXPECT_EQ(FindConstants::ReplacePages()[1], L"ColorModelOrPalette");
}

TEST(StaticConstantsTest, FindDockerPageFactoryIsInstalledAtLoad) {
    ASSERT_TRUE(static_cast<bool>(FindDockerPageFactorySlot()));
    const std::shared_ptr<IFRWFindPage> engine = FindDockerPageFactorySlot()(true, false);
    ASSERT_NE(engine, nullptr);
    EXPECT_TRUE(engine->IsReplaceForm());
}

TEST(StaticConstantsTest, DefaultSnapFlagsSetBitsZeroTwoFourAndKeepHighBits) {
    // 0x15 is 1 + 4 + 16, that is bits 0, 2 and 4.
    EXPECT_EQ(SnapConstants::DefaultFlags().first, 0x15u);
    EXPECT_EQ(SnapConstants::DefaultFlags().second, 0u);
    SnapConstants::DefaultSnapFlags applied = SnapConstants::ApplyDefaultSnapFlags({0xFFFFFFFFu, 0xFFFFFFFFu});
    // The low 17 bits are replaced by 0x15 and bits 17 to 31 stay set. In the second word the low
    // 20 bits are cleared and bits 20 to 31 stay.
    EXPECT_EQ(applied.first, 0xFFFE0015u);
    EXPECT_EQ(applied.second, 0xFFF00000u);
}

TEST(StaticConstantsTest, GuidLiteralsParseDigitByDigit) {
    EXPECT_EQ(GuidToResourceText(SharedGuids::OptionsDialogPage), L"ff59044e-dfc5-411f-b4d1-758c4000457a");
    // Upper-case digits are accepted, and the text comes back in lower case.
    EXPECT_EQ(GuidToResourceText(ParseGuidLiteral("0B3D145A-E1CC-493B-9011-D772BB008A9C")),
              L"0b3d145a-e1cc-493b-9011-d772bb008a9c");
}

TEST(StaticConstantsDeathTest, BadGuidLiteralEndsTheProcess) {
    // The final g is no hexadecimal digit. The statement runs in a child process, so ending it
    // does not stop the test run.
    EXPECT_DEATH(ParseGuidLiteral("{ff59044e-dfc5-411f-b4d1-758c4000457g}"), "invalid GUID literal");
}

TEST(StaticConstantsTest, SharedNamesAndSaveDialogKeys) {
    EXPECT_EQ(DataContextNames::SdiDoc, L"sdiDoc");
    EXPECT_EQ(DataContextNames::SdiView, L"sdiView");
    EXPECT_EQ(SharedNames::NullPath, L"QvoFrmWk::NullPath");
    ASSERT_EQ(SaveDialogTexts().size(), 5u);
    EXPECT_EQ(SaveDialogTexts().begin()->first, 85);
    EXPECT_TRUE(SaveDialogTexts().at(89).first.empty());
}

}  // namespace
