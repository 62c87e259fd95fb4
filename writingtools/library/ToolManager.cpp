// The tool manager: runs the spelling checker or the thesaurus on the
// host's document, asking the host's tool window about each word.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "LibraryObjects.h"
#include "Spelling/GrammarChecker.h"
#include "Spelling/SpellChecker.h"
#include "Spelling/Thesaurus.h"

namespace WtLib {

namespace {

// The same number is used for each run, so a session has to be closed before the next one opens.
constexpr uint32_t kSessionId = 1;
constexpr uint32_t kChunkBytes = 4096;

// Takes ASCII letters and U+00C0 to U+1FFF without the signs at 0xD7 and 0xF7. Digits, general
// punctuation and surrogate halves are no letters and so end a word.
bool IsLetter(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= 0xC0 && c != 0xD7 && c != 0xF7 && c < 0x2000);
}

// A stretch of a chunk in UTF-16 units, used for sentences as well as words; the document calls
// need it doubled to bytes.
struct Word {
    size_t start;
    size_t length;
};

// The words of a chunk: runs of letters, with apostrophes between letters.
std::vector<Word> WordsOf(const std::u16string& text) {
    std::vector<Word> words;
    for (size_t i = 0; i < text.size();) {
        if (!IsLetter(text[i])) {
            ++i;
            continue;
        }
        size_t end = i;
        // An apostrophe counts only when a letter follows: "don't" is one word, while "dogs' "
        // gives "dogs".
        while (end < text.size() && (IsLetter(text[end]) || (text[end] == u'\'' && end + 1 < text.size() &&
                                                             IsLetter(text[end + 1]) && end > i)))
            ++end;
        words.push_back({i, end - i});
        i = end;
    }
    return words;
}

// The sentences of a chunk: up to a '.', '!' or '?' and the chunk's end,
// without the blanks before them.
std::vector<Word> SentencesOf(const std::u16string& text) {
    std::vector<Word> sentences;
    size_t start = 0;
    // Runs one past the last character so that text without a closing mark still makes a sentence.
    // "Hi. Go" gives {0, 3} and {4, 2}.
    for (size_t i = 0; i <= text.size(); ++i) {
        const bool end = i == text.size() || text[i] == u'.' || text[i] == u'!' || text[i] == u'?';
        if (!end) continue;
        const size_t stop = i < text.size() ? i + 1 : i;
        while (start < stop && (text[start] == u' ' || text[start] == u'\t')) ++start;
        // A stretch without letters, such as the second and third dots of "...", is no sentence.
        bool letters = false;
        for (size_t k = start; k < stop; ++k) letters = letters || IsLetter(text[k]);
        if (letters) sentences.push_back({start, stop - start});
        start = stop;
    }
    return sentences;
}

std::u16string TextOf(const WtTextBlock& block) {
    std::u16string text;
    // The stated length is held to the capacity, so a larger one cannot lead the loop past the
    // block.
    const uint32_t used = block.length < block.capacity ? block.length : block.capacity;
    // Each unit is put together low byte first, and an odd last byte is dropped.
    for (uint32_t i = 0; i + 2 <= used; i += 2)
        text.push_back(static_cast<char16_t>(block.bytes[i] | (block.bytes[i + 1] << 8)));
    return text;
}

// A block of the tools' own characters holding `text`.
struct OwnedBlock {
    explicit OwnedBlock(const std::u16string& text) : block(WtNewTextBlock(WtEncoding::kToolChars, 0)) {
        if (block) WtSetTextBlock(*block, text.data(), static_cast<uint32_t>(text.size() * 2));
    }
    ~OwnedBlock() { WtFreeTextBlock(block); }
    WtTextBlock* block;
};

// "(generic term)" and similar marks go; the word itself is no offer.
std::u16string CleanSynonym(const std::string& synonym) {
    // Cuts at the first " (": "car (generic term)" gives "car". Without one, find answers npos and
    // the whole text stays.
    std::string text = synonym.substr(0, synonym.find(" ("));
    return FromUtf8(text);
}

// Changes ASCII letters only. The bytes of longer UTF-8 characters lie above that range and stay
// intact.
std::string Lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// Takes the first language the data folder offers for the tool, or an empty name when there is
// none, which makes StartTool fail.
std::string LanguageNameOf(uint16_t tool) {
    const std::vector<std::string> names = tool == WtTool::kSpelling  ? Spelling::SpellingLanguages(DataFolder())
                                           : tool == WtTool::kGrammar ? Spelling::GrammarLanguages(DataFolder())
                                                                      : Spelling::ThesaurusLanguages(DataFolder());
    return names.empty() ? std::string() : names.front();
}

// Expects Start, SetDocument, StartTool and then ShowTool. StartTool only picks the tool and its
// language; ShowTool does the whole run before it returns, reading text from the document and
// putting questions to the host's window. The application and document pointers are borrowed: they
// are neither counted nor deleted here, so the host keeps them alive until Stop.
class ToolManager final : public Counted<wtToolManagerApp> {
public:
    ToolManager() : Counted(IID_WtToolManager) {}

