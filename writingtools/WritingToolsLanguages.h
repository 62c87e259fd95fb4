// The writing tools' language codes (two ASCII letters in a u16, the first
// in the low byte), the pair of the user interface, the keyboard's code and
// the conversion between text characters and the tools' own.
#pragma once

#include <cstdint>
#include <string>

#include "Strings/QvoString.h"
#include "WritingToolsApi/WritingToolsApi.h"

// The language of a dialect ("CF" -> "FR"); the code itself when the table
// has no row for it.
uint16_t MapDialectToLanguage(uint16_t dialect);
// The pair of a dialect text: its first two characters as code-page 1252
// bytes (a missing one 0) and the dialect's language.
WtLanguagePair PairOfDialectText(const QvoString& text);
// The user interface's pair from its dialect resource; false (the pair left
// as it is) when that resource is empty.
bool MapWritingToolsLanguage(WtLanguagePair* pair);
// The keyboard's code as the service sees it.
uint16_t SetWritingToolsLanguageFromKeyboard();

// Text characters to the tools' own 2-byte characters, terminated, in
// `destination` of `destinationSize` bytes (zeroed first). A character
// beyond 16 bits becomes U+FFFD, so one character is one unit. False
// without the service or when it does not fit.
bool ConvertToToolCharacters(uint16_t* destination, size_t destinationSize, const std::wstring& text);
// `unitCount` of the tools' characters to text characters; false (nothing
// converted) without the service or when it fails.
bool ConvertFromToolCharacters(const uint16_t* source, size_t unitCount, std::wstring& text);
