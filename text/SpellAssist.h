// Spell assist on the text edited on screen: the misspelt word at the
// caret, the dictionary's suggestions for it, replacing or deleting it as
// one undo step, and the words to ignore (kept for the process). The
// dictionary is the writing tools' (their data folder).
#pragma once

#include <optional>
#include <vector>

#include "Strings/QvoString.h"

class CDrawlibDoc;

struct SpellAssistWord {
    size_t start = 0, end = 0;  // [start, end) in the edited text
    QvoString word;
};

// True while a text of the document is edited on screen and a dictionary
// is at hand.
bool IsSpellAssistActive(CDrawlibDoc& document);
// The misspelt, not ignored word around or just before the caret.
std::optional<SpellAssistWord> CurrentSpellAssistWord(CDrawlibDoc& document);
std::vector<QvoString> SpellAssistSuggestions(CDrawlibDoc& document);
// Puts suggestion `index` in the word's place; false when there is none.
bool ApplySpellAssistSuggestion(CDrawlibDoc& document, unsigned index);
bool DeleteSpellAssistWord(CDrawlibDoc& document);
// Ignores the word at the caret (ignore) or stops ignoring it.
bool SetSpellAssistIgnore(CDrawlibDoc& document, bool ignore);
// The misspelt, not ignored words of the edited text, in order; none while
// spell assist is not active.
std::vector<SpellAssistWord> MisspeltWords(CDrawlibDoc& document);
// Whether the edited text underlines its misspelt words (off until asked).
bool IsSpellAssistMarkupShown();
void ShowSpellAssistMarkup(bool show);
// Forgets the dictionary and the ignored words (tests; a new data folder).
void ResetSpellAssist();
