/*
 * Converts between bytes and text by way of UTF-16, the form ICU works on. DecodeBytes and
 * EncodeText each check the size, open a fresh converter through Open, convert into a buffer made
 * beforehand and trim it to the reported length. Open sets both directions to stop on a bad unit,
 * which is what turns such input into an error status. Failures come back as `ok` false with a
 * message, and Reinterpret chains the two conversions.
 */
#include "TextEngine/TextEncoding.h"

#include <unicode/ucnv.h>
#include <unicode/ucnv_err.h>

#include <memory>

namespace TextEncoding {
namespace {

struct ConverterCloser {
    void operator()(UConverter* converter) const { ucnv_close(converter); }
};
using Converter = std::unique_ptr<UConverter, ConverterCloser>;

// A converter that stops at the first invalid or unmappable unit.
Converter Open(std::string_view name, QvoString& error) {
    const std::string zeroEnded(name);
    UErrorCode status = U_ZERO_ERROR;
    // An empty name is refused here because ICU would open its default converter for it. A name
    // with a zero inside would be cut short at that point and might match another encoding.
    Converter converter(name.empty() || zeroEnded.find('\0') != std::string::npos
                            ? nullptr
                            : ucnv_open(zeroEnded.c_str(), &status));
    if (!converter || U_FAILURE(status)) {
        error = QvoString(L"Unknown text encoding \"") + QvoString::FromUtf8(name) + L"\".";
        return nullptr;
    }
    // ICU's own default is to put in a substitute character and go on, which would hide the damage
    // from the status checks below.
    ucnv_setToUCallBack(converter.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    ucnv_setFromUCallBack(converter.get(), UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    if (U_FAILURE(status)) {
        error = L"The text encoding converter could not be set up.";
        return nullptr;
    }
    return converter;
}

}  // namespace

// Opens a converter and closes it again, so a name passes here by the same rules as in a
// conversion.
bool IsKnownEncoding(std::string_view name) {
    QvoString error;
    return Open(name, error) != nullptr;
}

Decoded DecodeBytes(std::string_view bytes, std::string_view encoding) {
    Decoded result;
    // The limit also keeps the sizes within ICU's int32_t: 16777216 bytes make a first buffer of
    // 33554434 units.
    if (bytes.size() > kMaxBytes) {
        result.error = L"The text is too long to convert.";
        return result;
    }
    Converter converter = Open(encoding, result.error);
    if (!converter) return result;
    // Twice the bytes is room for nearly every encoding; more is asked for.
    std::u16string units(bytes.size() * 2 + 2, u'\0');
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = ucnv_toUChars(converter.get(), units.data(), static_cast<int32_t>(units.size()), bytes.data(),
                                   static_cast<int32_t>(bytes.size()), &status);
    // On overflow ICU reports the full length needed. The second pass starts again from the first
    // byte with a buffer of exactly that size, which leaves no place for a closing zero; hence the
    // warning that is cleared below.
    if (status == U_BUFFER_OVERFLOW_ERROR && length > 0) {  // room for what was reported, once
        units.assign(static_cast<size_t>(length), u'\0');
        status = U_ZERO_ERROR;
        ucnv_resetToUnicode(converter.get());
        length = ucnv_toUChars(converter.get(), units.data(), static_cast<int32_t>(units.size()), bytes.data(),
                               static_cast<int32_t>(bytes.size()), &status);
        if (status == U_STRING_NOT_TERMINATED_WARNING) status = U_ZERO_ERROR;
    }
    if (U_FAILURE(status) || length < 0 || static_cast<size_t>(length) > units.size()) {
        result.error = QvoString(L"The bytes are not valid text in \"") + QvoString::FromUtf8(encoding) + L"\".";
        return result;
    }
    units.resize(static_cast<size_t>(length));
    result.text = QvoString::FromUtf16(units);
    result.ok = true;
    return result;
}

Encoded EncodeText(const QvoString& text, std::string_view encoding) {
    Encoded result;
    const std::u16string units = text.ToUtf16();
    // Here the limit counts UTF-16 units, so the encoded bytes may come to more than kMaxBytes.
    if (units.size() > kMaxBytes) {
        result.error = L"The text is too long to convert.";
        return result;
    }
    Converter converter = Open(encoding, result.error);
    if (!converter) return result;
    // The macro gives an upper bound, so no second pass is needed. With 3 units and at most 3
    // bytes for each it yields (3 + 10) * 3 = 39.
    const int32_t most = UCNV_GET_MAX_BYTES_FOR_STRING(static_cast<int32_t>(units.size()),
                                                       ucnv_getMaxCharSize(converter.get()));
    result.bytes.assign(static_cast<size_t>(most) + 1, '\0');
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = ucnv_fromUChars(converter.get(), result.bytes.data(), static_cast<int32_t>(result.bytes.size()),
                                           units.data(), static_cast<int32_t>(units.size()), &status);
    if (U_FAILURE(status) || length < 0 || static_cast<size_t>(length) > result.bytes.size()) {
        // The buffer may hold a converted beginning; a refused text must not hand that out.
        result.bytes.clear();
        result.error = QvoString(L"The text holds characters that \"") + QvoString::FromUtf8(encoding) + L"\" cannot hold.";
        return result;
    }
    result.bytes.resize(static_cast<size_t>(length));
    result.ok = true;
    return result;
}

// Example: U+00C3 U+00A9 encoded as windows-1252 gives the bytes C3 A9, which decode as UTF-8 to
// U+00E9. Either step can refuse, and its message is passed on.
Decoded Reinterpret(const QvoString& text, std::string_view from, std::string_view to) {
    Encoded bytes = EncodeText(text, from);
    if (!bytes.ok) return Decoded{false, QvoString(), bytes.error};
    return DecodeBytes(bytes.bytes, to);
}

}  // namespace TextEncoding
