// What the merging of text attributes carries from one text range to the
// next: the attributes met so far, their counts and the attributes by range.
#pragma once

#include <cstdint>
#include <map>

#include "TextEngine/TextAttributes.h"

struct TextAttributeMergeRecord {
    uint64_t state[3] = {};
    TXT_Attributes attributes;
    int32_t mergedCount = 0;
    int32_t differingCount = 0;
    std::map<int, TXT_Attributes> byRange;  // keyed by the range's first character
};
