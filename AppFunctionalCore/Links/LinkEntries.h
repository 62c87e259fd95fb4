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
