// The document's object-data fields looked up by name key. A name key is a
// process-wide 16-bit number for a field name (the same name gives the same
// key in every document), so callers can keep keys instead of names.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "DocEngine/DrawTypes.h"
#include "DocEngine/UserData.h"
#include "Strings/QvoString.h"

class CDrawlibDoc;

// The key of a field name; 0 for an empty name or when every key is taken.
std::uint16_t USDGetFieldNameKey(const QvoString& name);
// The key of the document's field of that name; 0 when it has none.
std::uint16_t USDFindFieldNameKey(CDrawlibDoc* document, const QvoString& name);
// Visits the document's fields in order until the visitor answers false.
void USDEnumUserDataFields(CDrawlibDoc* document,
                           const std::function<bool(const ObjectDataField& field, std::size_t index)>& visitor);
// The name a key stands for, cut to `longest` characters; empty for a key
// no name was given. Keys name element names too, so the document need not
// hold a field of that name.
QvoString USDGetFieldName(CDrawlibDoc* document, std::uint16_t key, std::size_t longest = 4096);
// Names the program keeps for itself: 1 for "PXAStaticID", 2 for "Name", else 0.
int USDGetReservedFieldNameID(CDrawlibDoc* document, const QvoString& name);
// The same by key.
int USDGetReservedFieldKeyID(CDrawlibDoc* document, std::uint16_t key);

// The definition of the document's field of that key; false (record
// untouched) when the document has none.
bool USDGetUserDataFieldInfo(CDrawlibDoc* document, std::uint16_t key, USERDATA& record);
// The document's fields by key.
std::map<std::uint16_t, USERDATA> USDGetUserDataFieldList(CDrawlibDoc* document);
// The highest sort order of the document's fields; 0 without fields.
std::uint32_t USDGetLastSortOrderIndex(CDrawlibDoc* document);
// The targets a field may be meant for: the general target first, then every
// other target the document's fields name, once each, in field order.
std::vector<QvoString> USDGetAllPossibleTargets(CDrawlibDoc* document);
// The element names of the document's fields, once each (ignoring case), in
// field order, joined by ",".
QvoString USDGetUserDataElementList(CDrawlibDoc* document);
// Whether a field of the document has that element name (ignoring case).
bool USDUserDataHasElement(CDrawlibDoc* document, const QvoString& elementName);
