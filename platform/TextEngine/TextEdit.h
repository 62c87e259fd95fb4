// Editing the characters of a text object's content: inserting and erasing
// with the character runs kept in step, caret moves by character, word and
// paragraph, and the caret with its selection anchor. Positions are
// character indices into TextContent::text (0 to its length).
#pragma once

#include <cstddef>
#include <string_view>

#include "DocEngine/DrawText.h"

struct TextSelection {
    size_t caret = 0;
    size_t anchor = 0;  // the other end of the selection; equal to caret when none

    size_t Start() const { return caret < anchor ? caret : anchor; }
    size_t End() const { return caret < anchor ? anchor : caret; }
    bool Empty() const { return caret == anchor; }
    friend bool operator==(const TextSelection&, const TextSelection&) = default;
};

enum class CaretMove {
    Left,
    Right,
    WordLeft,   // to the start of this or the previous word
    WordRight,  // to the start of the next word
    WordEnd,    // to the end of this or the next word
    LineStart,  // the start of the caret's paragraph
    LineEnd,
    TextStart,
    TextEnd,
};

// Where the move takes a caret at `from` in `text`.
size_t MovedCaret(std::wstring_view text, size_t from, CaretMove move);
// Moves the caret; `extend` keeps the anchor (a selection grows), otherwise
// a selection collapses: Left and Right stop at its start and end. A word
// move to the right that extends stops at the word's end, so that the
// selection holds the word without the blank after it.
TextSelection MoveSelection(std::wstring_view text, TextSelection selection, CaretMove move, bool extend);

// Inserts `chars` at `at`; they take the attributes of the character before
// (of the first character when inserted at 0).
void InsertText(TextContent& content, size_t at, std::wstring_view chars);
// Erases the characters [from, to); runs shrink and empty runs go.
void EraseText(TextContent& content, size_t from, size_t to);
// Replaces the selection with `chars` and puts the caret after them.
void ReplaceSelection(TextContent& content, TextSelection& selection, std::wstring_view chars);
// Backspace (`forward` false) or Delete: the selection, else one character.
// False when nothing was erased.
bool EraseAtCaret(TextContent& content, TextSelection& selection, bool forward, bool word);

// Keeps both ends within the text (after an undo shortened it).
TextSelection ClampSelection(TextSelection selection, size_t length);

// Changes the attributes of [from, to) by `change` (a callable on
// CharAttributes&), splitting runs at the ends and joining equal neighbours.
template <class Change>
void ChangeAttributes(TextContent& content, size_t from, size_t to, Change change);

// Splits the runs so that one begins at `at` (runs then cover the text);
// the index of that run.
size_t SplitRunsAt(TextContent& content, size_t at);
// Joins neighbouring runs with equal attributes and drops empty ones.
void JoinRuns(TextContent& content);

template <class Change>
void ChangeAttributes(TextContent& content, size_t from, size_t to, Change change) {
    if (from >= to) return;
    SplitRunsAt(content, to);
    for (size_t i = SplitRunsAt(content, from), at = from; i < content.runs.size() && at < to; ++i) {
        change(content.runs[i].attributes);
        at += content.runs[i].length;
    }
    JoinRuns(content);
}

// The characters [from, to) with the attributes each shows, as a text of
// their own (runs cover it all).
TextContent ExtractText(const TextContent& content, size_t from, size_t to);
// Replaces the selection with the piece's characters; a piece with runs
// keeps its attributes, one without takes those before the caret.
void InsertPiece(TextContent& content, TextSelection& selection, const TextContent& piece);
