/*
 * Checks that fields, marked stretches of a text such as a merge name or a page number, keep in
 * step with that text. The tests of editing and filling in start from one letter built through the
 * insert calls, then compare the text and the start and length of each field left. Offsets count
 * characters from 0, so the letter has fields at 5 and 16 in a text of 17.
 */
#include "TextEngine/TextFields.h"

#include <gtest/gtest.h>

namespace {

// "Dear " then the merge field "Name", then ", page " and a page number.
TextContent Letter() {
    TextContent content;
    TextSelection caret;
    InsertText(content, 0, L"Dear ");
    // InsertText takes a plain offset and no caret, so the caret is set by hand behind the 5
    // characters of "Dear ". The calls below take it by reference and leave it after what they
    // inserted, so they need no new offsets.
    caret = {5, 5};
    EXPECT_TRUE(InsertTextField(content, caret, kMergeFieldKind, L"Name"));
    ReplaceSelection(content, caret, L", page ");
    EXPECT_TRUE(InsertTextField(content, caret, kPageNumberFieldKind, QvoString()));
    return content;
}

struct Range {
    std::uint32_t start, length;
    friend bool operator==(const Range&, const Range&) = default;
};

std::vector<Range> Ranges(const TextContent& c) {
    std::vector<Range> ranges;
    for (const TextField& f : c.fields) ranges.push_back({f.start, f.length});
    return ranges;
}

}  // namespace

TEST(TextFields, InsertedFieldsShowTheirNameOrPlaceholder) {
    const TextContent letter = Letter();
    EXPECT_EQ(letter.text, QvoString(L"Dear Name, page #"));
    EXPECT_EQ(Ranges(letter), (std::vector<Range>{{5, 4}, {16, 1}}));
    EXPECT_TRUE(FieldsAreValid(letter));
    TextContent content;
    TextSelection caret;
    EXPECT_FALSE(InsertTextField(content, caret, kMergeFieldKind, QvoString()));
    EXPECT_FALSE(InsertTextField(content, caret, 7, L"x"));
    EXPECT_TRUE(content.text.IsEmpty());
}

// An edit at a field's edge spares it, an edit inside drops it whole. Inserting 1 at offset 9, the
// end of {5, 4}, moves only the page number to 17; erasing 3 to 6 cuts off the "N", so the name's
// field goes and the page number moves from 16 to 13.
TEST(TextFields, FieldsMoveWithEditsAndGoWhenCutInto) {
    struct Case {
        const char* what;
        bool insert;
        size_t from, to;  // insert: at `from` `to` characters
        std::vector<Range> ranges;
    } cases[] = {
        {"insert before", true, 0, 2, {{7, 4}, {18, 1}}},
        {"insert right after a field", true, 9, 1, {{5, 4}, {17, 1}}},
        {"insert at a field's start", true, 5, 1, {{6, 4}, {17, 1}}},
        {"insert inside a field", true, 6, 1, {{17, 1}}},
        {"erase before", false, 0, 5, {{0, 4}, {11, 1}}},
        {"erase into a field", false, 3, 6, {{13, 1}}},
        {"erase the placeholder", false, 16, 17, {{5, 4}}},
        {"erase between", false, 9, 11, {{5, 4}, {14, 1}}},
    };
    for (const Case& c : cases) {
        TextContent content = Letter();
        if (c.insert) InsertText(content, c.from, std::wstring(c.to, L'x'));
        else EraseText(content, c.from, c.to);
        EXPECT_EQ(Ranges(content), c.ranges) << c.what;
        EXPECT_TRUE(FieldsAreValid(content)) << c.what;
    }
}

TEST(TextFields, PairsReplaceEachNamedFieldOnce) {
    TextContent content = Letter();
    TextSelection end{content.text.length(), content.text.length()};
    ReplaceSelection(content, end, L" ");
    ASSERT_TRUE(InsertTextField(content, end, kMergeFieldKind, L"Town"));
    // A value that looks like another field's name stays as it is.
    const FieldValuePairs pairs{{L"Name", L"Town"}, {L"Town", L"Lyon"}, {L"Unused", L"?"}};
    // Both replaced names become plain text, so the second call finds nothing to do. "Town" is as
    // long as "Name", which leaves the page number at 16.
    EXPECT_EQ(ReplaceFieldsByPairs(content, pairs), 2);
    EXPECT_EQ(content.text, QvoString(L"Dear Town, page # Lyon"));
    EXPECT_EQ(Ranges(content), (std::vector<Range>{{16, 1}}));
    EXPECT_EQ(ReplaceFieldsByPairs(content, pairs), 0);
}

TEST(TextFields, PageNumbersShowTheDrawnPage) {
    TextContent content = Letter();
    content.runs = {{5, CharAttributes{}}, {12, CharAttributes{}}};
    content.runs[1].attributes.bold = true;
    const TextContent shown = WithPageNumbers(content, 123);
    EXPECT_EQ(shown.text, QvoString(L"Dear Name, page 123"));
    // "123" is 2 characters longer than the placeholder, and the run holding it grows with it: 12
    // + 2 = 14.
    EXPECT_EQ(shown.runs[1].length, 14u);
    EXPECT_TRUE(HasPageNumberFields(shown));
    EXPECT_TRUE(FieldsAreValid(content));
}

TEST(TextFields, BrokenFieldListsAreRefused) {
    struct Case {
        const char* what;
        std::vector<TextField> fields;
    } cases[] = {
        {"overlap", {{0, 3, 0, L"a"}, {2, 2, 0, L"b"}}},
        {"out of order", {{4, 1, 0, L"a"}, {0, 1, 0, L"b"}}},
        {"past the text", {{8, 4, 0, L"a"}}},
        {"empty", {{0, 0, 0, L"a"}}},
        {"unknown kind", {{0, 1, 5, L"a"}}},
        {"long page number", {{0, 2, kPageNumberFieldKind, L""}}},
    };
    for (const Case& c : cases) {
        TextContent content;
        // Ten characters, so the field at 8 with length 4 would end at 12, past the text.
        content.text = L"0123456789";
        content.fields = c.fields;
        EXPECT_FALSE(FieldsAreValid(content)) << c.what;
    }
}
