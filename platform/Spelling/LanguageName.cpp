/*
 * Finds language names inside dictionary file names: a folder scan strips a given prefix and
 * suffix and keeps what IsLanguageName accepts.
 */
#include "Spelling/LanguageName.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace Spelling {

bool IsLanguageName(std::string_view name) {
    auto lower = [](char c) { return c >= 'a' && c <= 'z'; };
    auto upper = [](char c) { return c >= 'A' && c <= 'Z'; };
    return name.size() == 5 && lower(name[0]) && lower(name[1]) && name[2] == '_' && upper(name[3]) &&
           upper(name[4]);
}

std::vector<std::string> LanguagesInFolder(const std::string& folder, std::string_view prefix,
                                           std::string_view suffix) {
    std::vector<std::string> names;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        // A failed type check skips just this entry, as the increment sets error anew before the
        // loop tests it.
        if (!it->is_regular_file(error)) continue;
        const std::string file = it->path().filename().string();
        // At least one character must remain, which also keeps prefix and suffix from overlapping
        // and the subtraction below from wrapping. For "th_en_US_v2.idx" with "th_" and "_v2.idx",
        // 15 - 3 - 7 leaves the 5 characters "en_US".
        if (file.size() <= prefix.size() + suffix.size() || !file.starts_with(prefix) || !file.ends_with(suffix))
            continue;
        std::string name = file.substr(prefix.size(), file.size() - prefix.size() - suffix.size());
        if (IsLanguageName(name)) names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace Spelling
