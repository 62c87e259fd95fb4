// The document's object-data fields and values as undo steps. The fields
// live on the document root; renaming or deleting a field renames or drops
// its values on every object, in the same step. Each answers false, logging
// nothing, when the field is unknown, the name is empty or taken, or
// nothing would change.
#pragma once

#include <cstdint>

#include "DocEngine/DrawTypes.h"
#include "DocEngine/UserData.h"
#include "Strings/QvoString.h"

class CDrawlibDoc;

bool LogObjectDataFieldCreateTransaction(CDrawlibDoc* document, const ObjectDataField& field);
bool LogObjectDataFieldRenameTransaction(CDrawlibDoc* document, const QvoString& name, const QvoString& newName);
bool LogObjectDataFieldDeleteTransaction(CDrawlibDoc* document, const QvoString& name);

// By key. A rename gives the field of `oldKey` the definition (named by
// `newKey`); with equal keys it only replaces the definition.
bool LogObjectDataFieldRenameTransaction(CDrawlibDoc* document, std::uint16_t newKey, std::uint16_t oldKey,
                                         const USERDATA* definition);
bool LogObjectDataFieldDeleteTransaction(CDrawlibDoc* document, std::uint16_t key);
// The field's definition replaced (a format, flags, element or text change).
bool LogObjectDataFieldDefTransaction(CDrawlibDoc* document, std::uint16_t key, std::uint16_t newKey,
                                      const USERDATA& definition);

// Values of the selected objects: the fields added with their default
// values where an object holds none, one field cleared, all data cleared
// (the objects keep their names).
bool LogObjectDataFieldAddTransaction(CDrawlibDoc* document, int count, const std::uint16_t* keys);
bool LogObjectDataClearDataTransaction(CDrawlibDoc* document, int unused, std::uint16_t key);
bool LogObjectDataClearAllTransaction(CDrawlibDoc* document);
