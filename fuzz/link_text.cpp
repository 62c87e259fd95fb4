// Link texts as documents hold them: each line parsed into kind and
// address, which must be one of the list's kinds and, unless kept, a part
// of the trimmed text.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "AppFunctionalCore/Links/LinkEntries.h"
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
    }
    return 0;
}
