/*
 * Looks up synonyms through MyThes and returns them as plain Meaning values. Open builds the
 * engine from the index and data files and refuses data that is not UTF-8; Lookup holds the
 * library's entry array just long enough to copy it.
 */
#include "Spelling/Thesaurus.h"

#include <mythes.hxx>

#include <cstring>
#include <filesystem>
#include <limits>

#include "Spelling/LanguageName.h"

namespace Spelling {

namespace {
bool IsFile(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}
// Must agree with the prefix and suffix in ThesaurusLanguages: "en_US" gives "th_en_US_v2".
std::string Base(const std::string& folder, const std::string& language) {
    return folder + "/th_" + language + "_v2";
}
}  // namespace

std::unique_ptr<Thesaurus> Thesaurus::Open(const std::string& folder, const std::string& language) {
    if (!IsLanguageName(language)) return nullptr;
    const std::string base = Base(folder, language);
    if (!IsFile(base + ".idx") || !IsFile(base + ".dat")) return nullptr;
    auto engine = std::make_unique<MyThes>((base + ".idx").c_str(), (base + ".dat").c_str());
    const char* encoding = engine->get_th_encoding();
    // Words go in and come out unconverted, so data in another encoding would not match UTF-8
    // text.
    if (!encoding || std::strcmp(encoding, "UTF-8") != 0) return nullptr;
    return std::unique_ptr<Thesaurus>(new Thesaurus(std::move(engine)));
}

Thesaurus::Thesaurus(std::unique_ptr<MyThes> engine) : m_engine(std::move(engine)) {}
Thesaurus::~Thesaurus() = default;

std::vector<Meaning> Thesaurus::Lookup(const std::string& word) const {
    std::vector<Meaning> meanings;
    // MyThes takes the length as an int, so a longer word is refused before the cast.
    if (word.empty() || word.size() > static_cast<size_t>(std::numeric_limits<int>::max())) return meanings;
    mentry* entries = nullptr;
    const int count = m_engine->Lookup(word.c_str(), static_cast<int>(word.size()), &entries);
    for (int i = 0; i < count && entries; ++i) {
        Meaning meaning;
        // Building a std::string from null is undefined, so a missing definition stays empty and
        // missing synonyms are left out.
        if (entries[i].defn) meaning.definition = entries[i].defn;
        for (int k = 0; k < entries[i].count; ++k)
            if (entries[i].psyns && entries[i].psyns[k]) meaning.synonyms.emplace_back(entries[i].psyns[k]);
        meanings.push_back(std::move(meaning));
    }
    // The library frees its own array, and only now that the loop has copied the strings.
    if (entries) m_engine->CleanUpAfterLookup(&entries, count);
    return meanings;
}

std::vector<std::string> ThesaurusLanguages(const std::string& folder) {
    std::vector<std::string> names;
    for (std::string& name : LanguagesInFolder(folder, "th_", "_v2.idx"))
        if (IsFile(Base(folder, name) + ".dat")) names.push_back(std::move(name));
    return names;
}

}  // namespace Spelling
