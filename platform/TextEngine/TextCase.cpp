/*
 * Changes letter case inside a range of a string, one character for one, so the length and
 * positions stay the same. ChangeCaseInRange walks from the start of the text, carrying sentence
 * and word state, but rewrites only characters from `start` on.
 */
#include "TextEngine/TextCase.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <string>

namespace {

bool IsLetter(wchar_t c) { return u_isalpha(UChar32(c)) != 0; }
// Letters, digits and apostrophes keep a word going ("don't" is one word).
bool IsWordCharacter(wchar_t c) { return IsLetter(c) || u_isdigit(UChar32(c)) || c == L'\'' || c == L'\u2019'; }
bool EndsSentence(wchar_t c) { return c == L'.' || c == L'!' || c == L'?'; }

wchar_t Upper(wchar_t c) { return wchar_t(u_toupper(UChar32(c))); }
wchar_t Lower(wchar_t c) { return wchar_t(u_tolower(UChar32(c))); }

}  // namespace

// Relies on Sentence and Toggle being the lowest and highest values of the enumeration.
bool IsTextCase(int value) { return value >= int(TextCase::Sentence) && value <= int(TextCase::Toggle); }

// An `end` past the text is cut to its size. False means an empty range or a text that already had
// the wanted case; `text` is then not assigned.
bool ChangeCaseInRange(QvoString& text, size_t start, size_t end, TextCase textCase) {
    std::wstring chars = text.wstr();
    end = std::min(end, chars.size());
    if (start >= end) return false;
    // Walk from the text's start so that the range knows its sentence and word.
    bool sentenceStart = true, sentenceEnded = false, inWord = false;
    for (size_t i = 0; i < end; ++i) {
        const wchar_t c = chars[i];
        wchar_t changed = c;
        if (i >= start) {
            switch (textCase) {
                case TextCase::Lower: changed = Lower(c); break;
                case TextCase::Upper: changed = Upper(c); break;
                case TextCase::Toggle: changed = u_isupper(UChar32(c)) ? Lower(c) : u_islower(UChar32(c)) ? Upper(c) : c; break;
                case TextCase::Title: changed = IsLetter(c) ? (inWord ? Lower(c) : Upper(c)) : c; break;
                case TextCase::Sentence: changed = IsLetter(c) ? (sentenceStart ? Upper(c) : Lower(c)) : c; break;
            }
            chars[i] = changed;
        }
        // Set after the change, so the switch sees whether the previous character belonged to a
        // word: the "t" of "don't" stays lower in title case.
        inWord = IsWordCharacter(c);
        if (c == L'\n') {
            sentenceStart = true;
            sentenceEnded = false;
        } else if (EndsSentence(c)) {
            sentenceEnded = true;
        } else if (u_isspace(UChar32(c))) {
            // A sentence starts only when a space follows the end mark. In "3.5 m" the digit 5
            // clears the flag first, while a closing quote after a full stop leaves it set.
            if (sentenceEnded) sentenceStart = true;
            sentenceEnded = false;
        } else if (IsLetter(c) || u_isdigit(UChar32(c))) {
            sentenceStart = false;
            sentenceEnded = false;
        }
    }
    if (chars == text.view()) return false;
    text = QvoString(chars);
    return true;
}
