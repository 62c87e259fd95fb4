/*
 * Turns a command id into a new selection, an erasure or a kerning change on the content and
 * selection passed in. Ids up to 43033 form two runs of sixteen in the same order, the second
 * extending the selection. Line moves change nothing here; they return a direction for the caller
 * to resolve.
 */
#include "StateMachine/TextEditing/TextCommands.h"

namespace {

constexpr unsigned kSelectFirst = 43018;

// Where a paragraph move takes the caret: to the start of this paragraph
// (of the one before when already there), or to the start of the next.
size_t ParagraphMove(std::wstring_view text, size_t caret, bool up) {
    if (up) {
        const size_t start = MovedCaret(text, caret, CaretMove::LineStart);
        // In "ab\ncd", up from 4 goes to 3, and up from 3 looks from 2 and goes to 0.
        return start == caret && caret > 0 ? MovedCaret(text, caret - 1, CaretMove::LineStart) : start;
    }
    const size_t end = MovedCaret(text, caret, CaretMove::LineEnd);
    // The extra one steps over the line end; in the last paragraph the caret stays at the text's
    // end.
    return end < text.size() ? end + 1 : end;
}

}  // namespace

TextCommandResult ApplyTextCommand(TextContent& content, TextSelection& selection, unsigned id) {
    if (!IsTextCommand(id)) return {};
    const std::wstring_view text = content.text.view();
    if (id <= 43033) {
        const bool extend = id >= kSelectFirst;
        // Both runs share one switch: 43004 and 43020 each give step 2, a word to the left, and
        // the second also selects.
        const unsigned step = (id - kFirstTextCommand) % 16;
        auto move = [&](CaretMove m) {
            selection = MoveSelection(text, selection, m, extend);
            return TextCommandResult{true, false, 0, extend};
        };
        auto place = [&](size_t caret) {
            selection.caret = caret;
            if (!extend) selection.anchor = caret;
            return TextCommandResult{true, false, 0, extend};
        };
        switch (step) {
        case 0: return move(CaretMove::Left);
        case 1: return move(CaretMove::Right);
        case 2: return move(CaretMove::WordLeft);
        case 3: return move(extend ? CaretMove::WordEnd : CaretMove::WordRight);
        case 4: return {true, false, -1, extend};
        case 5: return {true, false, 1, extend};
        case 6: return place(ParagraphMove(text, selection.caret, true));
        case 7: return place(ParagraphMove(text, selection.caret, false));
        case 10: return move(CaretMove::LineStart);
        case 11: return move(CaretMove::LineEnd);
        case 8:
        case 12:
        case 14: return move(CaretMove::TextStart);
        default: return move(CaretMove::TextEnd);  // 9, 13, 15
        }
    }
    switch (id) {
    // The two flags mean forward and whole word, as the Backspace and Delete keys pass them.
    case 43035: return {true, EraseAtCaret(content, selection, false, true)};
    case 43036: return {true, EraseAtCaret(content, selection, true, false)};
    case 43037: return {true, EraseAtCaret(content, selection, true, true)};
    default: break;
    }
    // Range kerning: the selected characters only.
    if (selection.Empty()) return {true, false};
    // Only the two kerning ids get this far, so anything but the increase is the decrease.
    const double step = id == kTextRangeKernIncrease ? kRangeKernStep : -kRangeKernStep;
    ChangeAttributes(content, selection.Start(), selection.End(), [step](CharAttributes& a) { a.charSpacing += step; });
    return {true, true};
}
