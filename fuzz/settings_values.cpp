// The values the settings component keeps as text: unsigned numbers and
// length-prefixed lists of strings. Text that does not convert may only
// throw BadConversion; a value that converts writes back to text that
// converts to the same value.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzSupport.h"
#include "Settings/SettingsTextPolicies.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QvoString text = QvoString::FromUtf8(std::string_view(reinterpret_cast<const char*>(data), size));
    try {
        const uint32_t value = Settings::ParseUnsignedText(text);
        FuzzSupport::Require(Settings::ParseUnsignedText(Settings::FormatUnsignedText(value)) == value,
                             "a number writes back to itself");
    } catch (const QvoPref::Detail::BadConversion&) {
    }
    try {
        const std::vector<QvoString> strings = Settings::ParseStringListText(text);
        FuzzSupport::Require(Settings::ParseStringListText(Settings::FormatStringListText(strings)) == strings,
                             "a list writes back to itself");
    } catch (const QvoPref::Detail::BadConversion&) {
    }
    return 0;
}
