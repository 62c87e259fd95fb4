/*
 * Routes a committed change to the translator registered for its type, which writes it to the
 * active script writer. The table and the pause counter are shared by the whole process and have
 * no lock.
 */
#include "macros/TransactionTranslators.h"

#include <map>

#include "DocEngine/CommittedChange.h"

namespace MacroRecorder {
namespace {

std::map<int, TransactionTranslator>& Translators() {
    static std::map<int, TransactionTranslator> translators;
    return translators;
}

// A count rather than a flag, so nested pauses end with the last one destroyed.
int g_pauses = 0;

}  // namespace

void SetTransactionTranslator(int kind, TransactionTranslator translator) {
    if (translator) Translators()[kind] = std::move(translator);
    else Translators().erase(kind);
}

bool RecordCommittedChange(CDrawlibDoc* document, const CommittedChange& change) {
    IMacroScriptWriter* writer = GetActiveScriptWriter();
    if (!writer || g_pauses > 0 || change.kind == CommittedChange::Undone) return false;
    auto it = Translators().find(change.type);
    if (it == Translators().end()) return false;
    it->second(*writer, document, change);
    return true;
}

TranslationPause::TranslationPause() { ++g_pauses; }
TranslationPause::~TranslationPause() { --g_pauses; }

}  // namespace MacroRecorder
