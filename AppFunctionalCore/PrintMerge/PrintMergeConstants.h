// Names shared by the print-merge dialogs.
#pragma once

#include <array>

#include "Strings/QvoString.h"

namespace PrintMergeConstants {
inline const QvoString FieldName(L"Field Name");
inline const QvoString FieldData(L"Field Data");
// The field types, in the order the dialogs list them.
inline const std::array<QvoString, 2> FieldTypes = {QvoString(L"TextType"), QvoString(L"NumericType")};
}  // namespace PrintMergeConstants
