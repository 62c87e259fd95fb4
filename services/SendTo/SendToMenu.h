// The Send To menu of the active document: one item for each of the first
// nine entries of the user's Send To folder that can take a file.
#pragma once

#include "Xml/WXmlNode.h"

// Fills the node with the menu's "itemData" children.
void BuildSendToMenuItems(WXmlNode& node);
// True when a document is active, modified or saved before, and no task of
// it is running.
bool IsSendToMenuItemEnabled();
// Sends the active document's file to the item of that index (saving it
// first when the user agrees).
void ExecuteSendToMenuItem(unsigned index);
// Frees the list built for the menu (at exit).
void FreeTaskMemoryList();
