// Items that colour swatch controls draw: each read gives an item with a
// fresh identifier, so that the bound control fetches its swatch again.
#pragma once

#include "Colour/ColorSpec.h"
#include "Strings/QvoString.h"
#include "Xml/WXmlNode.h"

// A random (version 4) GUID text, without braces.
QvoString NewGuidText();
// An "itemData" element with a new "guid" and the colour as "#rrggbb".
WXmlNode NewSwatchItem(const CLR_COLORSPEC& colour);