    uint32_t Start(uint32_t* flags, wtApplication* application, wtToolRegistry*) override {
        if (!flags || !application) return WtResult::kFailed;
        m_application = application;
        *flags = 1;
        return WtResult::kOk;
    }
    // ShowTool fails after this until both Start and SetDocument have been called again.
    uint32_t Stop() override {
        m_application = nullptr;
        m_document = nullptr;
        return WtResult::kOk;
    }
    uint32_t SetHostDescription(const WtHostDescription* description) override {
        return description && description->version == kWtInterfaceVersion ? WtResult::kOk : WtResult::kFailed;
    }
    uint32_t SetDocument(uint32_t, wtDocument* document, uint32_t version, const WtDocumentOptions* options) override {
        if (!document || version != kWtInterfaceVersion || !options) return WtResult::kFailed;
        m_document = document;
        // The range is only stored here and goes to the document when a run opens its session.
        m_range = options->defaultRange;
        return WtResult::kOk;
    }
    uint32_t StartTool(const WtAppInfo*, const WtToolId* tool, uint32_t, uint32_t, const WtToolId*, uint32_t,
                       uint32_t*) override {
        // The document has to be set first, and the language is looked up anew at each start.
        if (!tool || !m_document) return WtResult::kFailed;
        m_tool = tool->toolNumber;
        m_language = LanguageNameOf(m_tool);
        return m_language.empty() ? WtResult::kFailed : WtResult::kOk;
    }
    uint32_t ShowTool() override {
        if (!m_application || !m_document) return WtResult::kFailed;
        IWtToolWindow* window = nullptr;
        // Without a window the run ends here, and ToolFinished is not called.
        if (m_application->GetToolWindow(&window) != WtResult::kOk || !window) return WtResult::kFailed;
        uint32_t result = m_tool == WtTool::kThesaurus ? RunThesaurus(*window)
                          : m_tool == WtTool::kGrammar ? RunGrammar(*window)
                                                       : RunSpelling(*window);
        if (m_application) m_application->ToolFinished();
        return result;
    }
    // Reads no text itself; the new range counts from the next session that is opened.
    uint32_t Restart(uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, const WtDocumentOptions* options) override {
        if (options) m_range = options->defaultRange;
        return WtResult::kOk;
    }
    uint32_t Forward(uint32_t, void*) override { return WtResult::kOk; }
    uint32_t Reserved7() override { return WtResult::kUnsupported; }
    uint32_t Reserved10() override { return WtResult::kUnsupported; }
    uint32_t Reserved11() override { return WtResult::kUnsupported; }
    uint32_t Reserved12() override { return WtResult::kUnsupported; }

private:
    // The caller has to close the session after a success; WalkChunks does so for spelling and
    // grammar, RunThesaurus for itself.
    bool OpenSession() {
        WtSessionRequest request{};
        request.range = m_range;
        request.encoding = WtEncoding::kToolChars;
        const WtLanguagePair pair = PairOfLanguageName(m_language);
        return m_document->OpenSession(kSessionId, &request, &pair) == WtResult::kOk;
    }

