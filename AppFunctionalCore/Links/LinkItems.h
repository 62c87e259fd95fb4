// The entries of the links list as XML: "itemData" elements of a
// container, each with a GUID of its own by which the list, its selection
// and an open edit refer to it. Lookups never throw: a null container or
// an empty key finds nothing, and deleting what is absent changes nothing.
#pragma once

#include <cstdint>
#include <vector>

#include "DocEngine/WNodeHandle.h"
#include "Xml/WXmlNode.h"

// Appends an entry ("@type" "statusText", a new "@guid", "@text" when given).
WXmlNode CreateItem(WXmlNode parent, const QvoString* text = nullptr);
// A new entry placed at `position` among the container's entries (appended past the end).
WXmlNode InsertNewItem(WXmlNode container, size_t position);
// The entry at the 0-based index; null when there is none.
WXmlNode GetItemAt(const WXmlNode& container, size_t index);
size_t CountItems(const WXmlNode& container);
void DeleteItemByGuid(WXmlNode container, const QvoString& guid);
void DeleteAllItems(WXmlNode container);
// At any depth.
WXmlNode FindItemByGuid(const WXmlNode& node, const QvoString& guid);
// Direct children only; nothing for handle 0.
std::vector<WXmlNode> FindItemsOfObject(const WXmlNode& node, std::uint64_t handle);
// At any depth; nothing for a negative page.
std::vector<WXmlNode> FindItemsOfPage(const WXmlNode& node, std::int64_t page);

// "@spnode" and its kin: unsigned decimal; absent or unreadable reads 0.
std::uint64_t ReadUInt64Attribute(const WXmlNode& node, const QvoString& name);
void WriteUInt64Attribute(WXmlNode node, const QvoString& name, std::uint64_t value);
// An entry's integer attribute ("@objtype", "@page"); `fallback` when absent or unreadable.
std::int64_t ReadIntAttribute(const WXmlNode& node, const QvoString& name, std::int64_t fallback = 0);

// The entry's object, when it is still alive (the handle in "@spnode" may
// name an object that has gone since the entry was made).
WNodeHandle EntryObject(const WXmlNode& entry);
