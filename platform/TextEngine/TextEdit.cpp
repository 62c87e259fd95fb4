/*
 * Edits a text by working on a wide-string copy, storing it back as a new QvoString, then telling
 * the fields and the run lengths about the same positions. InsertText and EraseText are the two
 * primitives; ReplaceSelection joins them, and EraseAtCaret and InsertPiece go through it.
 * Attribute changes take another path: SplitRunsAt makes run borders at the ends of the range, the
 * runs between are changed, and JoinRuns merges equals again. Runs hold lengths without positions,
 * so the loops here add up a running start.
 */
#include "TextEngine/TextEdit.h"

#include <algorithm>
#include <cwctype>
#include <string>

#include "DocEngine/TextFieldRanges.h"

namespace {

bool IsWordChar(wchar_t c) { return std::iswalnum(wint_t(c)) || c == L'_'; }

}  // namespace

// Two scans make a word move, and their order sets where it stops. In "ab cd", WordRight from 0
// passes the word and then the blank to reach 3, while WordEnd passes blanks first and then the
// word, so it stops at 2. WordLeft from 3 goes back over the blank and then the word to 0. A
// `from` past the end counts as the end.
size_t MovedCaret(std::wstring_view text, size_t from, CaretMove move) {
    size_t at = std::min(from, text.size());
    switch (move) {
    case CaretMove::Left: return at > 0 ? at - 1 : 0;
    case CaretMove::Right: return at < text.size() ? at + 1 : at;
    case CaretMove::WordLeft:
        while (at > 0 && !IsWordChar(text[at - 1])) --at;
        while (at > 0 && IsWordChar(text[at - 1])) --at;
        return at;
    case CaretMove::WordRight:
        while (at < text.size() && IsWordChar(text[at])) ++at;
        while (at < text.size() && !IsWordChar(text[at])) ++at;
        return at;
    case CaretMove::WordEnd:
        while (at < text.size() && !IsWordChar(text[at])) ++at;
        while (at < text.size() && IsWordChar(text[at])) ++at;
        return at;
    case CaretMove::LineStart:
        while (at > 0 && text[at - 1] != L'\n') --at;
        return at;
    case CaretMove::LineEnd:
        while (at < text.size() && text[at] != L'\n') ++at;
        return at;
    case CaretMove::TextStart: return 0;
    case CaretMove::TextEnd: return text.size();
    }
    return at;
}

TextSelection MoveSelection(std::wstring_view text, TextSelection selection, CaretMove move, bool extend) {
    selection = ClampSelection(selection, text.size());
    if (extend) {
        selection.caret = MovedCaret(text, selection.caret, move == CaretMove::WordRight ? CaretMove::WordEnd : move);
        return selection;
    }
    size_t to;
    // With [2, 6) selected, Left gives 2 and Right gives 6, without a further step. Other moves
    // start from the caret, whichever end of the selection it is.
    if (!selection.Empty() && move == CaretMove::Left) to = selection.Start();
    else if (!selection.Empty() && move == CaretMove::Right) to = selection.End();
    else to = MovedCaret(text, selection.caret, move);
    return {to, to};
}

TextSelection ClampSelection(TextSelection selection, size_t length) {
    return {std::min(selection.caret, length), std::min(selection.anchor, length)};
}

void InsertText(TextContent& content, size_t at, std::wstring_view chars) {
    std::wstring text = content.text.wstr();
    at = std::min(at, text.size());
    if (chars.empty()) return;
    text.insert(at, chars);
    content.text = QvoString(text);
    MoveFieldsForInsert(content, at, chars.size());
    // The run holding the character before grows (the first run at 0).
    const size_t owner = at > 0 ? at - 1 : 0;
    size_t start = 0;
    for (TextRun& run : content.runs) {
        // The second test lets a first run of length 0 grow at position 0, which `owner < start +
        // run.length` would pass over. If the runs end before `owner`, none grows: the new
        // characters join the uncovered tail, which SplitRunsAt gives the base attributes.
        if (owner < start + run.length || (at == 0 && start == 0)) {
            run.length += std::uint32_t(chars.size());
            return;
        }
        start += run.length;
    }
}

