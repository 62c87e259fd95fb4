// Text in a named character encoding, converted through ICU converters.
// Bytes from outside are refused whole when they are not valid in the
// encoding (no replacement characters slip into a text), as are characters
// the encoding cannot hold.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "Strings/QvoString.h"

namespace TextEncoding {

// Bytes a single conversion takes at most.
inline constexpr size_t kMaxBytes = size_t(16) << 20;

struct Decoded {
    bool ok = false;
    QvoString text;
    QvoString error;  // why the bytes were refused; empty when ok
};

struct Encoded {
    bool ok = false;
    std::string bytes;
    QvoString error;
};

// True when ICU knows the encoding by this name or alias.
bool IsKnownEncoding(std::string_view name);

Decoded DecodeBytes(std::string_view bytes, std::string_view encoding);
Encoded EncodeText(const QvoString& text, std::string_view encoding);

// A text whose bytes in `from` were read as `to` would have given: the usual
// mend for text that came in through the wrong encoding.
Decoded Reinterpret(const QvoString& text, std::string_view from, std::string_view to);

}  // namespace TextEncoding
