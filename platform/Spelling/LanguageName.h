// Dictionary language names ("en_US") and the files they name in a folder.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Spelling {

// True for two lower-case ASCII letters, '_', two upper-case ASCII letters.
bool IsLanguageName(std::string_view name);

// The language names for which `folder` holds a file `prefix + name + suffix`
// (for example "th_" + "en_US" + ".idx"), sorted; names that fail the check
// are ignored.
std::vector<std::string> LanguagesInFolder(const std::string& folder, std::string_view prefix,
                                           std::string_view suffix);

}  // namespace Spelling
