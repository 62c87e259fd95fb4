/*
 * Tests editing of text whose character attributes are kept as runs of lengths beside it.
 * Inserting, erasing, changing attributes and pasting a piece must each keep the runs in step with
 * the characters. The runs may cover less than the whole text, and characters past them show the
 * base attributes. Selections are clamped to the text before use.
 */
#include "TextEngine/TextEdit.h"

#include <gtest/gtest.h>

namespace {

CharAttributes Bold() {
    CharAttributes a;
    a.bold = true;
    return a;
}

// "plain" then "BOLD" then the rest in the base attributes.
TextContent Sample() {
    TextContent content;
    content.text = L"plainBOLDrest";
    // The runs cover 5 + 4 = 9 of the 13 characters, so the last four, "rest", belong to no run.
    content.runs = {{5, CharAttributes{}}, {4, Bold()}};
    return content;
}

std::vector<std::uint32_t> Lengths(const TextContent& c) {
    std::vector<std::uint32_t> lengths;
    for (const TextRun& run : c.runs) lengths.push_back(run.length);
    return lengths;
}

}  // namespace

TEST(TextEdit, InsertedCharactersTakeTheAttributesBeforeThem) {
    struct Case {
        size_t at;
        std::vector<std::uint32_t> lengths;
        bool bold;  // the attributes the inserted character shows
    } cases[] = {
        {0, {6, 4}, false},   // at the start: the first run's
        {5, {6, 4}, false},   // after "plain"
        {6, {5, 5}, true},    // inside the bold run
        {9, {5, 5}, true},    // right after the bold run
        {13, {5, 4}, false},  // beyond the runs: the base
    };
    for (const Case& c : cases) {
        TextContent content = Sample();
        InsertText(content, c.at, L"x");
        EXPECT_EQ(content.text.length(), 14u);
        EXPECT_EQ(content.text[c.at], L'x');
        // An insertion on a border lengthens the run that ends there: at 5 the plain run grows to
        // 6, and at 9 the bold run grows to 5. At 13 no run changes.
        EXPECT_EQ(Lengths(content), c.lengths) << c.at;
        EXPECT_EQ(content.AttributesAt(c.at).bold, c.bold) << c.at;
    }
}

TEST(TextEdit, ErasingShrinksRunsAndDropsEmptyOnes) {
    TextContent content = Sample();
    // Two characters go from each run, so 5 and 4 become 3 and 2.
    EraseText(content, 3, 7);  // "in" and "BO"
    EXPECT_EQ(content.text, L"plaLDrest");
    EXPECT_EQ(Lengths(content), (std::vector<std::uint32_t>{3, 2}));
    EraseText(content, 3, 5);
    EXPECT_EQ(Lengths(content), (std::vector<std::uint32_t>{3})) << "the bold run is gone";
    // The text is "plarest" by now, so the end is cut from 100 to 7 and "st" is removed.
    EraseText(content, 5, 100);
    EXPECT_EQ(content.text, L"plare");
    EraseText(content, 4, 2);  // backwards: nothing
    EXPECT_EQ(content.text, L"plare");
}

TEST(TextEdit, ChangingAttributesSplitsAndJoinsRuns) {
    TextContent content = Sample();
    // Bold now reaches into the part that had no run. The new bold run spans 9 characters, and the
    // last two get a run of their own so that the lengths add up to 13.
    ChangeAttributes(content, 2, 11, [](CharAttributes& a) { a.bold = true; });
    EXPECT_EQ(Lengths(content), (std::vector<std::uint32_t>{2, 9, 2}));
    EXPECT_FALSE(content.AttributesAt(1).bold);
    EXPECT_TRUE(content.AttributesAt(2).bold);
    EXPECT_TRUE(content.AttributesAt(10).bold);
    EXPECT_FALSE(content.AttributesAt(11).bold);
    ChangeAttributes(content, 0, 13, [](CharAttributes& a) { a.bold = false; });
    // Once all attributes are equal, neighboring runs join into one.
    EXPECT_EQ(Lengths(content), (std::vector<std::uint32_t>{13}));
}

TEST(TextEdit, ASelectionBeyondAShortenedTextIsClamped) {
    // Each end is clamped separately and their order is kept, so a selection made backwards stays
    // backwards.
    EXPECT_EQ(ClampSelection({9, 2}, 4), (TextSelection{4, 2}));
    TextContent content;
    content.text = L"ab";
    TextSelection selection{7, 7};
    ReplaceSelection(content, selection, L"c");
    EXPECT_EQ(content.text, L"abc");
    EXPECT_EQ(selection, (TextSelection{3, 3}));
}

TEST(TextEdit, APieceKeepsItsAttributesWhereItIsInserted) {
    const TextContent piece = ExtractText(Sample(), 3, 7);  // "inBO"
    EXPECT_EQ(piece.text, L"inBO");
    EXPECT_EQ(Lengths(piece), (std::vector<std::uint32_t>{2, 2}));
    TextContent into;
    into.text = L"xy";
    TextSelection selection{1, 1};
    InsertPiece(into, selection, piece);
    EXPECT_EQ(into.text, L"xinBOy");
    // The caret lands after the piece: 1 + 4 inserted characters = 5.
    EXPECT_EQ(selection, (TextSelection{5, 5}));
    EXPECT_FALSE(into.AttributesAt(2).bold);
    EXPECT_TRUE(into.AttributesAt(3).bold);
    EXPECT_TRUE(into.AttributesAt(4).bold);
    EXPECT_FALSE(into.AttributesAt(5).bold);
}
