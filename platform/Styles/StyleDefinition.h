// The text a style is kept as in a style sheet: entries joined by ";",
// each "key=value" (a property of the style itself), "category.key=value"
// (a property of a style set's sub-style), "category.@parent=name" (the
// sub-style's parent) or "@sub=category" (a sub-style that sets nothing).
// "\" escapes ";", "=" and itself in values. Keys and categories are
// letters, digits, "_", "-" and blanks. The text comes from files: it is
// checked and refused whole, with a reason, when it breaks these rules.
#pragma once

#include <string_view>

#include "Strings/QvoString.h"
#include "Styles/Style.h"

namespace Styles {

inline constexpr size_t kMaxDefinitionLength = 65536;
inline constexpr size_t kMaxDefinitionEntries = 4096;
inline constexpr size_t kMaxKeyLength = 64;

QvoString FormatDefinition(const Style& style);
// Fills the properties, sub-styles and sub-style parents of `style` (its
// name, category and own parent stay); false with the reason in `error`,
// `style` untouched, for a text that breaks the rules.
bool ParseDefinition(std::wstring_view text, Style& style, QvoString& error);

}  // namespace Styles
