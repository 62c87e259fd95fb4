/*
 * Splits a link's text into kind and address, and finds where a new entry belongs in the list. The
 * text is tried first as one with a scheme, then as a page link, then as a bare host name; the
 * first form that fits decides. Text that fits none leaves the record as it was.
 */
#include "AppFunctionalCore/Links/LinkEntries.h"

#include <algorithm>

#include "DocEngine/AnchorPageLink.h"

bool ClassifyUrlScheme(const QvoString& scheme, std::int32_t& kind) {
    static constexpr std::pair<const wchar_t*, std::int32_t> kSchemes[] = {
        {L"https", kLinkHttps}, {L"http", kLinkHttp}, {L"ftp", kLinkFtp}, {L"mailto", kLinkMail}, {L"file", kLinkFile}};
    for (auto [name, schemeKind] : kSchemes) {
        if (scheme.EqualsNoCase(name)) {
            kind = schemeKind;
            return true;
        }
    }
    return false;
}

void ParseUrlText(LinkEntryRecord& record, bool keepKind) {
    const QvoString text = record.text.Trimmed();
    if (text.IsEmpty()) return;
    const size_t colon = text.Find(L':');
    // A leading colon gives no scheme, so such text goes on to the later tests.
    if (colon != QvoString::npos && colon > 0) {
        QvoString rest = text.Mid(colon + 1);
        std::int32_t kind = kLinkHttp;
        const bool recognised = ClassifyUrlScheme(text.Left(colon), kind);
        if (recognised && kind == kLinkFile) {
            // Only the empty authority goes: the path keeps its root.
            if (rest.StartsWith(L"//")) rest = rest.Mid(2);
        } else {
            size_t slashes = 0;
            while (slashes < rest.length() && rest[slashes] == L'/') ++slashes;
            rest = rest.Mid(slashes);
        }
        if (recognised) record.kind = kind;
        else if (!keepKind) record.kind = kLinkHttp;
        if (recognised || !keepKind) record.address = rest;
        return;
    }
    if (text.StartsWith(GetPXATRAANCHORPAGEString())) {
        record.kind = kLinkPage;
        record.address = text;
        return;
    }
    const size_t dot = text.Find(L'.');
    if (dot == QvoString::npos || dot == 0) return;
    const bool ftp = text.Left(dot).EqualsNoCase(L"ftp");
    if (ftp) record.kind = kLinkFtp;
    else if (!keepKind) record.kind = kLinkHttp;
    if (ftp || !keepKind) record.address = text;
}

size_t LinkInsertPosition(const std::vector<LinkListPlace>& entries, std::uint32_t page, const QvoString& name) {
    // Entries renumbered to -1 are on no page, like those of page 0.
    auto pageOf = [](const LinkListPlace& entry) { return std::max<std::int64_t>(entry.page, 0); };
    // Counting the entries that sort before the new one gives its index as long as the list is
    // already in order. With pages 0, 1, 1, 2 and names "a" and "z" on page 1, a new "m" on page 1
    // gets index 2.
    const auto before = std::count_if(entries.begin(), entries.end(), [&](const LinkListPlace& entry) {
        const std::int64_t entryPage = pageOf(entry);
        if (entryPage != page) return entryPage < page;
        // An empty name on either side never counts as before, so an unnamed entry goes to the
        // head of its page.
        return !name.IsEmpty() && !entry.name.IsEmpty() && entry.name < name;
    });
    return static_cast<size_t>(before);
}
