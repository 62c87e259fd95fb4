// The values a preference file carries, as the typed preferences convert
// them: numbers, flags, texts, lists of texts and JSON objects, escaped or
// plain. Text that does not convert may only throw BadConversion (what the
// readers catch); a value that converts writes back to text that converts
// to the same value.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "AppFrameWork/QZApp/SaveOldSettings.h"
#include "FuzzSupport.h"
#include "Preferences/Conversion.h"
#include "Preferences/IniIoPolicy.h"
#include "Utilities/Json.h"

namespace {

template <typename T>
void RoundTrip(const QvoString& text) {
    using Policy = QvoPref::Detail::ConversionPolicy<T>;
    T value;
    try {
        value = Policy::FromText(text);
    } catch (const QvoPref::Detail::BadConversion&) {
        return;
    }
    const QvoString written = Policy::ToText(value);
    FuzzSupport::Require(Policy::FromText(written) == value, "a converted value writes back to itself");
}

enum class Sample { A, B };

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QvoString raw = QvoString::FromUtf8(std::string_view(reinterpret_cast<const char*>(data), size));
    const QvoString unescaped = QvoPref::UnescapeIniValue(raw);
    FuzzSupport::Require(QvoPref::UnescapeIniValue(QvoPref::EscapeIniValue(unescaped)) == unescaped,
                         "escaping is undone exactly");
    for (const QvoString& text : {raw, unescaped}) {
        RoundTrip<bool>(text);
        RoundTrip<int>(text);
        RoundTrip<long>(text);
        RoundTrip<unsigned>(text);
        RoundTrip<Sample>(text);
        RoundTrip<double>(text);
        RoundTrip<QvoString>(text);
        RoundTrip<std::vector<QvoString>>(text);
        RoundTrip<Json::Object>(text);
        RoundTrip<Json::Array>(text);
        RoundTrip<QZCoreUI::SaveOldSettings>(text);
        QvoPref::Detail::IsDecimalNumberString(text);
    }
    return 0;
}
