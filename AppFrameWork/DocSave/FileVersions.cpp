/*
 * Builds the table of file format versions at compile time and looks up rows by identifier or by
 * kind. It also maps between filter numbers and document kinds. Returned row pointers lead into
 * the static table, so they stay valid and must not be freed; a null pointer or 0 means no match.
 */
#include "AppFrameWork/DocSave/FileVersions.h"

#include "AppFrameWork/QZDoc2/DocumentKinds.h"

namespace {

// The first character lands in the highest byte. Going through an unsigned byte stops a negative
// char from spreading its sign into the other bytes.
constexpr std::uint32_t FourCC(char a, char b, char c, char d) {
    return (std::uint32_t(std::uint8_t(a)) << 24) | (std::uint32_t(std::uint8_t(b)) << 16) |
           (std::uint32_t(std::uint8_t(c)) << 8) | std::uint8_t(d);
}

constexpr char kKindLetters[] = {'?', 'D', 'T', 'A', 'M', 'S', 'P'};
constexpr const char* kMimeTypes[] = {
    "", "application/x-vnd.mavik.qtm.draw.document+zip", "application/x-vnd.mavik.qtm.draw.technical+zip",
    "application/x-vnd.mavik.qtm.draw.animation+zip", "application/x-vnd.mavik.qtm.draw.template+zip",
    "application/x-vnd.mavik.qtm.draw.symbols+zip", "application/x-vnd.mavik.qtm.draw.pattern+zip",
};
constexpr const wchar_t* kDisplayTexts[] = {L"", L"20.0", L"21.0", L"22.0"};

// Row(1, 22) gives identifier "DV22", version 2200 and text "22.0" from slot 3. Row(1, 9) gives
// "DV09" and the empty text of slot 0.
constexpr FileVersionRow Row(int kind, int major) {
    return {FourCC(kKindLetters[kind], 'V', char('0' + major / 10), char('0' + major % 10)),
            std::uint16_t(major * 100),
            std::uint16_t(kind),
            0,
            0,
            std::uint16_t(major),
            kMimeTypes[kind],
            kDisplayTexts[major >= 20 ? major - 19 : 0]};
}

// Drawings, templates, symbol libraries and patterns of versions 3 to 22,
// then the technical-illustration and animation documents of 21 and 22.
constexpr std::array<FileVersionRow, kFileVersionCount> BuildTable() {
    std::array<FileVersionRow, kFileVersionCount> rows{};
    // Twenty versions of four kinds make 80 rows, and the three below bring n to 83.
    // kFileVersionCount must match: a smaller value fails to compile, a larger one leaves blank
    // rows.
    int n = 0;
    for (int major = 22; major >= 3; --major)
        for (int kind : {1, 4, 5, 6}) rows[n++] = Row(kind, major);
    rows[n++] = Row(2, 22);
    rows[n++] = Row(2, 21);
    rows[n++] = Row(3, 22);
    return rows;
}

constexpr std::array<FileVersionRow, kFileVersionCount> kTable = BuildTable();

}  // namespace

const std::array<FileVersionRow, kFileVersionCount>& FileVersionTable() { return kTable; }

const FileVersionRow* FindFileVersion(std::uint32_t id) {
    for (const FileVersionRow& row : kTable)
        if (row.id == id) return &row;
    return nullptr;
}

bool IsVersionSaveable(std::uint32_t id) {
    const FileVersionRow* row = FindFileVersion(id);
    // Patterns, kind 6, are in the table but cannot be saved.
    return row && row->kind >= 1 && row->kind <= 5;
}

const FileVersionRow* DefaultVersionForKind(int kind) {
    const FileVersionRow* best = nullptr;
    // Versions are compared, so the result does not depend on row order.
    for (const FileVersionRow& row : kTable)
        if (row.kind == kind && (!best || row.version > best->version)) best = &row;
    return best;
}

int KindOfFilter(int filterId) {
    for (const DocumentKind& row : kDocumentKinds)
        if (row.formatId == filterId) return row.kind;
    return 0;
}

int FilterOfKind(int kind) {
    for (const DocumentKind& row : kDocumentKinds)
        if (row.kind == kind) return row.formatId;
    return 0;
}

QvoString VersionDisplayText(const FileVersionRow& row) {
    if (row.displayText && *row.displayText) return QvoString(row.displayText);
    // Versions before 20 carry no text, so major 9 with minor 0 is written "9.0".
    return QvoString::Format(L"%d.%d", int(row.major), int(row.minor));
}
