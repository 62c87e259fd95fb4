/*
 * Builds the list of file versions a save filter can write and picks which entry starts out
 * selected. The office-drawing filter takes a fixed set of version numbers, while native formats
 * take their rows from the file version table. The value in an entry is therefore a version number
 * in the first case and a row id in the second, so a value only makes sense together with the
 * filter it was listed for.
 */
#include "AppFunctionalCore/SaveExport/SaveVersionList.h"

#include <algorithm>

#include "AppFrameWork/DocSave/FileVersions.h"
#include "ResourceLib/Resources.h"

namespace {

// "Drawing, version %d.%d", "Document, version %d.%d", "Version %ls"
constexpr const wchar_t* kDrawingVersion = L"103437b0-6517-4569-a88d-985c437adc91";
constexpr const wchar_t* kDocumentVersion = L"6d7030ed-5854-4ceb-aa8e-6b1d74589eb6";
constexpr const wchar_t* kNamedVersion = L"cbae8c2f-71be-46af-b24c-ccdd733c7c9b";
constexpr std::uint16_t kOfficeVersions[] = {2000, 1700, 1600};

QvoString Numbered(const wchar_t* key, const FileVersionRow& row) {
    return QvoString::Format(Framework::Resources::GetString(key).c_str(), int(row.major), int(row.minor));
}

}  // namespace

std::vector<SaveVersionChoice> SaveVersionsForFilter(int filterId) {
    std::vector<SaveVersionChoice> list;
    if (filterId == kOfficeDrawingFilter) {
        // The outer loop sets the order, so entries follow kOfficeVersions whatever the table's
        // order. A number with no kind 1 row is left out, and the break keeps it to one entry.
        for (std::uint16_t version : kOfficeVersions)
            for (const FileVersionRow& row : FileVersionTable())
                if (row.kind == 1 && row.version == version) {
                    list.push_back({version, Numbered(kDocumentVersion, row)});
                    break;
                }
        return list;
    }
    // Kind 0 means the filter has no native versions, and the list stays empty.
    const int kind = KindOfFilter(filterId);
    if (!kind) return list;
    for (const FileVersionRow& row : FileVersionTable()) {
        if (row.kind != kind || !IsVersionSaveable(row.id)) continue;
        const QvoString name(row.displayText ? row.displayText : L"");
        // A row with its own display text uses the named form; a null or empty text falls back to
        // the major and minor numbers.
        list.push_back({row.id, !name.IsEmpty() ? QvoString::Format(Framework::Resources::GetString(kNamedVersion).c_str(),
                                                                     name.c_str())
                                : Numbered(kind == 1 ? kDrawingVersion : kDocumentVersion, row)});
    }
    return list;
}

std::uint32_t ChooseSaveVersion(const std::vector<SaveVersionChoice>& list, std::uint32_t chosen) {
    if (list.empty()) return 0;
    // A value left from another filter's list is usually not found here, and the first entry then
    // replaces it.
    const bool listed = std::any_of(list.begin(), list.end(), [&](const SaveVersionChoice& c) { return c.value == chosen; });
    return listed ? chosen : list.front().value;
}
