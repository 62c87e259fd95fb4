// Objects made interactively or for a script are logged one way: one
// undoable step makes the object and, when asked, makes it the selection.
// While objects are collected (an import), each one made is remembered, so
// that they can be selected together at the end.
#pragma once

#include <vector>

#include "DocEngine/DrawTypes.h"
#include "DocEngine/WNodeHandle.h"
#include "DocEngine/TransactionKinds.h"
#include "Strings/QvoString.h"

class CDrawlibDoc;

// Makes the object under `parent` as one step of `kind` (named `name`, else
// by its kind); with `select` it becomes the only selected object. Null
// (nothing logged) when it cannot be made.
WNodeHandle LogNewObject(CDrawlibDoc& document, const WNodeHandle& parent, const NodeData& data, bool select,
                         int kind = TransactionKind::kObjectCreate, const QvoString& name = QvoString());

// Collects the objects LogNewObject makes while it lives (they are
// forgotten when the next collection starts).
class CreatedObjectsCollection {
public:
    CreatedObjectsCollection();
    ~CreatedObjectsCollection();
    CreatedObjectsCollection(const CreatedObjectsCollection&) = delete;
    CreatedObjectsCollection& operator=(const CreatedObjectsCollection&) = delete;
};
// The objects of the last collection, in the order made.
const std::vector<WNodeHandle>& CreatedObjects();
// Selects the collected objects that still exist, in one change: all but
// those directly inside the symbol definitions' layer.
void RestoreSavedSelection(CDrawlibDoc& document);