    // Selects the word `remaining` characters before the chunk's end and
    // replaces it with `replacement`.
    void Replace(size_t remaining, size_t length, const std::u16string& replacement) {
        m_document->SetPosition(kSessionId, static_cast<uint32_t>(remaining * 2));
        m_document->SelectText(kSessionId, static_cast<uint32_t>(length * 2));
        OwnedBlock block(replacement);
        if (block.block) m_document->ReplaceText(kSessionId, block.block, static_cast<uint32_t>(length * 2));
        // Runs even when no block could be made, so the selection does not stay behind.
        m_document->DeselectText(kSessionId);
    }

    // Reads the open session's text chunk by chunk until its end or until
    // `visit` answers false, then closes the session.
    void WalkChunks(const std::function<bool(const std::u16string&)>& visit) {
        // One block of 4096 bytes, or 2048 units, serves all the chunks, so `visit` gets a copy of
        // the text.
        WtTextBlock* block = WtNewTextBlock(WtEncoding::kToolChars, kChunkBytes);
        while (block) {
            uint32_t status = 0;
            int32_t next = 0;
            if (m_document->GetText(kSessionId, 0, block, &status, 0, &next) != WtResult::kOk) break;
            // Status 5 is tested after the visit, so the last chunk is still checked.
            if (!visit(TextOf(*block)) || status == 5) break;
        }
        WtFreeTextBlock(block);
        // Reached on each way out of the loop, including a failed read and a visitor that stops.
        m_document->CloseSession(kSessionId);
    }

    uint32_t RunSpelling(IWtToolWindow& window) {
        std::unique_ptr<Spelling::SpellChecker> speller = Spelling::SpellChecker::Open(DataFolder(), m_language);
        // The checker is opened before the session, so a failure there leaves no session open.
        if (!speller || !OpenSession()) return WtResult::kFailed;
        WalkChunks([&](const std::u16string& chunk) {
            // The words come from the chunk as it was read. Replacements change the document, not
            // this copy, so the offsets stay right for the rest of the chunk.
            for (const Word& word : WordsOf(chunk)) {
                const std::u16string text = chunk.substr(word.start, word.length);
                const std::string utf8 = ToUtf8(text);
                if (speller->IsCorrect(utf8)) continue;
                std::vector<std::wstring> offers;
                for (const std::string& suggestion : speller->Suggest(utf8)) offers.push_back(ToWide(FromUtf8(suggestion)));
                std::vector<const wchar_t*> pointers;
                // Taken once the list is complete: adding an offer can move the strings and leave
                // earlier pointers dangling.
                for (const std::wstring& offer : offers) pointers.push_back(offer.c_str());
                const size_t remaining = chunk.size() - word.start;
                // Puts the document at the word before the question is asked.
                m_document->SetPosition(kSessionId, static_cast<uint32_t>(remaining * 2));
                uint32_t chosen = 0;
                const uint32_t answer = window.Ask(L"Spelling", ToWide(text).c_str(), pointers.data(),
                                                   static_cast<uint32_t>(pointers.size()), &chosen);
                // False ends the whole walk, not just this chunk. Answers other than close and
                // take go on to the next word.
                if (answer == IWtToolWindow::kClose) return false;
                // The window's index is checked against the list before it is used.
                if (answer == IWtToolWindow::kTake && chosen < offers.size())
                    Replace(remaining, word.length, std::u16string(offers[chosen].begin(), offers[chosen].end()));
            }
            return true;
        });
        return WtResult::kOk;
    }

