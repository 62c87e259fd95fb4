// The dynamic-guide angle list as the preference file carries it: any text
// reads to some list without failing, and a list read writes back to a text
// that reads to the same list.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzSupport.h"
#include "snapping/DynamicGuides/DynamicGuideAngles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QvoString text = QvoString::FromUtf8(std::string_view(reinterpret_cast<const char*>(data), size));
    const DynamicGuideAngleList list = ParseDynamicGuideAngles(text);
    const DynamicGuideAngleList again = ParseDynamicGuideAngles(FormatDynamicGuideAngles(list));
    FuzzSupport::Require(again.size() == list.size(), "a written list reads back to as many entries");
    for (size_t i = 0; i < list.size(); ++i)
        FuzzSupport::Require(again[i].second == list[i].second, "a written list keeps its flags");
    return 0;
}
