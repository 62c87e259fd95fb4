/*
 * Wraps one Hunspell engine per language: Open validates the name and the files and hands the
 * engine to the checker, which passes words and results through unchanged.
 */
#include "Spelling/SpellChecker.h"

#include <hunspell/hunspell.hxx>

#include <filesystem>

#include "Spelling/LanguageName.h"

namespace Spelling {

namespace {
bool IsFile(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}
}  // namespace

std::unique_ptr<SpellChecker> SpellChecker::Open(const std::string& folder, const std::string& language) {
    if (!IsLanguageName(language)) return nullptr;
    const std::string base = folder + "/" + language;
    // Checked first because the Hunspell constructor returns no status to test.
    if (!IsFile(base + ".aff") || !IsFile(base + ".dic")) return nullptr;
    auto engine = std::make_unique<Hunspell>((base + ".aff").c_str(), (base + ".dic").c_str());
    return std::unique_ptr<SpellChecker>(new SpellChecker(std::move(engine)));
}

SpellChecker::SpellChecker(std::unique_ptr<Hunspell> engine) : m_engine(std::move(engine)) {}
// Defined here, where Hunspell is a complete type; the header only forward-declares it, and
// unique_ptr cannot delete an incomplete type.
SpellChecker::~SpellChecker() = default;

bool SpellChecker::IsCorrect(const std::string& word) const { return m_engine->spell(word); }

std::vector<std::string> SpellChecker::Suggest(const std::string& word) const { return m_engine->suggest(word); }

std::vector<std::string> SpellingLanguages(const std::string& folder) {
    std::vector<std::string> names;
    // A .dic without its .aff is dropped, since Open needs both; the sorted order is kept.
    for (std::string& name : LanguagesInFolder(folder, "", ".dic"))
        if (IsFile(folder + "/" + name + ".aff")) names.push_back(std::move(name));
    return names;
}

}  // namespace Spelling
