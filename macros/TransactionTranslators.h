// The macro recorder's translators: each turns a step of one transaction
// kind into script statements. While a recording runs, every logged and
// every redone step of a document goes through its kind's translator to the
// active script writer; kinds without a translator write nothing.
#pragma once

#include <functional>

#include "macros/MacroScriptWriter.h"

class CDrawlibDoc;
struct CommittedChange;

namespace MacroRecorder {

using TransactionTranslator = std::function<void(IMacroScriptWriter&, CDrawlibDoc*, const CommittedChange&)>;

// Replaces the translator of a kind; an empty one removes it.
void SetTransactionTranslator(int kind, TransactionTranslator translator);

// Hands a logged or redone step to its kind's translator; false when nothing
// was written (no recording, no translator, an undone step, or paused).
bool RecordCommittedChange(CDrawlibDoc* document, const CommittedChange& change);

// While one lives, steps are not translated: the code that holds it records
// a statement of its own for them (the undo history's jump records one
// "Undo" or "Redo" call for all the steps it takes).
class TranslationPause {
public:
    TranslationPause();
    ~TranslationPause();
    TranslationPause(const TranslationPause&) = delete;
    TranslationPause& operator=(const TranslationPause&) = delete;
};

}  // namespace MacroRecorder