void EraseText(TextContent& content, size_t from, size_t to) {
    std::wstring text = content.text.wstr();
    to = std::min(to, text.size());
    if (from >= to) return;
    text.erase(from, to - from);
    content.text = QvoString(text);
    MoveFieldsForErase(content, from, to);
    size_t start = 0;
    for (TextRun& run : content.runs) {
        const size_t end = start + run.length;
        // The overlap of the run with the erased range, both in positions from before the erasure.
        // For a run over [2, 6) and an erasure of [4, 9) it is 6 - 4 = 2. The test comes first
        // because the sizes are unsigned and a negative difference would wrap.
        const size_t cut = std::min(end, to) > std::max(start, from) ? std::min(end, to) - std::max(start, from) : 0;
        run.length -= std::uint32_t(cut);
        // `end` was taken before the run shrank, so the next run is still measured in the old
        // positions that `from` and `to` use.
        start = end;
    }
    std::erase_if(content.runs, [](const TextRun& run) { return run.length == 0; });
}

void ReplaceSelection(TextContent& content, TextSelection& selection, std::wstring_view chars) {
    selection = ClampSelection(selection, content.text.length());
    // Kept as a number because the erasure makes the old selection meaningless. Erasing comes
    // first, so the new characters take their attributes from what stands before the gap. `chars`
    // must not view content.text, which EraseText replaces before InsertText reads them.
    const size_t at = selection.Start();
    EraseText(content, at, selection.End());
    InsertText(content, at, chars);
    selection.caret = selection.anchor = at + chars.size();
}

bool EraseAtCaret(TextContent& content, TextSelection& selection, bool forward, bool word) {
    selection = ClampSelection(selection, content.text.length());
    if (selection.Empty()) {
        const CaretMove move = forward ? (word ? CaretMove::WordRight : CaretMove::Right)
                                       : (word ? CaretMove::WordLeft : CaretMove::Left);
        // Selects what the key would pass over, so one path erases both cases. A word Delete at 0
        // in "ab cd" selects [0, 3), the blank included. At the edge of the text the move goes
        // nowhere and the selection stays empty.
        selection.anchor = MovedCaret(content.text.view(), selection.caret, move);
        if (selection.Empty()) return false;
    }
    ReplaceSelection(content, selection, {});
    return true;
}

size_t SplitRunsAt(TextContent& content, size_t at) {
    size_t covered = 0;
    for (const TextRun& run : content.runs) covered += run.length;
    // Characters past the last run have no entry to split or change, so they first get a run with
    // the base attributes.
    if (covered < content.text.length())
        content.runs.push_back({std::uint32_t(content.text.length() - covered), content.base});
    size_t start = 0;
    for (size_t i = 0; i < content.runs.size(); ++i) {
        TextRun& run = content.runs[i];
        if (at == start) return i;
        if (at < start + run.length) {
            // For a run of 5 starting at 0 and `at` 2, the run keeps 2, the tail gets 3 and the
            // result is index 1. `run` must not be used after the insert, which may move the
            // vector's storage.
            TextRun tail{std::uint32_t(start + run.length - at), run.attributes};
            run.length = std::uint32_t(at - start);
            content.runs.insert(content.runs.begin() + std::ptrdiff_t(i) + 1, tail);
            return i + 1;
        }
        start += run.length;
    }
    return content.runs.size();
}

void JoinRuns(TextContent& content) {
    std::vector<TextRun> joined;
    for (const TextRun& run : content.runs) {
        // Skipping empty runs before the comparison lets equal runs on both sides of one join.
        if (run.length == 0) continue;
        if (!joined.empty() && joined.back().attributes == run.attributes) joined.back().length += run.length;
        else joined.push_back(run);
    }
    content.runs = std::move(joined);
}

TextContent ExtractText(const TextContent& content, size_t from, size_t to) {
    TextContent piece;
    to = std::min(to, content.text.length());
    if (from >= to) return piece;
    piece.text = content.text.Mid(from, to - from);
    piece.base = content.AttributesAt(from);
    // Asking for the attributes character by character also covers places without a run. Fields
    // are not copied into the piece.
    for (size_t i = from; i < to; ++i) {
        const CharAttributes& a = content.AttributesAt(i);
        if (!piece.runs.empty() && piece.runs.back().attributes == a) ++piece.runs.back().length;
        else piece.runs.push_back({1, a});
    }
    return piece;
}

void InsertPiece(TextContent& content, TextSelection& selection, const TextContent& piece) {
    // Taken before ReplaceSelection, which moves the selection behind the inserted characters.
    const size_t at = ClampSelection(selection, content.text.length()).Start();
    ReplaceSelection(content, selection, piece.text.view());
    size_t start = at;
    for (const TextRun& run : piece.runs) {
        // Capped at the end of the inserted text, so runs longer than the piece's text cannot
        // repaint the characters that follow.
        const size_t end = std::min(start + run.length, at + piece.text.length());
        ChangeAttributes(content, start, end, [&run](CharAttributes& a) { a = run.attributes; });
        start = end;
    }
}
