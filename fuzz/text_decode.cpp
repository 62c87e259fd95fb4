// Bytes read as text in an encoding: the first byte picks the encoding from
// a small list, the rest are the text. A refused input has a reason and no
// text; a decoded text encodes back in UTF-8 and decodes to itself.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzSupport.h"
#include "TextEngine/TextEncoding.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const char* const kEncodings[] = {"UTF-8",      "UTF-16LE",  "UTF-16BE",  "UTF-32",    "windows-1252",
                                             "Shift_JIS", "EUC-KR",    "GB18030",   "ISO-2022-JP", "UTF-7",
                                             "SCSU",      "BOCU-1",    "KOI8-R",    "Big5",      "ibm-037"};
    if (size == 0) return 0;
    const char* encoding = kEncodings[data[0] % (sizeof(kEncodings) / sizeof(kEncodings[0]))];
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    const TextEncoding::Decoded decoded = TextEncoding::DecodeBytes(bytes, encoding);
    if (!decoded.ok) {
        FuzzSupport::Require(!decoded.error.empty() && decoded.text.empty(), "a refusal has a reason and no text");
        return 0;
    }
    const TextEncoding::Encoded utf8 = TextEncoding::EncodeText(decoded.text, "UTF-8");
    FuzzSupport::Require(utf8.ok, "decoded text always encodes in UTF-8");
    const TextEncoding::Decoded back = TextEncoding::DecodeBytes(utf8.bytes, "UTF-8");
    FuzzSupport::Require(back.ok && back.text == decoded.text, "UTF-8 round trip keeps the text");
    return 0;
}
