/*
 * Answers filter lookups by identifier, extension or leading bytes from one constant table.
 * Extension lookups cut the extension out of the path and try the rows in order, skipping those
 * that cannot go in the wanted direction. Sensing a file reads only its head, matches signatures,
 * and for a native container goes back to the extension lookup to tell the native formats apart.
 */
#include "Filter/FilterIds.h"

#include <cstdio>
#include <cstring>

#include "DocEngine/NativeContainer.h"

namespace {

// The order matters beyond display: the first row that matches an extension wins.
const std::vector<FilterInfo> kFilters = {
    {FILTER_DRAWING, L"Drawing", L"pxa", L"application/x-vnd.mavik.qtm.draw.document+zip", true, true, true},
    {FILTER_TEMPLATE, L"Template", L"pxat;pxe", L"application/x-vnd.mavik.qtm.draw.template+zip", true, true, true},
    {FILTER_PATTERN, L"Pattern", L"pat", L"application/x-vnd.mavik.qtm.draw.pattern+zip", true, true, true},
    {FILTER_ANIMATION, L"Animation", L"kol;zfk", L"application/x-vnd.mavik.qtm.draw.animation+zip", true, true, true},
    {FILTER_TECHNICAL, L"Technical illustration", L"vtl", L"application/x-vnd.mavik.qtm.draw.technical+zip", true,
     true, true},
    {FILTER_SYMBOL_LIBRARY, L"Symbol library", L"hvq", L"application/x-vnd.mavik.qtm.draw.symbols+zip", true, true,
     true},
    {FILTER_PNG, L"PNG", L"png", L"image/png", true, true, false},
    {FILTER_JPEG, L"JPEG", L"jpg;jpeg;jpe", L"image/jpeg", true, true, false},
    {FILTER_PDF, L"PDF", L"pdf", L"application/pdf", false, true, true},
};

// "a.b/c.png" gives "png" and a bare "png" is returned as it is. In "a.b/c" the dot belongs to a
// folder, so the result is empty.
QvoString ExtensionOf(const QvoString& path) {
    const std::wstring_view view = path.view();
    const size_t slash = view.find_last_of(L"/\\");
    const size_t dot = view.rfind(L'.');
    if (dot == std::wstring_view::npos) return path;  // a bare extension
    if (slash != std::wstring_view::npos && dot < slash) return QvoString();
    return path.Mid(dot + 1);
}

bool ListHolds(const wchar_t* list, const QvoString& extension) {
    if (extension.IsEmpty()) return false;
    std::wstring_view rest(list);
    while (!rest.empty()) {
        const size_t cut = rest.find(L';');
        // On the last item cut is npos, and substr then takes all that remains.
        const std::wstring_view one = rest.substr(0, cut);
        if (extension.EqualsNoCase(one)) return true;
        if (cut == std::wstring_view::npos) break;
        rest.remove_prefix(cut + 1);
    }
    return false;
}

}  // namespace

const std::vector<FilterInfo>& FLTGetFilters() { return kFilters; }

// The pointer refers to a row of the constant table, so callers must not free it.
const FilterInfo* FLTGetFilterInfo(int filterId) {
    for (const FilterInfo& row : kFilters)
        if (row.id == filterId) return &row;
    return nullptr;
}

bool FLTIsNativeFilter(int filterId) {
    // Keeps the shift below between 0 and 15. For 1802 it is 7, a set bit; for 1808, the bitmap
    // hand-off, it is 13, which is clear.
    if (filterId < FILTER_DRAWING || filterId > FILTER_SYMBOL_LIBRARY) return false;
    // Bits of 1795 + n for the native formats.
    constexpr unsigned kNativeMask = (1u << 0) | (1u << 5) | (1u << 6) | (1u << 7) | (1u << 10) | (1u << 15);
    return (kNativeMask >> (filterId - FILTER_DRAWING)) & 1u;
}

int FLTGetFilterIdFromExtension(const QvoString& pathOrExtension, bool forExport) {
    const QvoString extension = ExtensionOf(pathOrExtension);
    for (const FilterInfo& row : kFilters)
        if ((forExport ? row.canExport : row.canImport) && ListHolds(row.extensions, extension)) return row.id;
    return FILTER_UNKNOWN;
}

int FLTAutosenseBytes(const unsigned char* bytes, size_t size) {
    static const unsigned char kPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (!bytes) return FILTER_UNKNOWN;
    // Each signature checks the size before it compares, so short input falls through instead of
    // being read past its end.
    if (size >= sizeof kPng && std::memcmp(bytes, kPng, sizeof kPng) == 0) return FILTER_PNG;
    if (size >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF) return FILTER_JPEG;
    if (size >= 5 && std::memcmp(bytes, "%PDF-", 5) == 0) return FILTER_PDF;
    if (NativeContainer::StartsAsNativeContainer(bytes, size)) return FILTER_DRAWING;
    return FILTER_UNKNOWN;
}

int FLTAutosenseFile(const QvoString& path) {
    std::FILE* file = std::fopen(path.ToUtf8().c_str(), "rb");
    if (!file) return FILTER_UNKNOWN;
    unsigned char head[NativeContainer::kSignatureSize] = {};
    // A file shorter than the buffer is not an error; only the bytes actually read are sensed.
    const size_t got = std::fread(head, 1, sizeof head, file);
    std::fclose(file);
    int sensed = FLTAutosenseBytes(head, got);
    // A native container is the native format of the extension it carries.
    if (sensed == FILTER_DRAWING) {
        // A container named .pxat becomes FILTER_TEMPLATE. One named .png or .zip stays
        // FILTER_DRAWING, since its extension leads to no native filter.
        const int byExtension = FLTGetFilterIdFromExtension(path, false);
        if (FLTIsNativeFilter(byExtension)) sensed = byExtension;
    }
    return sensed;
}

QvoString FLTGetDefaultExtension(int filterId) {
    const FilterInfo* info = FLTGetFilterInfo(filterId);
    if (!info) return QvoString();
    std::wstring_view list(info->extensions);
    // "pxat;pxe" gives "pxat"; a list without a separator is taken whole.
    return QvoString(std::wstring(list.substr(0, list.find(L';'))).c_str());
}
