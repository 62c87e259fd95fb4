/*
 * Tests the spell checker, thesaurus and grammar checker, each opened from a folder and a language
 * name. The fixture fills a temporary folder with a tiny English word list and thesaurus and
 * deletes it afterwards. Grammar data is not part of that setup, so the grammar test copies an
 * installed dictionary in itself. Opening gives null when the name is refused or a needed file is
 * absent, so tests check the pointer before using it.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "Spelling/GrammarChecker.h"
#include "Spelling/LanguageName.h"
#include "Spelling/SpellChecker.h"
#include "Spelling/Thesaurus.h"
#include "platform/Spelling/SpellingTestData.h"

namespace {

class SpellingTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's own name is part of the path, so tests running side by side do not share a
        // folder.
        folder = std::filesystem::temp_directory_path() /
                 ("qz-spelling-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The same seed and test name can come up again in a later run, so leftovers are cleared
        // before the files are written.
        std::filesystem::remove_all(folder);
        SpellingTestData::WriteDictionary(folder);
        SpellingTestData::WriteThesaurus(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::filesystem::path folder;
};

}  // namespace

TEST(LanguageNameTest, OnlyPlainNamesPass) {
    const struct {
        const char* name;
        // The names that pass have two lowercase letters, an underscore and two uppercase letters.
        // Wrong case, a hyphen, a digit, an extra letter or a path character makes a name invalid.
        bool valid;
    } cases[] = {{"en_US", true}, {"de_DE", true}, {"EN_us", false}, {"en-US", false}, {"en_US/", false},
                 {"../en", false}, {"en_USA", false}, {"", false},     {"e1_US", false}};
    for (const auto& c : cases) EXPECT_EQ(Spelling::IsLanguageName(c.name), c.valid) << c.name;
}

TEST_F(SpellingTest, ChecksWordsAndSuggestsTheClosestFirst) {
    auto speller = Spelling::SpellChecker::Open(folder.string(), "en_US");
    ASSERT_NE(speller, nullptr);
    EXPECT_TRUE(speller->IsCorrect("quick"));
    EXPECT_FALSE(speller->IsCorrect("jumsp"));
    const auto suggestions = speller->Suggest("jumsp");
    ASSERT_FALSE(suggestions.empty());
    // The word list holds "jumps", which differs from "jumsp" by two swapped letters, so it must
    // come first.
    EXPECT_EQ(suggestions.front(), "jumps");
    EXPECT_EQ(Spelling::SpellingLanguages(folder.string()), std::vector<std::string>{"en_US"});
}

TEST_F(SpellingTest, RefusesNamesOutsideTheFolderAndMissingFiles) {
    EXPECT_EQ(Spelling::SpellChecker::Open(folder.string(), "../en_US"), nullptr);
    EXPECT_EQ(Spelling::SpellChecker::Open(folder.string(), "de_DE"), nullptr);
    // The word list en_US.dic is still there. Without its .aff file the language neither opens nor
    // appears in the list.
    std::filesystem::remove(folder / "en_US.aff");
    EXPECT_EQ(Spelling::SpellChecker::Open(folder.string(), "en_US"), nullptr);
    EXPECT_TRUE(Spelling::SpellingLanguages(folder.string()).empty());
}

TEST_F(SpellingTest, ThesaurusListsSynonymsOfAWord) {
    auto thesaurus = Spelling::Thesaurus::Open(folder.string(), "en_US");
    ASSERT_NE(thesaurus, nullptr);
    const auto meanings = thesaurus->Lookup("quick");
    ASSERT_EQ(meanings.size(), 1u);
    EXPECT_NE(std::find(meanings[0].synonyms.begin(), meanings[0].synonyms.end(), "fast"), meanings[0].synonyms.end());
    // "brown" is in the word list but has no thesaurus entry, and an unknown word gives an empty
    // result.
    EXPECT_TRUE(thesaurus->Lookup("brown").empty());
    EXPECT_EQ(Spelling::ThesaurusLanguages(folder.string()), std::vector<std::string>{"en_US"});
}

TEST_F(SpellingTest, GrammarFlagsASentenceWithoutACompleteLinkage) {
    EXPECT_EQ(Spelling::GrammarChecker::Open(folder.string(), "en"), nullptr);  // no dictionary yet
    EXPECT_TRUE(Spelling::GrammarLanguages(folder.string()).empty());
    // This needs the link-grammar English dictionary installed on the machine; without it the test
    // stops here as failed.
    ASSERT_TRUE(SpellingTestData::CopyGrammarDictionary(folder));
    // Asked again now that a dictionary exists, so the null comes with real data in the folder.
    EXPECT_EQ(Spelling::GrammarChecker::Open(folder.string(), "../en"), nullptr);
    auto grammar = Spelling::GrammarChecker::Open(folder.string(), "en");
    ASSERT_NE(grammar, nullptr);
    EXPECT_TRUE(grammar->IsGrammatical("The quick brown fox jumps over the lazy dog."));
    EXPECT_FALSE(grammar->IsGrammatical("The fox jumps the over."));
    EXPECT_EQ(Spelling::GrammarLanguages(folder.string()), std::vector<std::string>{"en"});
}
