// Names and tables of the find docker and the replace pages.
#pragma once

#include <unordered_map>
#include <vector>

#include "Strings/QvoString.h"
#include "Win32/Guid.h"

namespace FindConstants {

// The replace pages, also as a list in this order.
extern const QvoString ColorPage;              // "Color"
extern const QvoString ColorModelOrPalettePage;  // "ColorModelOrPalette"
extern const QvoString OutlinePage;            // "Outline"
extern const QvoString TextPage;               // "Text"
const std::vector<QvoString>& ReplacePages();

// The criteria groups.
extern const QvoString NamesOrStylesGroup;  // "NamesOrStyles"
extern const QvoString PropertiesGroup;     // "Properties"

// Built-in criteria file name -> the resource id of its display name.
const std::unordered_map<QvoString, GUID>& BuiltInCriteriaFiles();

}  // namespace FindConstants
