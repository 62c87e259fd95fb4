// What the keys do to the edited text: caret moves (Shift extends the
// selection, Ctrl moves by word or to the text's ends), Backspace and
// Delete (Ctrl: a word), Ctrl+A, and typed characters.
#pragma once

#include <string_view>

#include "TextEngine/TextEdit.h"

struct TextKeyResult {
    bool handled = false;  // the key means something to the text
    bool changed = false;  // the characters changed (one undoable step)
};

TextKeyResult ApplyTextKey(TextContent& content, TextSelection& selection, unsigned virtualKey, bool shift, bool ctrl);
// A typed character (UTF-32); Enter ('\r') starts a paragraph; other
// control characters are refused.
TextKeyResult ApplyTextChar(TextContent& content, TextSelection& selection, wchar_t ch);
