// Rich-text merge data files: the count-first lines written as an RTF
// document, and a bounded reader giving an RTF document's paragraphs in
// order (all a merge file needs of rich text).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Strings/QvoString.h"

namespace RtfMergeText {

// Deepest group nesting the reader follows.
inline constexpr size_t kMaxGroupDepth = 256;

// The RTF document of the lines, each ending in a paragraph mark.
std::string Encode(const std::vector<QvoString>& lines);
// The paragraphs' texts, or nothing when the bytes are not an RTF document
// or nest too deep.
std::optional<std::vector<QvoString>> ReadParagraphs(std::string_view bytes);

}  // namespace RtfMergeText
