/*
 * Builds the unit items, finds one by its number, and turns a width into a 32-bit record value.
 */
#include "find/Replace/WidthUnitItems.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "CommonUtil/Units.h"

// Appends without clearing, so a container filled twice lists its units twice. An entry of -1 ends
// the array.
void FillWidthUnitItems(WXmlNode& container) {
    for (int unit : UNITGetUnitArray(64)) {
        if (unit == -1) break;
        WXmlNode item = container.AppendChild(L"itemData");
        const QvoString name = UNITGetUnitAsString(unit, 1);
        item.SetText(name);
        item.SetAttribute(L"text", name);
        item.SetAttribute(L"index", QvoString::FromUtf8(std::to_string(unit)));
    }
}

WXmlNode WidthUnitItem(const WXmlNode& container, int unit) {
    return container.SelectSingleNode(L"itemData[@index=$index]", {{L"index", QvoString::FromUtf8(std::to_string(unit))}});
}

std::int32_t TruncatedWidth(double width) {
    // Beyond the 32 bits of the record the width is held at its bound.
    constexpr double low = std::numeric_limits<std::int32_t>::min(), high = std::numeric_limits<std::int32_t>::max();
    // Tested first because clamp lets NaN through and casting it is undefined. Otherwise -2.7
    // gives -2 and 3e9 gives 2147483647.
    if (std::isnan(width)) return 0;
    return static_cast<std::int32_t>(std::trunc(std::clamp(width, low, high)));
}
