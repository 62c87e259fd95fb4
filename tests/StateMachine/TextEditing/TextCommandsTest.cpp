/*
 * Checks the numbered text commands at two levels. The first tests call ApplyTextCommand on a
 * plain TextContent and TextSelection, which it updates in place while its result says whether the
 * command was handled, changed the text or asks for a line move. The later tests open a real edit
 * session and reach the same commands by name through the view's data source, or by key strokes.
 * There the effect is read back from the session and from the undo history.
 */
#include <gtest/gtest.h>

#include "AppFrameWork/QZView/ViewConsoleVerbs.h"
#include "Binding/DataSourceAccess.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/TransactionMgr.h"
#include "Framework/DataContext.h"
#include "StateMachine/States/DrawStateFactories.h"
#include "StateMachine/TextEditing/OnCanvasEditSession.h"
#include "StateMachine/TextEditing/TextCommands.h"
#include "StateMachine/TextEditing/TextStatesViewTest.h"
#include "ToolBase/StateFactoryRegistry.h"
#include "ToolBase/StateMachineFunctions.h"
#include "Tools/ToolStateRegistration.h"

namespace {

// Fills in the characters alone and adds no attribute runs; a test that needs runs has to add them
// itself.
TextContent Text(const wchar_t* text) {
    TextContent content;
    content.text = text;
    return content;
}

}  // namespace

// Caret and selection commands on "ab cd\nef gh" (paragraphs start at 0 and 6).
TEST(TextCommandsTest, MovesAndSelectsAsTheTableSays) {
    // Selections are written {caret, anchor}. The offsets of "ab cd\nef gh" are: "cd" at 3, the
    // line break at 5, "ef" at 6, "gh" at 9 and the end at 11. A row whose two numbers are equal
    // is a bare caret.
    const struct {
        unsigned id;
        TextSelection from, to;
    } cases[] = {
        {43002, {4, 4}, {3, 3}},    // left a character
        {43003, {4, 4}, {5, 5}},    // right a character
        {43004, {4, 4}, {3, 3}},    // left a word: the start of "cd"
        {43005, {1, 1}, {3, 3}},    // right a word: the start of the next
        {43008, {8, 8}, {6, 6}},    // up a paragraph: this one's start
        {43008, {6, 6}, {0, 0}},    // from its start: the one before
        {43009, {1, 1}, {6, 6}},    // down a paragraph
        {43009, {8, 8}, {11, 11}},  // from the last: the end
        {43010, {8, 8}, {0, 0}},    // up a frame: one frame, its start
        {43011, {1, 1}, {11, 11}},  // down a frame
        {43012, {8, 8}, {6, 6}},    // start of line
        {43013, {1, 1}, {5, 5}},    // end of line
        {43014, {8, 8}, {0, 0}},    // start of frame
        {43015, {1, 1}, {11, 11}},  // end of frame
        {43016, {8, 8}, {0, 0}},    // start of text
        {43017, {1, 1}, {11, 11}},  // end of text
        {43018, {4, 4}, {3, 4}},    // the selecting twins keep the anchor
        {43021, {0, 0}, {2, 0}},    // a word to the right ends at the word
        {43028, {8, 8}, {6, 8}},
        {43033, {1, 1}, {11, 1}},
        {43002, {1, 4}, {1, 1}},    // a plain move collapses a selection
    };
    for (const auto& c : cases) {
        // Content and selection are built afresh for each row because the command modifies both in
        // place; no row depends on the one before.
        TextContent content = Text(L"ab cd\nef gh");
        TextSelection selection = c.from;
        const TextCommandResult result = ApplyTextCommand(content, selection, c.id);
        EXPECT_TRUE(result.handled) << c.id;
        // Moving or selecting counts as handled but not as a change, which is what separates these
        // commands from edits.
        EXPECT_FALSE(result.changed) << c.id;
        EXPECT_EQ(selection, c.to) << c.id << " from " << c.from.caret;
    }
    TextContent content = Text(L"ab");
    TextSelection selection{1, 1};
    // Moves by line are reported as a direction, -1 for up and 1 for down, with extend set for the
    // selecting form. The plain content has no line layout from which a new caret could be worked
    // out.
    EXPECT_EQ(ApplyTextCommand(content, selection, 43006).line, -1);
    EXPECT_EQ(ApplyTextCommand(content, selection, 43023).line, 1);
    EXPECT_TRUE(ApplyTextCommand(content, selection, 43023).extend);
    // 43034 lies between two ids that are handled, 43033 and 43035, so a simple range test on the
    // id would wrongly accept it.
    EXPECT_FALSE(ApplyTextCommand(content, selection, 43034).handled);
    EXPECT_FALSE(ApplyTextCommand(content, selection, 43040).handled);
}

TEST(TextCommandsTest, DeletesWordsAndCharacters) {
    // In "ab cd\nef", deleting a word left from 5 removes 3 to 5. Deleting a word right from 3
    // runs up to the next word at 6, so it takes the line break too and joins the paragraphs into
    // "ab ef". The last row stands at the end, 8, where there is nothing to delete.
    const struct {
        unsigned id;
        size_t caret;
        const wchar_t* after;
    } cases[] = {{43035, 5, L"ab \nef"}, {43036, 0, L"b cd\nef"}, {43037, 3, L"ab ef"}, {43036, 8, L"ab cd\nef"}};
    for (const auto& c : cases) {
        TextContent content = Text(L"ab cd\nef");
        TextSelection selection{c.caret, c.caret};
        const TextCommandResult result = ApplyTextCommand(content, selection, c.id);
        EXPECT_EQ(content.text, c.after) << c.id;
        // The changed flag must agree with the text itself, so a delete at the end of the text
        // reports false.
        EXPECT_EQ(result.changed, content.text != L"ab cd\nef") << c.id;
    }
}

