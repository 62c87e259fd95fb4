// Synonyms of one language: "<folder>/th_<language>_v2.idx" and ".dat"
// through mythes. Words are UTF-8 (the data's own encoding must be UTF-8).
#pragma once

#include <memory>
#include <string>
#include <vector>

class MyThes;

namespace Spelling {

struct Meaning {
    std::string definition;
    std::vector<std::string> synonyms;
};

class Thesaurus {
public:
    // Null when the name fails the check, a file is missing or the data is
    // not UTF-8.
    static std::unique_ptr<Thesaurus> Open(const std::string& folder, const std::string& language);
    ~Thesaurus();

    // The meanings of the word; none when it is not listed.
    std::vector<Meaning> Lookup(const std::string& word) const;

private:
    explicit Thesaurus(std::unique_ptr<MyThes> engine);
    std::unique_ptr<MyThes> m_engine;
};

// The languages with both files in `folder`.
std::vector<std::string> ThesaurusLanguages(const std::string& folder);

}  // namespace Spelling
