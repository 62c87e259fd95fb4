// Replacing text attributes: the one routine behind the replace page's text
// mode and the matcher's text-attribute replace kind.
#pragma once

#include "DocEngine/DrawText.h"
#include "find/Criteria/FindInfoGroups.h"
#include "find/Engine/TextAttributeMatch.h"

// In `text`, the characters that carry the sought attributes (failing that,
// with the sought size one unit less, then more) take the typeface, weight
// and size that `put` switches on. True when the text changed.
bool ReplaceTextAttributesIn(TextContent& text, const TXT_Attributes& sought, const FindCriteria::TextCriteria& put);
