// Grammar of one language through link-grammar: "<folder>/<language>/" holds
// its dictionary ("en/4.0.dict"). A sentence is flagged when no complete
// linkage of its words exists; there are no suggestions. Sentences are UTF-8.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Spelling {

class GrammarChecker {
public:
    // Null when the language is not two lower-case letters, its dictionary
    // is missing or does not load.
    static std::unique_ptr<GrammarChecker> Open(const std::string& folder, const std::string& language);
    ~GrammarChecker();

    bool IsGrammatical(const std::string& sentence) const;

private:
    struct Engine;
    explicit GrammarChecker(std::unique_ptr<Engine> engine);
    std::unique_ptr<Engine> m_engine;
};

// The languages ("en") whose dictionary `folder` holds, sorted.
std::vector<std::string> GrammarLanguages(const std::string& folder);

}  // namespace Spelling
