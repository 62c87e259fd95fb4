// Link texts as documents hold them: each line parsed into kind and
// address, which must be one of the list's kinds and, unless kept, a part
// of the trimmed text; read as a page link; and turned into what opening
// it would hand the desktop, which must be an address the desktop takes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "AppFunctionalCore/Links/DrawIntAncPropMgr.h"
#include "AppFunctionalCore/Links/LinkEntries.h"
#include "AppFunctionalCore/Links/LinkOpener.h"
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QvoString input = QvoString::FromUtf8(std::string_view(reinterpret_cast<const char*>(data), size));
    for (const QvoString& line : input.Tokenize(L"\n")) {
        for (bool keepKind : {false, true}) {
            LinkEntryRecord record{line, L"\x1", 0, {}, kLinkOle, {}};
            ParseUrlText(record, keepKind);
            FuzzSupport::Require(record.kind >= kLinkHttp && record.kind <= kLinkAnchor, "a known kind");
            FuzzSupport::Require(record.address == L"\x1" || line.Contains(record.address.view()), "the address is from the text");
        }
        int page = -1;
        QvoString anchor;
        if (ParsePageLink(line, page, anchor)) FuzzSupport::Require(page >= 0, "a page number");
        for (std::int32_t kind = kLinkHttp; kind <= kLinkAnchor; ++kind) {
            const QvoString address = LinkOpenAddress(kind, line).ToLower();
            bool known = address.IsEmpty();
            for (const wchar_t* scheme : {L"http://", L"https://", L"ftp://", L"mailto:", L"file://"})
                known = known || address.StartsWith(scheme);
            FuzzSupport::Require(known, "only known schemes are handed on");
        }
    }
    return 0;
}
