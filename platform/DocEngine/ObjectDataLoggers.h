// The document's object-data fields as undo steps: a new field, a renamed
// one, a deleted one. The fields live on the document root; renaming or
// deleting a field renames or drops its values on every object, in the same
// step. Each answers false (logging nothing) when the field is unknown or
// the name is empty or taken.
#pragma once

#include "DocEngine/DrawTypes.h"
#include "Strings/QvoString.h"

class CDrawlibDoc;

bool LogObjectDataFieldCreateTransaction(CDrawlibDoc* document, const ObjectDataField& field);
bool LogObjectDataFieldRenameTransaction(CDrawlibDoc* document, const QvoString& name, const QvoString& newName);
bool LogObjectDataFieldDeleteTransaction(CDrawlibDoc* document, const QvoString& name);
