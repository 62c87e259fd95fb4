// The page-size history of new documents and the liveness of nodes, kept by
// the undo transaction manager.
#pragma once

#include "DocEngine/WNodeHandle.h"

class CDrawlibView;

// Records the page size of the view's document (the active one when null)
// in the history of recently used page sizes.
void PAGE_RegisterPageSize(CDrawlibView* view, int flags);

// True while the node is part of a document (not deleted or undone away).
bool TRMNodeIsAlive(const WNodeHandle& node);
