// The accent shortcuts of on-canvas editing: Ctrl with a punctuation key
// chooses an accent, and the next typed letter comes out accented (keys as
// on a US layout).
#pragma once

#include <span>
#include <utility>

// Pairs of plain and accented letters.
using AccentTable = std::span<const std::pair<wchar_t, wchar_t>>;

// The accent a key chooses; empty (null data) when the key chooses none.
// `consumed` is set for a key that is a shortcut of its own even without
// an accent (Ctrl+Shift+7, Ctrl+/).
AccentTable AccentForKey(unsigned virtualKey, bool shift, bool ctrl, bool* consumed);
// The letter under the accent: the accented one, or the same letter.
wchar_t Accented(AccentTable table, wchar_t letter);
// Whether a typed character ends a waiting accent: printable ones, Tab and Enter.
inline bool EndsAccent(wchar_t ch) { return ch >= 0x20 || ch == L'\t' || ch == L'\r'; }
