/*
 * Spell checks the text being edited on screen: finds the word at the caret or all misspelt words,
 * offers suggestions, and replaces, deletes or ignores a word. The queries need an editing session
 * on the given document and a speller, which is opened on first need. Words are given as start and
 * end positions in the session's current text, so they hold only until the next edit. The speller,
 * the ignored words and the markup flag are one state for the whole process, not one per document.
 */
#include "text/SpellAssist.h"

#include <memory>
#include <set>

#include "Spelling/SpellChecker.h"
#include "StateMachine/TextEditing/OnCanvasEditSession.h"
#include "TextEngine/TextEdit.h"
#include "writingtools/WritingToolsLibrary.h"

namespace {

struct SpellAssistState {
    std::unique_ptr<Spelling::SpellChecker> speller;
    // Tells a speller not yet tried from one that could not be opened; `speller` is null in both
    // cases.
    bool opened = false;
    std::set<QvoString> ignored;
    bool markup = false;
};

SpellAssistState& State() {
    static SpellAssistState state;
    return state;
}

Spelling::SpellChecker* Speller() {
    SpellAssistState& state = State();
    if (!state.opened) {
        // Set before the attempt, so a missing dictionary is not looked for again on each call
        // until ResetSpellAssist.
        state.opened = true;
        const std::string folder = INIGetWTDataDir().ToUtf8();
        const std::vector<std::string> languages = Spelling::SpellingLanguages(folder);
        // Uses the first language found in the folder; with none the speller stays null, and spell
        // assist is inactive.
        if (!languages.empty()) state.speller = Spelling::SpellChecker::Open(folder, languages.front());
    }
    return state.speller.get();
}

// Takes the apostrophe, so "it's" is one word, and the letters from 0xC0 up without the
// multiplication and division signs (0xD7, 0xF7). Digits, hyphens and everything from 0x2000 up
// separate words.
bool IsWordCharacter(wchar_t c) {
    return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || c == L'\'' ||
           (c >= 0xC0 && c != 0xD7 && c != 0xF7 && c < 0x2000);
}

TextEditSession* SessionOf(CDrawlibDoc& document) {
    TextEditSession* session = TextEditSession::Current();
    return session && &session->Document() == &document && session->Content() ? session : nullptr;
}

// The word around `at`, or the one that ends there.
std::optional<SpellAssistWord> WordAt(std::wstring_view text, size_t at) {
    size_t start = std::min(at, text.size());
    // In "cat dog", position 3 is the space, so this steps back to the "t" and finds "cat" as 0 to
    // 3; position 7, the end of the text, finds "dog" in the same way. Position 4 already lies on
    // "dog" and stays.
    if ((start == text.size() || !IsWordCharacter(text[start])) && start > 0 && IsWordCharacter(text[start - 1])) --start;
    if (start >= text.size() || !IsWordCharacter(text[start])) return std::nullopt;
    size_t end = start;
    while (start > 0 && IsWordCharacter(text[start - 1])) --start;
    while (end < text.size() && IsWordCharacter(text[end])) ++end;
    return SpellAssistWord{start, end, QvoString(text.substr(start, end - start))};
}

std::optional<SpellAssistWord> WordAtCaret(const TextEditSession& session) {
    return WordAt(session.Content()->text.view(), session.Selection().caret);
}

bool IsMisspelt(Spelling::SpellChecker& speller, const SpellAssistWord& word) {
    return !State().ignored.count(word.word) && !speller.IsCorrect(word.word.ToUtf8());
}

}  // namespace

// The session is tested first, so asking without one does not open the speller.
bool IsSpellAssistActive(CDrawlibDoc& document) { return SessionOf(document) && Speller(); }

std::optional<SpellAssistWord> CurrentSpellAssistWord(CDrawlibDoc& document) {
    TextEditSession* session = SessionOf(document);
    Spelling::SpellChecker* speller = session ? Speller() : nullptr;
    if (!speller) return std::nullopt;
    std::optional<SpellAssistWord> word = WordAtCaret(*session);
    if (!word || !IsMisspelt(*speller, *word)) return std::nullopt;
    return word;
}

std::vector<SpellAssistWord> MisspeltWords(CDrawlibDoc& document) {
    std::vector<SpellAssistWord> words;
    TextEditSession* session = SessionOf(document);
    Spelling::SpellChecker* speller = session ? Speller() : nullptr;
    if (!speller) return words;
    const std::wstring_view text = session->Content()->text.view();
    for (size_t at = 0; at < text.size(); ++at) {
        if (!IsWordCharacter(text[at])) continue;
        const std::optional<SpellAssistWord> word = WordAt(text, at);
        if (!word) continue;
        if (IsMisspelt(*speller, *word)) words.push_back(*word);
        // `end` is the first position past the word and holds no word character, so the loop's own
        // increment may skip it: after "cat" in "cat dog" the scan goes on at 4.
        at = word->end;
    }
    return words;
}

bool IsSpellAssistMarkupShown() { return State().markup; }
void ShowSpellAssistMarkup(bool show) { State().markup = show; }

std::vector<QvoString> SpellAssistSuggestions(CDrawlibDoc& document) {
    std::vector<QvoString> suggestions;
    // A word is returned only when a speller is open, so Speller() is not null in the loop.
    if (const std::optional<SpellAssistWord> word = CurrentSpellAssistWord(document))
        for (const std::string& suggestion : Speller()->Suggest(word->word.ToUtf8()))
            suggestions.push_back(QvoString::FromUtf8(suggestion));
    return suggestions;
}

// `index` counts in the list SpellAssistSuggestions gives for the word now at the caret, so the
// caret must not have moved since that list was shown.
bool ApplySpellAssistSuggestion(CDrawlibDoc& document, unsigned index) {
    const std::optional<SpellAssistWord> word = CurrentSpellAssistWord(document);
    const std::vector<QvoString> suggestions = SpellAssistSuggestions(document);
    if (!word || index >= suggestions.size()) return false;
    const QvoString replacement = suggestions[index];
    return SessionOf(document)->Edit(L"Spelling", [&](TextContent& content, TextSelection& selection) {
        // Selects the whole word first, whatever the user had selected, so the replacement takes
        // the place of exactly that word.
        selection = {word->end, word->start};
        ReplaceSelection(content, selection, replacement.view());
        return true;
    });
}

bool DeleteSpellAssistWord(CDrawlibDoc& document) {
    const std::optional<SpellAssistWord> word = CurrentSpellAssistWord(document);
    // A word that is spelt correctly or ignored is not deleted, as CurrentSpellAssistWord does not
    // return it.
    if (!word) return false;
    return SessionOf(document)->Edit(L"Delete Text", [&](TextContent& content, TextSelection& selection) {
        selection = {word->end, word->start};
        ReplaceSelection(content, selection, {});
        return true;
    });
}

// Needs no speller and accepts any word at the caret, misspelt or not. True only when the set of
// ignored words changed: ignoring a word twice returns false the second time.
bool SetSpellAssistIgnore(CDrawlibDoc& document, bool ignore) {
    TextEditSession* session = SessionOf(document);
    const std::optional<SpellAssistWord> word = session ? WordAtCaret(*session) : std::nullopt;
    if (!word) return false;
    if (ignore) return State().ignored.insert(word->word).second;
    return State().ignored.erase(word->word) > 0;
}

// Also closes the speller and clears `opened`, so the next query looks for the dictionaries again;
// pointers obtained from Speller() earlier are no longer valid.
void ResetSpellAssist() { State() = SpellAssistState(); }
