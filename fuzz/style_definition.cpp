// A style's definition text as a style sheet keeps it (UTF-8 bytes). A
// refused text has a reason and leaves the style as it was; a read one
// writes back to a text that reads as the same style.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "Strings/QvoString.h"
#include "Styles/StyleDefinition.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QvoString text = QvoString::FromUtf8(std::string(reinterpret_cast<const char*>(data), size));
    Styles::Style style(Styles::StyleCategoryName, L"Fuzzed");
    style.SetProperty(L"kept", L"1");
    const Styles::Style before = style;
    QvoString error;
    if (!Styles::ParseDefinition(text.view(), style, error)) {
        FuzzSupport::Require(!error.IsEmpty() && style == before, "a refusal has a reason and changes nothing");
        return 0;
    }
    Styles::Style again(Styles::StyleCategoryName, L"Fuzzed");
    FuzzSupport::Require(Styles::ParseDefinition(Styles::FormatDefinition(style).view(), again, error),
                         "what was read writes back readably");
    FuzzSupport::Require(again == style, "the written text reads as the same style");
    return 0;
}
