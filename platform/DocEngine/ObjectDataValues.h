// The values objects hold for the document's object-data fields, by field
// key. A value is kept as typed; its field's format shows it. The reserved
// field "Name" is the object's own name, so renaming an object and filling
// its "Name" are one thing; "PXAStaticID" is the object's identifier.
#pragma once

#include <cstdint>
#include <map>

#include "DocEngine/WNodeHandle.h"
#include "Strings/QvoString.h"

class CDrawlibDoc;

// The values the object holds, by key (its name under "Name" when it has one).
std::map<std::uint16_t, QvoString> USDGetUserData(CDrawlibDoc* document, const WNodeHandle& node);
bool ObjectHasFieldValue(CDrawlibDoc* document, const WNodeHandle& node, std::uint16_t key);
// The value as typed; empty when the object holds none.
QvoString USDGetUserDataValueAsString(CDrawlibDoc* document, const WNodeHandle& node, std::uint16_t key);
// The value as the field's format shows it, cut to `longest` characters.
QvoString USDGetFormattedUserDataValue(CDrawlibDoc* document, const WNodeHandle& node, std::uint16_t key,
                                       std::size_t longest = 4096);
// The value read as a number; false when the object holds none or it is no number.
bool USDGetNodesUserDataFieldValueAsDouble(CDrawlibDoc* document, const WNodeHandle& node, std::uint16_t key,
                                           double& value);

// Gives the field that value on the node or, with no node, on every selected
// object, as one undo step; false (nothing logged) for a field the document
// does not define, for "PXAStaticID", or when nothing changes.
bool USDSaveModifiedFieldValue(CDrawlibDoc* document, std::uint16_t key, const QvoString& text,
                               const WNodeHandle& node = {});

// The object's static identifier (0 for none) and the object of one.
std::uint32_t USDGetStaticID(CDrawlibDoc* document, const WNodeHandle& node);
WNodeHandle USDGetSPNode(CDrawlibDoc* document, std::uint32_t staticId);
