// Renaming a page, layer or object as one undo step.
#pragma once

#include "DocEngine/WNodeHandle.h"
#include "Strings/QvoString.h"

class CDrawlibDoc;

// Pages and layers take their own step (and their names' limit); an object
// takes a rename step (LogObjectRename: a name too long is refused). True, logging nothing, when the name is the same;
// false for a node of no document.
bool LogNodeRenameTransaction(CDrawlibDoc* document, const WNodeHandle& node, const QvoString& name);
