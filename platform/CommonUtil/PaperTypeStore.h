// The user's paper file: custom papers and the most recently used papers,
// a small text file of the user's configuration folder (outside data: every
// line, field, length and count is checked; a damaged file is refused whole).
//
//   QZCore paper types 1
//   custom <TAB> guid <TAB> width <TAB> height <TAB> unit <TAB> name
//   recent <TAB> guid
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Strings/QvoString.h"

struct CustomPaper {
    QvoString guid;  // lower-case, without braces
    QvoString name;
    int width = 0, height = 0;  // portrait or not, as the user gave it; internal units
    int unit = 0;
    friend bool operator==(const CustomPaper&, const CustomPaper&) = default;
};

struct PaperTypeStore {
    std::vector<CustomPaper> customs;
    std::vector<QvoString> recent;  // paper GUIDs, most recent first
    friend bool operator==(const PaperTypeStore&, const PaperTypeStore&) = default;
};

namespace PaperTypeStoreLimits {
inline constexpr size_t kMaxBytes = 64 * 1024;
inline constexpr size_t kMaxCustomPapers = 100;
inline constexpr size_t kMaxRecent = 10;
inline constexpr size_t kMaxNameLength = 64;
inline constexpr int kMaxSide = 457200000;  // 1800 inches
inline constexpr int kMaxUnit = 16;
}  // namespace PaperTypeStoreLimits

// A valid custom paper: a GUID, a name of 1 to kMaxNameLength characters
// without control characters, sides of 1 to kMaxSide, a unit of 1 to kMaxUnit.
bool IsValidCustomPaper(const CustomPaper& paper);

// Reads the file's bytes; `isKnownPaper` says whether a recent GUID names a
// predefined paper (custom ones are checked against the file's). False,
// with the reason and `store` untouched, for anything malformed.
bool ReadPaperTypeStore(std::string_view bytes, const std::function<bool(const QvoString&)>& isKnownPaper,
                        PaperTypeStore& store, std::string& error);
std::string WritePaperTypeStore(const PaperTypeStore& store);
