// Changing the case of letters in a text: each character keeps its place
// (one character in, one out), so runs of attributes stay in step.
#pragma once

#include <cstddef>

#include "Strings/QvoString.h"

// The cases the change-case commands offer, by their numbers.
enum class TextCase : int { Sentence = 0, Lower = 1, Upper = 2, Title = 3, Toggle = 4 };

// Whether `value` names one of the cases.
bool IsTextCase(int value);

// Changes the case of the characters from `start` to `end` (clamped to the
// text); the characters before `start` tell whether it begins a sentence
// or a word. Sentence case lowers every letter but the first of each
// sentence (after the start of a paragraph or `.`, `!`, `?` and a blank);
// title case raises the first letter of each word and lowers the others.
// True when a character changed.
bool ChangeCaseInRange(QvoString& text, size_t start, size_t end, TextCase textCase);
