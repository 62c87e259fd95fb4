// The entries of the links list: their kinds, the record an entry is made
// from, how a link text splits into kind and address, and where a new
// entry goes in a list grouped by page and sorted by name.
#pragma once

#include <cstdint>
#include <vector>

#include "Strings/QvoString.h"
#include "Win32/Guid.h"

enum LinkEntryKind : std::int32_t {
    kLinkHttp = 0,
    kLinkHttps = 1,
    kLinkFtp = 2,
    kLinkMail = 3,
    kLinkBitmapFile = 4,
    kLinkFile = 5,
    kLinkPage = 6,
    kLinkOle = 7,
    kLinkSymbol = 8,
    kLinkAnchor = 9,
};

// The status icons an entry shows.
namespace LinkStatusIcon {
inline constexpr const wchar_t* kKindIcon = L"guid://46d167e0-913c-b2a7-4a19-bac1cd89e1fe";  // the kind's own icon
inline constexpr const wchar_t* kNotChecked = L"guid://8203bf6e-adc4-4088-48a1-9eb2b599f8e9";
inline constexpr const wchar_t* kUnresolved = L"guid://186512c4-8ec1-b3a0-4136-50c0911b1e1e";
inline constexpr const wchar_t* kBeingChecked = L"guid://f8c4f504-00eb-4fa7-4765-b8ffb714cd3e";
inline constexpr const wchar_t* kBrokenHttp = L"guid://588b868b-837e-7a84-4ae3-855ba6e50365";
inline constexpr const wchar_t* kBrokenFtp = L"guid://8cb1d69c-ecfb-a988-4bdb-47f5d93e69f7";
inline constexpr const wchar_t* kMissingLinkedFile = L"guid://99a8954e-87f5-f59a-498b-63d3872a3922";
inline constexpr const wchar_t* kMissingFile = L"guid://bfe9fa6f-1f25-f7bf-49e2-1802ada70643";
inline constexpr const wchar_t* kOutOfDate = L"guid://d2021c65-4880-5c9a-4ffa-9ee1cfec0397";
}  // namespace LinkStatusIcon

// One link while its entry is made; for checked links also the checker's
// unit of work.
struct LinkEntryRecord {
    QvoString text;     // as shown: full address, path or name
    QvoString address;  // without its scheme, or the same text
    std::uint32_t page = 0;  // 0: on no page
    GUID guid{};             // of the entry made for it
    std::int32_t kind = kLinkHttp;
    QvoString status;        // icon id the check wrote; empty when made
};

// Whether the scheme is one of http, https, ftp, mailto, file (any case),
// and its kind.
bool ClassifyUrlScheme(const QvoString& scheme, std::int32_t& kind);
// Sets the record's kind and address from its trimmed text. With
// `keepKind` an unrecognised scheme or host leaves kind and address.
// A file link keeps its path's root: "file:///tmp/a" is "/tmp/a".
void ParseUrlText(LinkEntryRecord& record, bool keepKind);

// What placing an entry needs to know of each one already listed, in
// list order. Entries of no page may have been renumbered to -1.
struct LinkListPlace {
    std::int64_t page = 0;
    QvoString name;
};
// The index a new entry of `page` named `name` takes: after every entry of
// a lower page and every entry of its page whose (non-empty) name sorts
// before it, so entries of the same name follow the new one.
size_t LinkInsertPosition(const std::vector<LinkListPlace>& entries, std::uint32_t page, const QvoString& name);