TEST(TextCommandsTest, RangeKerningSpacesOnlyTheSelectedCharacters) {
    TextContent content = Text(L"abcd");
    // One run covers all four characters, giving the command something to split.
    content.runs.push_back({4, {}});
    // The caret lies after the anchor; the selected characters are 1 and 2.
    TextSelection selection{3, 1};
    EXPECT_TRUE(ApplyTextCommand(content, selection, kTextRangeKernIncrease).changed);
    EXPECT_TRUE(ApplyTextCommand(content, selection, kTextRangeKernIncrease).changed);
    // The run of 4 is split into lengths 1, 2 and 1. The second increase finds the boundaries
    // already in place, so it adds to the middle run's spacing and creates no further runs.
    ASSERT_EQ(content.runs.size(), 3u);
    EXPECT_EQ(content.runs[0].attributes.charSpacing, 0);
    EXPECT_EQ(content.runs[1].length, 2u);
    EXPECT_EQ(content.runs[1].attributes.charSpacing, 2 * kRangeKernStep);
    EXPECT_EQ(content.runs[2].attributes.charSpacing, 0);
    EXPECT_TRUE(ApplyTextCommand(content, selection, kTextRangeKernDecrease).changed);
    EXPECT_EQ(content.runs[1].attributes.charSpacing, kRangeKernStep);
    // A bare caret selects no characters, so kerning has nothing to act on and must not report a
    // change.
    TextSelection caret{2, 2};
    EXPECT_FALSE(ApplyTextCommand(content, caret, kTextRangeKernDecrease).changed);
}

namespace {

// Opens an edit session holding "ab cd" with the caret behind it at 5, then fetches the view's
// command source by name from a data context of its own.
class TextCommandsViewTest : public TextStatesViewTest {
protected:
    void SetUp() override {
        TextStatesViewTest::SetUp();
        ASSERT_EQ(ViewConsoleVerbs::RunTool(view, {L"text"}), L"");
        ASSERT_EQ(ViewConsoleVerbs::RunMouse(view, {L"down", L"200", L"200"}), L"");
        ASSERT_EQ(ViewConsoleVerbs::RunMouse(view, {L"up", L"200", L"200"}), L"");
        ASSERT_EQ(ViewConsoleVerbs::RunChars(view, {L"ab cd"}), L"");
        context = std::make_unique<Framework::DataContext>(L"Frame", L"frame", nullptr);
        commands = context->GetOrCreateDataSource(L"WViewCommandsDS");
        ASSERT_NE(commands, nullptr);
    }
    void TearDown() override {
        // Releases the context before the base fixture takes down what it set up, in the reverse
        // order of SetUp.
        context.reset();
        TextStatesViewTest::TearDown();
    }
    // Valid only while text is being edited, since the current session is dereferenced without a
    // check; the typing in SetUp leaves one open.
    TextEditSession& Session() { return *TextEditSession::Current(); }
    std::unique_ptr<Framework::DataContext> context;
    IDataSource* commands = nullptr;
};

}  // namespace

TEST_F(TextCommandsViewTest, TheViewsCommandsReachTheEditedText) {
    ASSERT_TRUE(Binding::InvokeCommand(*commands, L"OnTextSelectLeft1Word").ok);
    // From the caret at 5 the selection reaches back to the start of "cd": caret 3, anchor 5.
    EXPECT_EQ(Session().Selection(), (TextSelection{3, 5}));
    CTransactionMgr& manager = *document->GetTransactionMgr();
    // SetUp's own steps are still in the history, so the kerning is measured as a difference of
    // one rather than as an absolute count.
    const size_t steps = manager.GetUndoNames().size();
    ASSERT_TRUE(Binding::InvokeCommand(*commands, L"OnTextRangeKernIncrease").ok);
    EXPECT_EQ(manager.GetUndoNames().size(), steps + 1);
    // Moving to the start also collapses the selection of "cd". The delete that follows therefore
    // takes just the "a" and leaves "b cd".
    ASSERT_TRUE(Binding::InvokeCommand(*commands, L"OnTextMoveStartOfStream").ok);
    ASSERT_TRUE(Binding::InvokeCommand(*commands, L"OnTextDeleteRight1Char").ok);
    EXPECT_EQ(Session().Content()->text, L"b cd");
    // An id without a command fails through the data source too, instead of passing as a silent
    // success.
    EXPECT_FALSE(Binding::InvokeCommand(*commands, L"OnTextCommand43034").ok);
}

// Ctrl+Shift+> and Ctrl+Shift+< kern the selection and type nothing.
TEST_F(TextCommandsViewTest, KerningKeysSpaceTheSelection) {
    // Selects "cd" at the end of the text, so the kerned characters are in the last run and
    // runs.back() finds them.
    Session().SetSelection({5, 3});
    ASSERT_EQ(ViewConsoleVerbs::RunKey(view, {L"period", L"ctrl", L"shift"}), L"");
    const TextContent& content = *Session().Content();
    EXPECT_EQ(content.text, L"ab cd");
    ASSERT_FALSE(content.runs.empty());
    EXPECT_EQ(content.runs.back().attributes.charSpacing, kRangeKernStep);
    ASSERT_EQ(ViewConsoleVerbs::RunKey(view, {L"comma", L"ctrl", L"shift"}), L"");
    // One step up and one step down cancel out, bringing the spacing back to exactly 0.
    EXPECT_EQ(Session().Content()->runs.back().attributes.charSpacing, 0);
}
