// Conversions of groups of older criteria files into the current record
// (the conversions other code calls by name are members of CFindInfo).
#pragma once

#include <cstdint>
#include <vector>

#include "find/Criteria/FindInfoGroups.h"

namespace OldCriteria {

// 76, 72, 68 or 60 bytes: the any-kind switch, then the old kind values.
void ObjectKinds(const std::vector<std::uint8_t>& old, std::uint32_t& anyKind, std::vector<std::uint32_t>& kinds);
// 108 bytes.
void OutlineKinds(const std::uint8_t* old, FindCriteria::OutlineKinds& kinds);
// 1128 bytes (UTF-16, a 32-unit style name) and 584 (ANSI).
void NamesAndStylesUtf16(const std::uint8_t* old, FindCriteria::NamesAndStyles& names);
void NamesAndStylesAnsi(const std::uint8_t* old, FindCriteria::NamesAndStyles& names);
// 56 bytes.
void Rectangle(const std::uint8_t* old, FindCriteria::RectangleCriteria& rectangle);
// 260 bytes (ANSI).
void Ole(const std::uint8_t* old, FindCriteria::OleCriteria& ole);

}  // namespace OldCriteria