    // Flags each sentence without a complete linkage; nothing is offered.
    uint32_t RunGrammar(IWtToolWindow& window) {
        std::unique_ptr<Spelling::GrammarChecker> grammar = Spelling::GrammarChecker::Open(DataFolder(), m_language);
        if (!grammar || !OpenSession()) return WtResult::kFailed;
        WalkChunks([&](const std::u16string& chunk) {
            for (const Word& sentence : SentencesOf(chunk)) {
                const std::u16string text = chunk.substr(sentence.start, sentence.length);
                // Only sentences the checker rejects reach the window.
                if (grammar->IsGrammatical(ToUtf8(text))) continue;
                const size_t remaining = chunk.size() - sentence.start;
                m_document->SetPosition(kSessionId, static_cast<uint32_t>(remaining * 2));
                // The sentence stays selected while the question is open.
                m_document->SelectText(kSessionId, static_cast<uint32_t>(sentence.length * 2));
                uint32_t chosen = 0;
                const uint32_t answer = window.Ask(L"Grammar", ToWide(text).c_str(), nullptr, 0, &chosen);
                // Comes before the test for closing, so the selection is lifted on that way out
                // too.
                m_document->DeselectText(kSessionId);
                if (answer == IWtToolWindow::kClose) return false;
            }
            return true;
        });
        return WtResult::kOk;
    }

    // Looks up one word only, the first of the first chunk, so it reads the document directly
    // instead of walking it. Without a word, or when the text cannot be read, nothing is asked and
    // the run still counts as done.
    uint32_t RunThesaurus(IWtToolWindow& window) {
        std::unique_ptr<Spelling::Thesaurus> thesaurus = Spelling::Thesaurus::Open(DataFolder(), m_language);
        if (!thesaurus || !OpenSession()) return WtResult::kFailed;
        WtTextBlock* block = WtNewTextBlock(WtEncoding::kToolChars, kChunkBytes);
        uint32_t status = 0;
        int32_t next = 0;
        if (block && m_document->GetText(kSessionId, 0, block, &status, 0, &next) == WtResult::kOk) {
            const std::u16string chunk = TextOf(*block);
            const std::vector<Word> words = WordsOf(chunk);
            if (!words.empty()) {
                const Word word = words.front();
                const std::u16string text = chunk.substr(word.start, word.length);
                std::vector<std::wstring> offers;
                // The word is looked up in lower case, while the window shows it as it stands in
                // the text.
                for (const Spelling::Meaning& meaning : thesaurus->Lookup(Lower(ToUtf8(text))))
                    for (const std::string& synonym : meaning.synonyms) {
                        const std::u16string clean = CleanSynonym(synonym);
                        // Leaves out the word itself in any ASCII case: for "Car" the synonym
                        // "car" is no offer.
                        if (!clean.empty() && Lower(ToUtf8(clean)) != Lower(ToUtf8(text))) offers.push_back(ToWide(clean));
                    }
                std::vector<const wchar_t*> pointers;
                for (const std::wstring& offer : offers) pointers.push_back(offer.c_str());
                uint32_t chosen = 0;
                // Asked even when nothing was found, with a count of 0.
                const uint32_t answer = window.Ask(L"Thesaurus", ToWide(text).c_str(), pointers.data(),
                                                   static_cast<uint32_t>(pointers.size()), &chosen);
                if (answer == IWtToolWindow::kTake && chosen < offers.size())
                    Replace(chunk.size() - word.start, word.length,
                            std::u16string(offers[chosen].begin(), offers[chosen].end()));
            }
        }
        WtFreeTextBlock(block);
        // Closes the session on each path that opened it, since WalkChunks is not used here.
        m_document->CloseSession(kSessionId);
        return WtResult::kOk;
    }

    wtApplication* m_application = nullptr;
    wtDocument* m_document = nullptr;
    uint32_t m_range = WtRange::kDocument;
    uint16_t m_tool = 0;
    std::string m_language;
};

}  // namespace

// The object starts with one reference, which belongs to the caller; the Release that brings the
// count to 0 deletes it.
wtToolManagerApp* NewToolManager() { return new ToolManager(); }

}  // namespace WtLib
