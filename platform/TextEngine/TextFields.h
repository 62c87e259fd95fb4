// A text's fields as the merge commands use them: inserting a merge or
// page-number field at the caret, and putting values in place of the merge
// fields named in a list of pairs.
#pragma once

#include <utility>
#include <vector>

#include "DocEngine/TextFieldRanges.h"
#include "TextEngine/TextEdit.h"

// Replaces the selection with the field (a merge field shows `name`, a
// page-number field its placeholder) and puts the caret after it. False
// for a merge field without a name or an unknown kind.
bool InsertTextField(TextContent& content, TextSelection& selection, std::uint32_t kind, const QvoString& name);

using FieldValuePairs = std::vector<std::pair<QvoString, QvoString>>;
// Each merge field named in the pairs becomes the characters of its value
// (plain text, so a value that looks like a field is never expanded in
// turn); the number of fields replaced.
int ReplaceFieldsByPairs(TextContent& content, const FieldValuePairs& pairs);
