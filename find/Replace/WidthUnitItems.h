// The unit lists of the replace page's outline and text modes: one item per
// page unit, its short name as text and its identifier as "@index"; and the
// 32-bit value a width or size takes in a criteria record.
#pragma once

#include <cstdint>

#include "Xml/WXmlNode.h"

void FillWidthUnitItems(WXmlNode& container);
// The item of the unit; invalid when the list has none.
WXmlNode WidthUnitItem(const WXmlNode& container, int unit);
// Truncated toward zero; held at the 32-bit bounds beyond them, 0 for NaN.
std::int32_t TruncatedWidth(double width);
