/*
 * Runs spell assistance on a text edited on canvas, against a small dictionary written to a
 * temporary folder. Edit creates the text and opens the session; the functions under test get just
 * the document and find their word through the caret of that session. The tools folder, the spell
 * assistance state and the current session live outside the fixture, so SetUp and TearDown reset
 * them around each test.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "AppFrameWork/QZApp/ActiveViewTest.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/TransactionMgr.h"
#include "StateMachine/TextEditing/OnCanvasEditSession.h"
#include "StateMachine/TextEditing/TextCaretFeedback.h"
#include "platform/DocEngine/SampleDrawing.h"
#include "platform/Spelling/SpellingTestData.h"
#include "text/SpellAssist.h"
#include "writingtools/WritingToolsLibrary.h"

namespace {

class SpellAssistTest : public ActiveViewTest {
protected:
    void SetUp() override {
        ActiveViewTest::SetUp();
        // The process id keeps test processes running side by side out of each other's folder. A
        // folder left behind under the same id is removed before the dictionary is written.
        folder = std::filesystem::temp_directory_path() / ("qz-spellassist-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        SpellingTestData::WriteDictionary(folder / "Data");
        SetWritingToolsFolder(QvoString(folder.wstring()));
        // Comes after the folder is set, so that what is loaded next comes from this test's
        // dictionary.
        ResetSpellAssist();
        model = document->GetDrawModel();
        manager = document->GetTransactionMgr();
    }
    void TearDown() override {
        // The session was begun on the view and document of the base fixture, so it ends before
        // the base tears down.
        TextEditSession::End();
        ResetSpellAssist();
        SetWritingToolsFolder(QvoString());
        std::filesystem::remove_all(folder);
        ActiveViewTest::TearDown();
    }
    // Edits `text` on screen with the caret at `caret`.
    WNodeHandle Edit(const wchar_t* text, size_t caret) {
        NodeData data = SampleDrawing::Object(OBJ_ARTISTIC_TEXT);
        data.geometry.text.edit().text = text;
        model->BeginChanges();
        const WNodeHandle node = model->CreateNode(model->GetActiveLayer(), data);
        model->EndChanges();
        // Creating the text must not count among the steps a test expects from its own commands.
        manager->ClearHistory();
        TextEditSession::Begin(*view, *document, node, caret, false);
        return node;
    }
    // Reads the text from the running session, so it needs a call to Edit first.
    QvoString Text() { return TextEditSession::Current()->Content()->text; }
    std::filesystem::path folder;
    CDrawModel* model = nullptr;
    CTransactionMgr* manager = nullptr;
};

}  // namespace

TEST_F(SpellAssistTest, ASuggestionReplacesTheWordAtTheCaretAsOneStep) {
    // 13 is the length of the text, so the caret stands behind the last letter; a word that ends
    // at the caret still counts as the word there.
    Edit(L"the fox jumsp", 13);
    ASSERT_TRUE(IsSpellAssistActive(*document));
    ASSERT_TRUE(CurrentSpellAssistWord(*document));
    EXPECT_EQ(CurrentSpellAssistWord(*document)->word, L"jumsp");
    const std::vector<QvoString> suggestions = SpellAssistSuggestions(*document);
    ASSERT_FALSE(suggestions.empty());
    EXPECT_EQ(suggestions.front(), L"jumps");
    // An index equal to the number of suggestions is one past the last and must be refused without
    // touching the text.
    EXPECT_FALSE(ApplySpellAssistSuggestion(*document, unsigned(suggestions.size())));
    EXPECT_TRUE(ApplySpellAssistSuggestion(*document, 0));
    EXPECT_EQ(Text(), L"the fox jumps");
    EXPECT_EQ(manager->GetUndoNames().size(), 1u);
    EXPECT_FALSE(CurrentSpellAssistWord(*document));  // spelt right now
}

TEST_F(SpellAssistTest, IgnoredWordsAreNoLongerFlagged) {
    Edit(L"the brwn fox", 5);
    ASSERT_TRUE(CurrentSpellAssistWord(*document));
    EXPECT_TRUE(SetSpellAssistIgnore(*document, true));
    EXPECT_FALSE(CurrentSpellAssistWord(*document));
    EXPECT_TRUE(SpellAssistSuggestions(*document).empty());
    // Taking the ignore back works from the caret as well, although CurrentSpellAssistWord no
    // longer reports the ignored word.
    EXPECT_TRUE(SetSpellAssistIgnore(*document, false));
    EXPECT_TRUE(CurrentSpellAssistWord(*document));
    EXPECT_FALSE(SetSpellAssistIgnore(*document, false));  // not ignored any more
}

TEST_F(SpellAssistTest, DeletingTakesTheMisspeltWordOnly) {
    Edit(L"the brwn fox", 4);
    EXPECT_TRUE(DeleteSpellAssistWord(*document));
    // Just the four letters go; the spaces on both sides stay, which leaves two in a row.
    EXPECT_EQ(Text(), L"the  fox");
    TextEditSession::Current()->SetSelection({1, 1});  // "the" is spelt right
    EXPECT_FALSE(DeleteSpellAssistWord(*document));
    EXPECT_EQ(manager->GetUndoNames().size(), 1u);
}

TEST_F(SpellAssistTest, WithoutEditingOrADictionaryItIsOff) {
    EXPECT_FALSE(IsSpellAssistActive(*document));
    EXPECT_TRUE(SpellAssistSuggestions(*document).empty());
    std::filesystem::remove_all(folder / "Data");
    // The reset makes the removed dictionary noticed. With a session then open on "brwn", the
    // missing dictionary is the one reason left for being off.
    ResetSpellAssist();
    Edit(L"brwn", 2);
    EXPECT_FALSE(IsSpellAssistActive(*document));
    EXPECT_FALSE(ApplySpellAssistSuggestion(*document, 0));
}

// The markup lists every misspelt word of the edited text, not only the one
// at the caret, and lies as one line under each; it is off until asked for.
TEST_F(SpellAssistTest, TheMarkupUnderlinesEachMisspeltWord) {
    EXPECT_FALSE(IsSpellAssistMarkupShown());
    const WNodeHandle text = Edit(L"the brwn fox jumsp", 0);
    auto words = [this] {
        std::vector<std::pair<size_t, size_t>> found;
        for (const SpellAssistWord& word : MisspeltWords(*document)) found.emplace_back(word.start, word.end);
        return found;
    };
    // Start and end positions, the end not included: "brwn" fills 4 to 7 and "jumsp" 13 to 17.
    EXPECT_EQ(words(), (std::vector<std::pair<size_t, size_t>>{{4, 8}, {13, 18}}));
    TextEditSession::Current()->SetSelection({5, 5});
    ASSERT_TRUE(SetSpellAssistIgnore(*document, true));
    EXPECT_EQ(words(), (std::vector<std::pair<size_t, size_t>>{{13, 18}}));
    const auto lines = UnderlinesOf(*model, text, 13, 18);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_DOUBLE_EQ(lines[0].first.y, lines[0].second.y);
    EXPECT_LT(lines[0].first.x, lines[0].second.x);
    // "brwn" is ignored by now and still gets its line: UnderlinesOf goes by the positions it is
    // given, not by whether the word is flagged.
    const auto word = UnderlinesOf(*model, text, 4, 8);
    ASSERT_EQ(word.size(), 1u);
    EXPECT_LT(word[0].second.x, lines[0].first.x) << "an earlier word lies to the left";
    TextEditSession::End();
    EXPECT_TRUE(MisspeltWords(*document).empty());
}
