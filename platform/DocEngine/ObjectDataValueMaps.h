// Many object-data values changed as one undo step: the object data
// manager's paste and clear of cell blocks.
#pragma once

#include <optional>
#include <vector>

#include "DocEngine/WNodeHandle.h"
#include "Strings/QvoString.h"

class CDrawlibDoc;

struct ObjectDataValueChange {
    WNodeHandle node;
    QvoString field;
    std::optional<QvoString> value;  // none: the object no longer holds a value
};

// One step of the kind (kObjectDataPasteValues or kObjectDataClearValues);
// false, logging nothing, when no value changes.
bool LogObjectDataValuesTransaction(CDrawlibDoc* document, int kind, const std::vector<ObjectDataValueChange>& changes);
