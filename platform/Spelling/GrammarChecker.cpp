/*
 * Tells whether a sentence parses under link-grammar and lists the languages that can be tried.
 * Open checks the language code and the dictionary file, then loads an Engine that the checker
 * owns for its lifetime; IsGrammatical parses each sentence with that dictionary and those
 * options. Both switch the character type to UTF-8 for the length of the call through a scope
 * guard.
 */
#include "Spelling/GrammarChecker.h"

#include <link-grammar/link-includes.h>

#include <algorithm>
#include <clocale>
#include <filesystem>

namespace Spelling {

namespace {

// The library reads and parses in a UTF-8 character type; the process's own
// locale comes back afterwards.
class Utf8CharacterType {
public:
    Utf8CharacterType() {
        const char* current = std::setlocale(LC_CTYPE, nullptr);
        // Copied before the next setlocale call, which may overwrite the string that current
        // points to.
        if (current) m_saved = current;
        std::setlocale(LC_CTYPE, "C.UTF-8");
    }
    ~Utf8CharacterType() {
        if (!m_saved.empty()) std::setlocale(LC_CTYPE, m_saved.c_str());
    }
    Utf8CharacterType(const Utf8CharacterType&) = delete;
    Utf8CharacterType& operator=(const Utf8CharacterType&) = delete;

private:
    std::string m_saved;
};

// The library's notes and warnings are not the program's to print.
void Quiet(lg_errinfo*, void*) {}

// The code becomes a folder name in a path, so separators and dots must not get through.
bool IsLanguageCode(const std::string& language) {
    return language.size() == 2 && language[0] >= 'a' && language[0] <= 'z' && language[1] >= 'a' &&
           language[1] <= 'z';
}

bool HasDictionary(const std::string& folder, const std::string& language) {
    std::error_code error;
    return std::filesystem::is_regular_file(folder + "/" + language + "/4.0.dict", error);
}

}  // namespace

struct GrammarChecker::Engine {
    Dictionary dictionary = nullptr;
    Parse_Options options = nullptr;
    // Also runs when Open gives up halfway, hence the null tests.
    ~Engine() {
        if (options) parse_options_delete(options);
        if (dictionary) dictionary_delete(dictionary);
    }
};

std::unique_ptr<GrammarChecker> GrammarChecker::Open(const std::string& folder, const std::string& language) {
    if (!IsLanguageCode(language) || !HasDictionary(folder, language)) return nullptr;
    // Declared before engine and so destroyed after it: when loading fails, a dictionary is still
    // released under the UTF-8 type.
    Utf8CharacterType characters;
    lg_error_set_handler(Quiet, nullptr);
    // Must come before dictionary_create_lang, which looks in this folder.
    dictionary_set_data_dir(folder.c_str());
    auto engine = std::make_unique<Engine>();
    engine->dictionary = dictionary_create_lang(language.c_str());
    engine->options = parse_options_create();
    if (!engine->dictionary || !engine->options) return nullptr;
    parse_options_set_verbosity(engine->options, 0);
    parse_options_set_max_null_count(engine->options, 0);  // every word must be linked
    parse_options_set_max_parse_time(engine->options, 5);
    return std::unique_ptr<GrammarChecker>(new GrammarChecker(std::move(engine)));
}

GrammarChecker::GrammarChecker(std::unique_ptr<Engine> engine) : m_engine(std::move(engine)) {}
GrammarChecker::~GrammarChecker() = default;

bool GrammarChecker::IsGrammatical(const std::string& sentence) const {
    Utf8CharacterType characters;
    Sentence parsed = sentence_create(sentence.c_str(), m_engine->dictionary);
    if (!parsed) return true;  // nothing the parser can read is flagged
    const int linkages = sentence_parse(parsed, m_engine->options);
    sentence_delete(parsed);
    // Only a count of exactly zero flags the sentence; a negative result passes as grammatical.
    return linkages != 0;
}

std::vector<std::string> GrammarLanguages(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    // A folder that cannot be opened gives an empty list; an error midway ends the scan with the
    // names found so far.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (IsLanguageCode(name) && HasDictionary(folder, name)) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace Spelling
