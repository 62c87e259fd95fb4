// Keeping a text's fields in step with edits of its characters, and the
// page-number fields as the renderer draws them.
#pragma once

#include <cstddef>

#include "DocEngine/DrawNode.h"
#include "DocEngine/DrawText.h"

constexpr std::uint32_t kMergeFieldKind = 0;
constexpr std::uint32_t kPageNumberFieldKind = 100;
// What a page-number field holds in the text.
constexpr wchar_t kPageNumberPlaceholder = L'#';

// `count` characters were inserted at `at`: later fields move on; a field
// the insertion falls inside is no field any more (its characters stay).
void MoveFieldsForInsert(TextContent& content, size_t at, size_t count);
// The characters [from, to) were erased: a field that loses any of its
// characters goes, later fields move back.
void MoveFieldsForErase(TextContent& content, size_t from, size_t to);
// False when the fields overlap, are out of order or reach past the text.
bool FieldsAreValid(const TextContent& content);

bool HasPageNumberFields(const TextContent& content);
// The text with each page-number field showing `page` (its run grows
// with the digits); other fields stay.
TextContent WithPageNumbers(const TextContent& content, int page);

// True for a text object holding at least one field.
bool TUSRIsFieldNode(const WNodeHandle& node);
