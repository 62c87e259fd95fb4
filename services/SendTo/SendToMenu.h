// The Send To menu of the active document. This platform has no Send To
// folder, so the menu holds only its empty-menu entry.
#pragma once

#include "Xml/WXmlNode.h"

// Fills the node with the menu's "itemData" children.
void BuildSendToMenuItems(WXmlNode& node);
// True when an item exists and a document is active, modified or saved before.
bool IsSendToMenuItemEnabled();
// Runs the item of that index; nothing happens without an item.
void ExecuteSendToMenuItem(unsigned index);
// Frees the list built for the menu (at exit).
void FreeTaskMemoryList();
