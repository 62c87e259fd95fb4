/*
 * Tests changing the case of a range of text in place. ChangeCaseInRange reports whether any
 * character changed, and the text must keep its length. Title and sentence case look at the
 * characters before the range to decide what begins a word or sentence.
 */
#include "TextEngine/TextCase.h"

#include <gtest/gtest.h>

namespace {

struct CaseChange {
    const wchar_t* before;
    TextCase textCase;
    size_t start, end;
    const wchar_t* after;
};

TEST(TextCase, EachCaseChangesItsRangeOnly) {
    // The end 99 lies past every text and is cut to its length. In the sentence case, "three?four"
    // gets no capital because no space follows the mark, while a line break does start a new
    // sentence.
    const CaseChange cases[] = {
        {L"hello World", TextCase::Upper, 0, 99, L"HELLO WORLD"},
        {L"Hello WORLD", TextCase::Lower, 0, 99, L"hello world"},
        {L"Hello wORLD", TextCase::Toggle, 0, 99, L"hELLO World"},
        {L"the QUICK don't-stop 2nd", TextCase::Title, 0, 99, L"The Quick Don't-Stop 2nd"},
        {L"ONE. two! three?four\nfive", TextCase::Sentence, 0, 99, L"One. Two! Three?four\nFive"},
        {L"\u00e9t\u00e9 \u00df", TextCase::Upper, 0, 99, L"\u00c9T\u00c9 \u00df"},  // one character each
        {L"abc def", TextCase::Upper, 4, 6, L"abc DEf"},
        // The characters before the range tell where a word or sentence begins.
        {L"one TWO", TextCase::Title, 5, 7, L"one Two"},
        {L"end. NEXT", TextCase::Sentence, 5, 9, L"end. Next"},
        {L"an ENDING", TextCase::Sentence, 3, 9, L"an ending"},
    };
    for (const CaseChange& c : cases) {
        QvoString text = c.before;
        const bool changed = ChangeCaseInRange(text, c.start, c.end, c.textCase);
        EXPECT_EQ(text, c.after) << QvoString(c.before).ToUtf8();
        EXPECT_EQ(changed, QvoString(c.before) != QvoString(c.after));
        EXPECT_EQ(text.length(), QvoString(c.before).length());
    }
}

TEST(TextCase, EmptyOrUnchangedRangesAnswerFalse) {
    QvoString text = L"ABC";
    EXPECT_FALSE(ChangeCaseInRange(text, 0, 3, TextCase::Upper));
    EXPECT_FALSE(ChangeCaseInRange(text, 2, 2, TextCase::Lower));
    // The range starts past the three characters, so nothing is touched.
    EXPECT_FALSE(ChangeCaseInRange(text, 5, 9, TextCase::Lower));
    EXPECT_EQ(text, L"ABC");
    EXPECT_TRUE(IsTextCase(0));
    // The valid numbers run from 0 to 4, one for each of the five cases.
    EXPECT_TRUE(IsTextCase(4));
    EXPECT_FALSE(IsTextCase(5));
    EXPECT_FALSE(IsTextCase(-1));
}

}  // namespace
