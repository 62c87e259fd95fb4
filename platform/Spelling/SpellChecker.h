// Spelling of one language: "<folder>/<language>.aff" and ".dic" through
// hunspell. Words are UTF-8.
#pragma once

#include <memory>
#include <string>
#include <vector>

class Hunspell;

namespace Spelling {

class SpellChecker {
public:
    // Null when the name fails the check or either file is missing.
    static std::unique_ptr<SpellChecker> Open(const std::string& folder, const std::string& language);
    ~SpellChecker();

    bool IsCorrect(const std::string& word) const;
    // Best first; empty when hunspell has none.
    std::vector<std::string> Suggest(const std::string& word) const;

private:
    explicit SpellChecker(std::unique_ptr<Hunspell> engine);
    std::unique_ptr<Hunspell> m_engine;
};

// The languages with both files in `folder`.
std::vector<std::string> SpellingLanguages(const std::string& folder);

}  // namespace Spelling
