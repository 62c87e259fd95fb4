/*
 * Applies one key or typed character to the content and selection handed in, and reports whether
 * it was understood and whether the characters changed. Nothing is committed here; the caller uses
 * the result to choose between recording an edit and only moving the selection.
 */
#include "StateMachine/TextEditing/TextEditKeys.h"

#include "Win32/Messages.h"

TextKeyResult ApplyTextKey(TextContent& content, TextSelection& selection, unsigned virtualKey, bool shift, bool ctrl) {
    auto move = [&](CaretMove m) {
        selection = MoveSelection(content.text.view(), selection, m, shift);
        return TextKeyResult{true, false};
    };
    switch (virtualKey) {
    case VK_LEFT: return move(ctrl ? CaretMove::WordLeft : CaretMove::Left);
    case VK_RIGHT: return move(ctrl ? CaretMove::WordRight : CaretMove::Right);
    case VK_HOME: return move(ctrl ? CaretMove::TextStart : CaretMove::LineStart);
    case VK_END: return move(ctrl ? CaretMove::TextEnd : CaretMove::LineEnd);
    case VK_BACK: return {true, EraseAtCaret(content, selection, false, ctrl)};
    case VK_DELETE: return {true, EraseAtCaret(content, selection, true, ctrl)};
    case 'A':
        if (!ctrl) return {};
        selection = {content.text.length(), 0};
        return {true, false};
    default: return {};
    }
}

TextKeyResult ApplyTextChar(TextContent& content, TextSelection& selection, wchar_t ch) {
    // Enter is converted before the control-character test, which would otherwise refuse it.
    if (ch == L'\r') ch = L'\n';
    else if (ch < 0x20 || ch == 0x7F || (ch >= 0xD800 && ch <= 0xDFFF)) return {};
    ReplaceSelection(content, selection, std::wstring_view(&ch, 1));
    return {true, true};
}
