// The native file kinds, the filters that write them and the table of file
// versions the program knows.
#pragma once

#include <array>
#include <cstdint>

#include "Strings/QvoString.h"

// File kinds: 1 drawing, 2 technical illustration, 3 animation, 4 template,
// 5 symbol library, 6 pattern.
struct FileVersionRow {
    std::uint32_t id;        // four-character code of the format and version
    std::uint16_t version;   // times 100: 300 to 2200
    std::uint16_t kind;
    std::uint8_t flag;
    std::uint8_t minor;
    std::uint16_t major;
    const char* mimeType;
    const wchar_t* displayText;  // "22.0" for the newest rows, empty for old ones
};

inline constexpr int kFileVersionCount = 83;
const std::array<FileVersionRow, kFileVersionCount>& FileVersionTable();

// The first row with the identifier; null when none.
const FileVersionRow* FindFileVersion(std::uint32_t id);
// A version is saveable when its row exists and its kind is 1 to 5.
bool IsVersionSaveable(std::uint32_t id);
// The version the application writes for a kind (its newest row).
const FileVersionRow* DefaultVersionForKind(int kind);
// The kind a native filter writes; 0 for a filter that is not native.
int KindOfFilter(int filterId);
// The native filter of a kind (the first row of the kinds table).
int FilterOfKind(int kind);
// "22.0", or "major.minor" for rows without a display text.
QvoString VersionDisplayText(const FileVersionRow& row);
