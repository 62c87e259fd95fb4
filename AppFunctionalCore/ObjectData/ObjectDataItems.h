// What the object-data lists and editors share: their XML item data (items
// under containers, as the framework's lists bind them), the document they
// work on, and the labels and rules of targets and reserved fields.
#pragma once

#include <cstdint>

#include "DocEngine/UserData.h"
#include "DocEngine/WNodeHandle.h"
#include "Strings/QvoString.h"
#include "Xml/WXmlNode.h"

class CDrawlibDoc;

namespace ObjectDataItems {

// An "itemData" child with the text, identifier and icon.
WXmlNode CreateItem(WXmlNode container, const QvoString& text, const QvoString& guid, const QvoString& icon = {});
// Empties the element of its children (its attributes stay).
void RemoveChildren(WXmlNode container);
// An element of a document of its own.
WXmlNode NewElement(const QvoString& name);

// The active document; null without one.
CDrawlibDoc* ActiveDocument();
QvoString Text(const wchar_t* resourceGuid);

// The label the general target is shown under, and a target as shown
// (empty and the general target both show the label).
QvoString GeneralTargetLabel();
QvoString TargetForDisplay(const QvoString& target);
// The target a shown label stands for.
QvoString TargetFromDisplay(const QvoString& label);
// The texts of the four field types, in type order.
WXmlNode TypeList();

// "PXAStaticID" and "Name" (any case) keep their name, type and target.
bool IsReservedFieldName(const QvoString& name);
// Whether the object's value of the field may be edited: never without an
// object or for a reserved field; a number that sums a group's members is
// edited on single objects only.
bool CanEditFieldValueOnNode(CDrawlibDoc* document, const WNodeHandle& object, std::uint16_t key);

}  // namespace ObjectDataItems
