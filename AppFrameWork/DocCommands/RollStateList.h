// The roll-over states offered in a list: three "itemData" items under a
// "container" root, the state number in "@guid", its name in "@text".
#pragma once

#include "Xml/WXmlDoc.h"
#include "Xml/WXmlNode.h"

class RollStateList {
public:
    // The root, built on first read.
    WXmlNode Items();
    // The item of the state (1 to 3); an empty node for any other.
    WXmlNode ItemOf(int state);
    // The state an item names; 0 for an item of no state.
    static int StateOf(const WXmlNode& item);

private:
    WXmlDoc m_items;
};
